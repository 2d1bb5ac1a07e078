#pragma once

#include <cstdlib>
#include <string>

namespace Zundrel::Game::Localization::Testing {

// The test tables: English (the default), Spanish and a right-to-left Arabic.
inline std::string TablesFolder() {
    const char* root = std::getenv("ZUNDREL_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/tests/data/foundation/localization";
}

}  // namespace Zundrel::Game::Localization::Testing
