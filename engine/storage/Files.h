#pragma once

#include "engine/result/Result.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and crash-safe whole-file writes for saves and settings. No call throws for an I/O
// failure: each returns a Result whose message names the path and the step that failed.
namespace Zundrel::Engine::Files {

// True when the path names a regular file (following symbolic links); false for directories and missing
// paths.
bool Exists(const std::filesystem::path& path);

// The file's bytes exactly as stored (UTF-8 text stays UTF-8; a byte-order mark is kept).
Result<std::string> ReadAllText(const std::filesystem::path& path);
Result<std::vector<std::byte>> ReadAllBytes(const std::filesystem::path& path);

// Replaces the file in one step: the data goes to TemporaryPathFor(path), is synced to disk, renamed over the
// file, and the directory is synced, so after a crash at any moment the path holds the old or the new
// contents, never a mix. A temporary left by an earlier crash is overwritten. The directory must exist. New
// files are readable by the user only.
Status WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
Status WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes);

// Removes a file; a path that does not exist is a success, a directory is refused.
Status Delete(const std::filesystem::path& path);

// Where an atomic write of path stages its data: the same directory, the name with ".tmp" appended.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace Zundrel::Engine::Files
