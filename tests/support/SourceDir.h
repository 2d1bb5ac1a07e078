#pragma once

#include <cstdlib>
#include <filesystem>

namespace Zundrel::Testing {

// The repository root, which CTest passes to every test; "." for a test run by hand from the root.
inline std::filesystem::path SourceDir() {
    const char* root = std::getenv("ZUNDREL_SOURCE_DIR");
    return root != nullptr ? root : ".";
}

}  // namespace Zundrel::Testing
