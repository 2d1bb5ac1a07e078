/*
 * Runs one table of byte strings through Decode, Length, IsValid and, for valid text, Encode, so
 * the four must agree on each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace Zundrel::Engine {
namespace {

TEST(Utf8Test, ReadsWellFormedTextAndReplacesEachMalformedSequenceOnce) {
    struct Case {
        const char* name;
        std::string text;
        std::u32string codePoints;
        bool valid;
    };
    // A malformed sequence gives one U+FFFD as a whole: the three bytes E0 80 AF become a single
    // replacement, not three. Some literals are split after an escape such as \x80 because a
    // following b would be read as another hex digit.
    const Case cases[] = {
        {"ascii", "Key", U"Key", true},
        {"two, three and four bytes", "\xC3\xB1\xE2\x82\xAC\xF0\x9F\x94\x91", U"\u00F1\u20AC\U0001F511",
         true},
        {"the largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
        {"a stray continuation byte",
         "a\x80"
         "b",
         U"a\uFFFDb", false},
        {"an overlong slash", "\xC0\xAF/", U"\uFFFD/", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD", false},
        {"a surrogate", "\xED\xA0\x80z", U"\uFFFDz", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD", false},
        {"cut off at the end", "ok\xE2\x82", U"ok\uFFFD", false},
        {"a lead byte without its continuation",
         "\xC3"
         "A",
         U"\uFFFDA", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.text), c.codePoints) << c.name;
        EXPECT_EQ(Utf8::Length(c.text), c.codePoints.size()) << c.name;
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.name;
        // Decoding malformed text loses the original bytes, so it cannot be encoded back.
        if (c.valid) {
            EXPECT_EQ(Utf8::Encode(c.codePoints), c.text) << c.name;
        }
    }
}

}  // namespace
}  // namespace Zundrel::Engine
