#include "engine/core/DataPath.h"

namespace Zundrel::Engine {

std::optional<std::filesystem::path> DataRelativePath(std::string_view path) {
    std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    // A normal path climbs only at its start.
    if (path.empty() || p.empty() || p.has_root_name() || p.has_root_directory() || p == "." ||
        *p.begin() == "..") {
        return std::nullopt;
    }
    return p;
}

}  // namespace Zundrel::Engine
