#include <gtest/gtest.h>

#include "engine/localization/RightToLeft.h"

namespace Zundrel::Engine {
namespace {

TEST(RightToLeftTest, ReordersRightToLeftRunsAndKeepsNumbersAndLatinWords) {
    struct Case {
        const char* logical;
        const char* visual;
    };
    const Case cases[] = {
        {"Play 3", "Play 3"},                                      // nothing right to left: untouched
        {"\u05E9\u05DC\u05D5\u05DD", "\u05DD\u05D5\u05DC\u05E9"},  // Hebrew reversed
        {"\u05D0 123 \u05D1", "\u05D1 123 \u05D0"},                // digits keep their order
        {"\u05D0 (3.5) \u05D1", "\u05D1 (3.5) \u05D0"},            // brackets mirrored around a kept number
        {"\u05D0 New York \u05D1", "\u05D1 New York \u05D0"},
        {"\u05D0\n\u05D1\u05D2", "\u05D0\n\u05D2\u05D1"},  // line by line
        {"\u0644\u0627", "\uFEFB"},                        // lam-alef ligature
        {"\u0628\u0628\u0628", "\uFE90\uFE92\uFE91"},      // beh: initial, medial, final, reversed
        {"\u062F\u0628", "\uFE8F\uFEA9"},                  // dal does not join forwards
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixRightToLeft(c.logical), c.visual) << c.logical;
    }
    EXPECT_TRUE(HasRightToLeft("x \u05D0"));
    EXPECT_FALSE(HasRightToLeft("plain"));
}

}  // namespace
}  // namespace Zundrel::Engine
