#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Zundrel::Engine {

// A file named by data (an asset, a sprite, a sound), normalised relative to the data folder; nothing
// when it is empty, absolute, the folder itself or climbs out of it: data never reaches outside.
std::optional<std::filesystem::path> DataRelativePath(std::string_view path);

}  // namespace Zundrel::Engine
