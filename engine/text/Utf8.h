#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zundrel::Engine::Utf8 {

// Strict UTF-8: no stray continuation bytes, overlong forms, surrogates, nothing past U+10FFFF and no
// sequence cut off at the end.

// Length of the well-formed sequence that starts at text[at] (1 for ASCII), or 0 when there is none.
size_t SequenceLength(std::string_view text, size_t at);

// The code point at text[at] and the bytes it takes; a malformed sequence reads as U+FFFD over its lead
// byte and the continuation bytes that follow it.
struct Decoded {
    char32_t codePoint;
    size_t length;
};
Decoded DecodeAt(std::string_view text, size_t at);

// Whole well-formed UTF-8.
bool IsValid(std::string_view text);
// Code points as DecodeAt reads them, without making them.
size_t Length(std::string_view text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& out, char32_t codePoint);

}  // namespace Zundrel::Engine::Utf8
