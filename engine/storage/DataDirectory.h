#pragma once

#include "engine/result/Result.h"

#include <filesystem>
#include <string_view>

namespace Zundrel::Engine {

// Where the game keeps what lasts between runs (preferences, saves). Chosen in this order: the directory set
// by SetOverride (the runner's --user-data option), the ZUNDREL_DATA_DIR environment variable,
// $XDG_DATA_HOME/zundrel, then $HOME/.local/share/zundrel. Empty variables count as unset; a relative
// XDG_DATA_HOME is ignored, as the XDG base-directory rules say.
class DataDirectory {
public:
    static constexpr std::string_view kEnvironmentVariable = "ZUNDREL_DATA_DIR";

    // An empty path clears the override. A relative path is made absolute against the current directory now.
    static void SetOverride(const std::filesystem::path& directory);

    // The chosen directory, without touching the disk; fails only when no rule gives one (no HOME).
    static Result<std::filesystem::path> Resolve();

    // The chosen directory, created with its parents when missing; user-only access (0700) either way.
    static Result<std::filesystem::path> Get();

    // Get() / (name + extension): PathOf("settings", ".json"). A name holding '/' (or a NUL), or one that is
    // empty,
    // "." or "..", is refused so data cannot point a save outside the directory.
    static Result<std::filesystem::path> PathOf(std::string_view name, std::string_view extension);
};

// The exclusive hold of one running game on its data directory (an advisory lock on ".lock" inside it),
// released when the hold is destroyed or the process ends. Two games on one folder would race on the
// per-install key and on their saves.
class DataDirectoryLock {
public:
    static constexpr std::string_view kFileName = ".lock";

    // Fails, naming the folder, when another process holds it or the lock file cannot be opened.
    static Result<DataDirectoryLock> Acquire(const std::filesystem::path& directory);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_ = -1;  // the open lock file, holding the lock
};

}  // namespace Zundrel::Engine
