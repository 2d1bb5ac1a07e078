/*
 * Lays out strings with the bundled DejaVu Sans font and checks where lines and glyphs land, how
 * text wraps, and which size best fit picks. The fixture loads the font afresh for each test and
 * keeps one layout that every LayOutText call refills, so results must be read before the next
 * call. Loading yields null on failure, which is why the tests check the font before using it.
 * Coordinates grow upwards, so later lines have smaller baselines. The last test leaves the layout
 * aside and covers refused font data and an atlas that runs full.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/RightToLeft.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextLayout.h"
#include "engine/text/Utf8.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine::Testing {
namespace {

// Fatal assertions work only in functions returning void, so a failure is recorded with EXPECT and
// reported to the caller as null. A file that cannot be opened gives no bytes, which FromBytes
// refuses.
std::unique_ptr<FontFace> LoadDefaultFont() {
    std::ifstream in(Zundrel::Testing::SourceDir() / "data/fonts/DejaVuSans.ttf", std::ios::binary);
    // The extra parentheses round the first iterator stop the line from being parsed as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto font = FontFace::FromBytes(std::move(bytes), "DejaVuSans.ttf");
    EXPECT_TRUE(font) << font.Error();
    return font ? std::move(font.Value()) : nullptr;
}

class TextLayoutTest : public ::testing::Test {
protected:
    // The ink's horizontal extent of a line: from its first pen to its last pen plus that advance.
    struct Extent {
        float left = 0.0f;
        float right = 0.0f;
    };
    // The line must hold at least one glyph: for an empty one, first would point at another line's
    // glyph or past the end.
    Extent LineExtent(const TextLine& line) const {
        const float left = layout.glyphs[line.first].pen.x;
        return {left, left + line.width};
    }
    // Blanks get no glyph, so the words of a line come back run together.
    std::u32string LineText(const TextLine& line) const {
        std::u32string s;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            s += layout.glyphs[i].codePoint;
        }
        return s;
    }

    std::unique_ptr<FontFace> font = LoadDefaultFont();
    TextLayout layout;
    const Rect box{100.0f, 50.0f, 400.0f, 200.0f};
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRect) {
    ASSERT_NE(font, nullptr);
    const FontFace::LineMetrics m = font->Line(20.0f);
    struct Case {
        Text::Alignment alignment;
        float left;      // where the line starts, given its width w: as a function below
        float baseline;  // of the single line
    };
    // This first pass is only for the width of the word, which the right-aligned and centred cases
    // need and which alignment does not change.
    LayOutText(*font, "Hola", {20.0f}, box, layout);
    const float w = layout.lines[0].width;
    const float top = box.y + box.height;
    // Descent is negative, below the baseline, so subtracting it adds to the height of the line.
    const float lineBlock = m.ascent - m.descent;
    // For the middle case the top of the line sits at 50 + (200 + lineBlock) / 2, which is the
    // box's middle at 150 plus half the line, and the baseline lies one ascent below that. For the
    // lower cases the baseline is raised just enough for the descent to touch the bottom.
    const Case cases[] = {
        {Text::Alignment::UpperLeft, box.x, top - m.ascent},
        {Text::Alignment::UpperRight, box.x + box.width - w, top - m.ascent},
        {Text::Alignment::MiddleCenter, box.x + (box.width - w) / 2,
         box.y + (box.height + lineBlock) / 2 - m.ascent},
        {Text::Alignment::LowerLeft, box.x, box.y - m.descent},
        {Text::Alignment::LowerCenter, box.x + (box.width - w) / 2, box.y - m.descent},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.fontSize = 20.0f;
        style.alignment = c.alignment;
        LayOutText(*font, "Hola", style, box, layout);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.left, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(layout.lines[0].baseline, c.baseline, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_EQ(layout.glyphs.size(), 4u);
    }
}

TEST_F(TextLayoutTest, WordsWrapAtTheRightEdgeAndNewlinesBreak) {
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.fontSize = 24.0f;
    style.alignment = Text::Alignment::UpperCenter;
    const Rect narrow{0.0f, 0.0f, 180.0f, 60.0f};
    LayOutText(*font, "La llave abre el cajón del escritorio\nFin", style, narrow, layout);
    // The newline accounts for one break, so at least four lines mean that the first sentence
    // wrapped into three or more.
    ASSERT_GE(layout.lines.size(), 4u);
    const FontFace::LineMetrics m = font->Line(24.0f);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        EXPECT_LE(line.width, narrow.width + 1e-3f) << i;
        const Extent e = LineExtent(line);
        // Equal gaps on both sides show the centring without knowing the width of any line.
        EXPECT_NEAR(e.left - narrow.x, narrow.x + narrow.width - e.right, 1e-3f) << i;  // centred
        if (i > 0) {
            EXPECT_NEAR(layout.lines[i - 1].baseline - line.baseline, m.lineHeight, 1e-3f);
        }
    }
    // Nothing lost and nothing split: every word whole on one line, in order, the newline kept.
    std::u32string all;
    for (const TextLine& line : layout.lines) {
        all += LineText(line) + U"|";
    }
    EXPECT_EQ(all.substr(all.size() - 4), U"Fin|");
    // The expected glyphs are the code points of the same sentence without blanks, with a space
    // where the newline was, as neither gets a glyph. Comparing the whole sequence catches letters
    // lost, repeated or out of order.
    std::u32string letters;
    for (char32_t c : Utf8::Decode("La llave abre el cajón del escritorio Fin")) {
        if (c != U' ') {
            letters += c;
        }
    }
    std::u32string placed;
    for (const GlyphPlacement& g : layout.glyphs) {
        placed += g.codePoint;
    }
    EXPECT_EQ(placed, letters);
    // Lines below the rectangle still show (overflow): more lines than fit its height.
    EXPECT_LT(layout.lines.back().baseline, narrow.y);

    // A word wider than the rectangle runs past it on a line of its own.
    LayOutText(*font, "a Desatornillador b", style, {0.0f, 0.0f, 60.0f, 100.0f}, layout);
    // The long word does not fit beside either neighbour, so each of the three words has its own
    // line.
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(LineText(layout.lines[1]), U"Desatornillador");
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.bestFit = true;
    style.minFontSize = 10;
    style.maxFontSize = 80;
    const Rect r{0.0f, 0.0f, 300.0f, 60.0f};
    LayOutText(*font, "Has encontrado el martillo", style, r, layout);
    const int chosen = static_cast<int>(layout.fontSize);
    // Strictly between the limits, so the size came from the fit and not from a clamp, and chosen
    // + 1 is still a size best fit was allowed to take.
    ASSERT_GT(chosen, 10);
    ASSERT_LT(chosen, 80);
    // Measures independently of best fit: it lays the text out at a fixed size in a separate
    // layout and tests the height and every line's width.
    auto fits = [&](int size) {
        TextLayout probe;
        TextStyle fixed;
        fixed.fontSize = static_cast<float>(size);
        LayOutText(*font, "Has encontrado el martillo", fixed, r, probe);
        const FontFace::LineMetrics m = font->Line(static_cast<float>(size));
        // The first line takes ascent minus descent and each further one a line height, so three
        // lines take the block plus two line heights. The text is never empty here, so the size
        // minus one cannot wrap round.
        const float height = m.ascent - m.descent + m.lineHeight * static_cast<float>(probe.lines.size() - 1);
        return height <= r.height && std::all_of(probe.lines.begin(), probe.lines.end(),
                                                 [&](const TextLine& l) { return l.width <= r.width; });
    };
    EXPECT_TRUE(fits(chosen));
    // One size up must fail; together with the check above this pins the choice to the largest
    // that fits.
    EXPECT_FALSE(fits(chosen + 1));
    // Nothing fits: the minimum.
    LayOutText(*font, "Has encontrado el martillo", style, {0.0f, 0.0f, 20.0f, 5.0f}, layout);
    EXPECT_EQ(layout.fontSize, 10.0f);
}

// Right-to-left text comes from the localisation layer already joined and in display order: the layout
// draws it as given, left to right, in the presentation forms the font has.
TEST_F(TextLayoutTest, RightToLeftTextIsDrawnAsGiven) {
    ASSERT_NE(font, nullptr);
    const std::string shown = FixRightToLeft("مرحبا بك");
    const std::u32string given = Utf8::Decode(shown);
    // If the fixed text equalled the raw text, the comparison at the end could not tell whether
    // the layout had kept the given order.
    ASSERT_NE(given, Utf8::Decode("مرحبا بك"));  // reordered and joined
    LayOutText(*font, shown, {32.0f}, box, layout);
    std::u32string placed;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        placed += layout.glyphs[i].codePoint;
        if (i > 0) {
            // Strictly rising pens mean left to right on a single line; a wrapped line would start
            // again at the left.
            EXPECT_GT(layout.glyphs[i].pen.x, layout.glyphs[i - 1].pen.x);
        }
        // Every joined form is in the font: a real picture, not the missing-glyph box.
        const FontFace::AtlasGlyph& glyph = font->Raster(layout.glyphs[i].codePoint, 32);
        // A private-use code point that serves as one the font lacks. A glyph whose box has the
        // same four edges is taken for the missing-glyph picture.
        const FontFace::AtlasGlyph& missing = font->Raster(U'\U0010FFFD', 32);
        EXPECT_FALSE(glyph.empty());
        EXPECT_FALSE(glyph.x0 == missing.x0 && glyph.x1 == missing.x1 && glyph.y0 == missing.y0 &&
                     glyph.y1 == missing.y1)
            << std::hex << static_cast<uint32_t>(layout.glyphs[i].codePoint);
    }
    std::u32string expected;
    for (char32_t c : given) {
        if (c != U' ') {
            expected += c;
        }
    }
    EXPECT_EQ(placed, expected);
}

TEST(FontFaceTest, BadOrCutFilesFailAndAFullAtlasIsLoggedNotOverrun) {
    EXPECT_FALSE(FontFace::FromBytes({}, "empty.ttf"));
    const std::vector<unsigned char> junk(4096, 0x5a);
    auto bad = FontFace::FromBytes(junk, "junk.ttf");
    ASSERT_FALSE(bad);
    // The name given to FromBytes has to appear in the error, so that a bad file can be
    // identified.
    EXPECT_NE(bad.Error().find("junk.ttf"), std::string::npos);

    // A cut file is refused before the reader follows its table directory past the end.
    std::ifstream in(Zundrel::Testing::SourceDir() / "data/fonts/DejaVuSans.ttf", std::ios::binary);
    const std::vector<unsigned char> whole((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // The cuts fall at different depths. 11 bytes is less than the 12-byte header of a TrueType
    // file; 100 bytes hold the header and five 16-byte table entries, 92 in all, and part of a
    // sixth; the last is a single byte short. Each length must stay within the file, since it is
    // added to begin().
    for (size_t length : {size_t{11}, size_t{100}, size_t{20000}, whole.size() - 1}) {
        auto cut = FontFace::FromBytes({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)},
                                       "cut.ttf");
        ASSERT_FALSE(cut) << length;
        EXPECT_NE(cut.Error().find("cut.ttf"), std::string::npos);
    }

    std::unique_ptr<FontFace> font = LoadDefaultFont();
    ASSERT_NE(font, nullptr);
    // A letter that finds no room comes back empty and is not counted. The font was loaded just
    // above, so the atlas starts without glyphs from other tests.
    int drawn = 0;
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        drawn += font->Raster(c, FontFace::kMaxPixelSize).empty() ? 0 : 1;
    }
    for (char32_t c = U'a'; c <= U'z'; ++c) {
        drawn += font->Raster(c, FontFace::kMaxPixelSize).empty() ? 0 : 1;
    }
    EXPECT_GT(drawn, 4);
    // Fewer than the 52 letters asked for, so the atlas did run full during the loops.
    EXPECT_LT(drawn, 52);  // 256-pixel glyphs: a 1024 atlas holds a few shelves of them
    EXPECT_TRUE(font->TakeChanged());
    // The first call reports the change and clears it, so a second call with no new glyph in
    // between reports none.
    EXPECT_FALSE(font->TakeChanged());
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
