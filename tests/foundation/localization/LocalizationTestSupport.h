#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/SourceDir.h"

namespace Zundrel::Game::Localization::Testing {

// The test tables: English (the default), Spanish and a right-to-left Arabic.
inline std::string TablesFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/foundation/localization";
}

}  // namespace Zundrel::Game::Localization::Testing
