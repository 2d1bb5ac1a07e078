#pragma once

#include <string>
#include <string_view>

namespace Zundrel::Game::EasterEggs {

// Lower case of UTF-8 text: Latin (with the accented letters of Western and Central European languages),
// Greek and Cyrillic capitals become small; everything else stays as it is.
std::string LowerCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Zundrel::Game::EasterEggs
