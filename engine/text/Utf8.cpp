/*
 * Checks, counts, decodes and encodes UTF-8. The strict rules live in SequenceLength alone:
 * IsValid and DecodeAt ask it about each sequence, and Length and Decode step through the text by
 * DecodeAt, so their counts agree. IsValid gives up at the first malformed sequence, while
 * DecodeAt replaces it and takes at least one byte, so the loops end on any input. Append turns
 * one code point back into bytes, and Encode repeats it over a string.
 */
#include "engine/text/Utf8.h"

namespace Zundrel::Engine::Utf8 {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// The caller must pass at < text.size(); the lead byte is read without a check.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned char minSecond = 0x80;
    unsigned char maxSecond = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minSecond = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        maxSecond = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minSecond = lead == 0xF0 ? 0x90 : 0x80;
        maxSecond = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below, which reach up to text[at + length - 1].
    if (at + length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < minSecond || second > maxSecond) {
        return 0;
    }
    for (size_t k = 2; k < length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + k]))) {
            return 0;
        }
    }
    return length;
}

Decoded DecodeAt(std::string_view text, size_t at) {
    const size_t length = SequenceLength(text, at);
    if (length == 0) {
        // For E2 82 41 the third byte breaks the sequence: skipped stops at 2, one U+FFFD stands
        // for E2 82, and 41 is read next as 'A'.
        size_t skipped = 1;
        while (skipped < 4 && at + skipped < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[at + skipped]))) {
            ++skipped;
        }
        return {U'\uFFFD', skipped};
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    // Indexed by sequence length. E2 82 AC keeps 2 from its lead, then (2 << 6) | 0x02 = 0x82 and
    // (0x82 << 6) | 0x2C = 0x20AC.
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t codePoint = lead & kLeadBits[length];
    for (size_t k = 1; k < length; ++k) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    return {codePoint, length};
}

bool IsValid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += DecodeAt(text, at).length) {
        ++count;
    }
    return count;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Decoded next = DecodeAt(text, at);
        out.push_back(next.codePoint);
        at += next.length;
    }
    return out;
}

// Does not check cp: for well-formed output it must be at most U+10FFFF and no surrogate.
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
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        Append(out, cp);
    }
    return out;
}

}  // namespace Zundrel::Engine::Utf8
