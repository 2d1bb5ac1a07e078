#pragma once

#include <string>
#include <string_view>

namespace Zundrel::Engine {

// Turns right-to-left text (Arabic, Hebrew) from the order it is written in into the order a
// left-to-right text renderer draws, line by line: Arabic letters take their joined forms
// (initial, medial, final, with the lam-alef ligatures), the right-to-left parts are reversed and
// brackets mirrored, while numbers and Latin words keep their own order. Lines without
// right-to-left letters come back unchanged. Letters beyond the basic Arabic alphabet (Persian and
// Urdu additions) are reordered but not joined.
std::string FixRightToLeft(std::string_view text);

// Whether the text holds any right-to-left letter.
bool HasRightToLeft(std::string_view text);

}  // namespace Zundrel::Engine
