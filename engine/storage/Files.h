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

// Replaces the file in one step: the data goes to a temporary of its own beside it (named from
// TemporaryPathFor(path), created exclusively, never through a symbolic link, readable by the user only), is
// synced to disk, renamed over the file, and the directory is synced, so after a crash at any moment the path
// holds the old or the new contents, never a mix. Two writers of one path never share a temporary. The
// directory must exist.
Status WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
Status WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes);

// Removes a file; a path that does not exist is a success, a directory is refused.
Status Delete(const std::filesystem::path& path);

// What the name of every temporary of an atomic write of path starts with: the same directory, the name with
// ".tmp" appended (each write adds "-<process>-<count>").
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Removes the temporaries that interrupted writes of path left behind; the paths removed. Only for a caller
// that knows no other write of path is running (the one process holding the data folder).
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace Zundrel::Engine::Files
