#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zundrel::Engine::Utf8 {

// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& out, char32_t codePoint);

}  // namespace Zundrel::Engine::Utf8
