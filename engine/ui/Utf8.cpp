/*
 * Converts between UTF-8 bytes and 32-bit code points. Decode walks the bytes once, taking the
 * sequence length from the lead byte, and puts U+FFFD in place of malformed input instead of
 * failing. Encode goes the other way by running Append over each code point.
 */
#include "engine/ui/Utf8.h"

namespace Zundrel::Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // No sequence yields more code points than it has bytes, so this one reservation is enough.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The lead byte's high bits give the length and its low bits start the value. E2 82 AC: E2
        // leaves 2 with two bytes to follow, 82 makes it 0x82, AC makes it 0x20AC.
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            // A continuation byte without a lead, or a byte from F8 up, cannot start a sequence.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);  // cut off at the end
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Step over the lead byte only, so the byte that broke the sequence is read afresh: C3
            // 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The value's size picks one to four bytes, with six bits in each continuation byte: 0x20AC
// becomes E2 82 AC.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    // A lower bound: the string grows further when the text goes beyond ASCII.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        Append(out, cp);
    }
    return out;
}

}  // namespace Zundrel::Engine::Utf8
