/*
 * Runs the numbered-placeholder formatter over tables of formats: valid ones must give the exact
 * text, malformed ones an error that tells the position.
 */
#include "foundation/localization/CompositeFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace Zundrel::Game::Localization {
namespace {

TEST(CompositeFormatTest, FillsPlaceholdersWithAlignmentEscapesAndIgnoredFormats) {
    const std::array<std::string, 2> values{"7", "Ñu"};
    struct Case {
        const char* format;
        const char* result;
    };
    // A positive width pads on the left and a negative one on the right. "{1,4}" puts two spaces
    // before "Ñu", so width counts characters and not its three UTF-8 bytes.
    for (const Case c :
         {Case{"", ""}, Case{"plain", "plain"}, Case{"{0}", "7"}, Case{"{1}/{0}/{1}", "Ñu/7/Ñu"},
          Case{"{0,3}|{0,-3}|", "  7|7  |"}, Case{"{1,4}", "  Ñu"}, Case{"{0:D2}", "7"},
          Case{"{0 , 2}", " 7"}, Case{"{{0}}", "{0}"}, Case{"}}{{", "}{"}}) {
        const auto formatted = FormatComposite(c.format, values);
        ASSERT_TRUE(formatted.Ok()) << c.format << ": " << formatted.Error();
        EXPECT_EQ(formatted.Value(), c.result) << c.format;
    }
}

TEST(CompositeFormatTest, RefusesMalformedTextsWithThePlaceOfTheFault) {
    const std::array<std::string, 1> value{"x"};
    // With a single value, "{1}" is out of range, and "{0}{2}" is refused as a whole although its
    // first part is valid.
    for (const char* format : {"{", "a {", "{ 0}", "}", "a } b", "{0", "{0,}", "{0,x}", "{a}", "{1}",
                               "{0}{2}", "{9999999999}", "{0:{x}}"}) {
        const auto formatted = FormatComposite(format, value);
        EXPECT_FALSE(formatted.Ok()) << format;
        EXPECT_NE(formatted.Error().find("at character"), std::string::npos) << format;
    }
}

}  // namespace
}  // namespace Zundrel::Game::Localization
