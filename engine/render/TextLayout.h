#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace Zundrel::Engine {

class FontFace;

struct TextStyle {
    float fontSize = 14.0f;
    Text::Alignment alignment = Text::Alignment::UpperLeft;
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;
    bool operator==(const TextStyle&) const = default;
};

// Where each visible glyph of a text goes: the pen on its baseline, in the text rectangle's space.
struct GlyphPlacement {
    char32_t codePoint = 0;
    Vector2 pen{0.0f};
};

struct TextLine {
    size_t first = 0;  // into glyphs
    size_t count = 0;
    float width = 0.0f;
    float baseline = 0.0f;
};

struct TextLayout {
    std::vector<GlyphPlacement> glyphs;  // blanks take space but no entry
    std::vector<TextLine> lines;
    float fontSize = 0.0f;  // the size used (best fit may shrink it)
    void Clear() {
        glyphs.clear();
        lines.clear();
    }
};

// Lays UTF-8 text out in `rect`: lines break at newlines and, between words, where the next word would
// pass the right edge (a word wider than the rectangle runs past it); lines below the bottom still
// show. Alignment places the block of lines. Best fit takes the largest size between the style's
// minimum and maximum at which the lines fit the rectangle (the minimum when none does). The text is
// drawn in the order given: right-to-left text comes already ordered for display.
void LayOutText(FontFace& font, std::string_view text, const TextStyle& style, const Rect& rect,
                TextLayout& out);

}  // namespace Zundrel::Engine
