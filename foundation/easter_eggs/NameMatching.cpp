/*
 * Folds UTF-8 text to lower case by fixed code point ranges, independent of the locale: LowerCase
 * decodes the text, maps each code point with Lower and encodes the result.
 */
#include "foundation/easter_eggs/NameMatching.h"

#include "engine/text/Utf8.h"

namespace Zundrel::Game::EasterEggs {

namespace {

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

char32_t Lower(char32_t c) {
    // Small letters lie 32 above their capitals: 'A' (65) becomes 'a' (97). 0xD7 is the
    // multiplication sign, not a letter.
    if (In(c, U'A', U'Z') || (In(c, 0xC0, 0xDE) && c != 0xD7)) {
        return c + 32;
    }
    // Capitals are the even code points here: 0x0100 becomes 0x0101, and 0x0101 stays.
    if (In(c, 0x0100, 0x012F) || In(c, 0x0132, 0x0137) || In(c, 0x014A, 0x0177)) {
        return c % 2 == 0 ? c + 1 : c;
    }
    // In these ranges the capitals are odd instead: 0x0139 becomes 0x013A.
    if (In(c, 0x0139, 0x0148) || In(c, 0x0179, 0x017E)) {
        return c % 2 == 1 ? c + 1 : c;
    }
    switch (c) {
        case 0x0130:
            return U'i';
        case 0x0178:
            return 0x00FF;
        case 0x0386:
            return 0x03AC;
        case 0x038C:
            return 0x03CC;
        default:
            break;
    }
    if (In(c, 0x0388, 0x038A)) {
        return c + 37;
    }
    if (In(c, 0x038E, 0x038F)) {
        return c + 63;
    }
    if (In(c, 0x0391, 0x03A9) && c != 0x03A2) {
        return c + 32;
    }
    if (In(c, 0x0410, 0x042F)) {
        return c + 32;
    }
    if (In(c, 0x0400, 0x040F)) {
        return c + 80;
    }
    return c;
}

}  // namespace

std::string LowerCase(std::string_view text) {
    std::u32string codePoints = Engine::Utf8::Decode(text);
    for (char32_t& c : codePoints) {
        c = Lower(c);
    }
    return Engine::Utf8::Encode(codePoints);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return LowerCase(a) == LowerCase(b);
}

}  // namespace Zundrel::Game::EasterEggs
