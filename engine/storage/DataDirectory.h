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

    // The chosen directory, created (user-only access) with its parents when missing.
    static Result<std::filesystem::path> Get();

    // Get() / (name + extension): PathOf("settings", ".json"). A name holding '/' (or a NUL), or one that is
    // empty,
    // "." or "..", is refused so data cannot point a save outside the directory.
    static Result<std::filesystem::path> PathOf(std::string_view name, std::string_view extension);
};

}  // namespace Zundrel::Engine
