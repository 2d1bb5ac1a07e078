/*
 * Turns a string into positioned glyphs in two passes. BreakLines splits the text into lines with
 * pens measured from x = 0, then LayOutText picks the block's top and each line's left edge from
 * the alignment and shifts the pens there. With best fit, the first pass is repeated at different
 * sizes, with Fits judging each try. Each BreakLines call clears the output first, and the shift
 * must run just once on a fresh result because it adds to the x already stored.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/FontFace.h"
#include "engine/text/Utf8.h"

namespace Zundrel::Engine {

namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r';
}

// Breaks the text into lines at `size`, pens relative to each line's start on its baseline at 0.
void BreakLines(FontFace& font, std::string_view text, float size, float width, TextLayout& out) {
    out.Clear();
    out.fontSize = size;
    TextLine line;
    float penX = 0.0f;
    float pendingBlank = 0.0f;  // the blanks after the last word, which count only if a word follows
    // Drops `pendingBlank`, so blanks at a wrap or at the end of a line add nothing to its width.
    auto endLine = [&] {
        line.count = out.glyphs.size() - line.first;
        line.width = penX;
        out.lines.push_back(line);
        line = TextLine{};
        line.first = out.glyphs.size();
        penX = 0.0f;
        pendingBlank = 0.0f;
    };
    size_t at = 0;
    while (at < text.size()) {
        const Utf8::Decoded d = Utf8::DecodeAt(text, at);
        if (d.codePoint == U'\n') {
            endLine();
            at += d.length;
            continue;
        }
        if (IsBlank(d.codePoint)) {
            // A carriage return takes no space, so CRLF text lays out like LF text; a tab is as
            // wide as four spaces.
            if (d.codePoint != U'\r') {
                pendingBlank += font.Advance(U' ', 0, size) * (d.codePoint == U'\t' ? 4.0f : 1.0f);
            }
            at += d.length;
            continue;
        }
        // A word: measure it, wrap before it if it does not fit, then place it.
        float wordWidth = 0.0f;
        char32_t previous = 0;
        size_t end = at;
        while (end < text.size()) {
            const Utf8::Decoded w = Utf8::DecodeAt(text, end);
            if (w.codePoint == U'\n' || IsBlank(w.codePoint)) {
                break;
            }
            wordWidth += font.Advance(w.codePoint, previous, size);
            previous = w.codePoint;
            end += w.length;
        }
        // The first test keeps a word that starts a line where it is, since moving it would only
        // leave an empty line behind. With width 100, a pen at 60, a blank of 5 and a word of 40,
        // the total of 105 wraps and the finished line is 60 wide. The 0.01 absorbs float
        // rounding.
        if (line.first != out.glyphs.size() && penX + pendingBlank + wordWidth > width + 0.01f) {
            endLine();
        }
        penX += pendingBlank;
        pendingBlank = 0.0f;
        // Placing starts without a previous glyph, as measuring did, so both passes add up the
        // same advances and no kerning reaches across a blank.
        previous = 0;
        while (at < end) {
            const Utf8::Decoded w = Utf8::DecodeAt(text, at);
            const float advance = font.Advance(w.codePoint, previous, size);
            // Kerning moves the glyph itself; its own advance is what follows it.
            const float kern = previous != 0 ? advance - font.Advance(w.codePoint, 0, size) : 0.0f;
            out.glyphs.push_back({w.codePoint, {penX + kern, 0.0f}});
            penX += advance;
            previous = w.codePoint;
            at += w.length;
        }
    }
    // Closes the last line even when it is empty, so there is at least one line and text ending in
    // a newline gets a blank one after it.
    endLine();
}

// The height runs from the first line's ascent to the last line's descent, with one line height
// for each further line.
bool Fits(const TextLayout& layout, const FontFace& font, const Rect& rect) {
    for (const TextLine& line : layout.lines) {
        if (line.width > rect.width + 0.01f) {
            return false;
        }
    }
    const FontFace::LineMetrics m = font.Line(layout.fontSize);
    const float height =
        m.ascent - m.descent +
        m.lineHeight * static_cast<float>(layout.lines.size() > 0 ? layout.lines.size() - 1 : 0);
    return height <= rect.height + 0.01f;
}

// Alignments are numbered row by row, three to a row: value 5 is column 2 (right), row 1 (middle).
int Column(Text::Alignment a) {
    return static_cast<int>(a) % 3;
}
int Row(Text::Alignment a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

void LayOutText(FontFace& font, std::string_view text, const TextStyle& style, const Rect& rect,
                TextLayout& out) {
    float size = std::max(style.fontSize, 0.0f);
    bool laidOut = false;  // `out` already holds this text at `size`
    if (style.bestFit) {
        // Keeps the range at 1 or more and in order even when the style's minimum is above its
        // maximum.
        int lo = std::max(1, std::min(style.minFontSize, style.maxFontSize));
        int hi = std::max(lo, style.maxFontSize);
        BreakLines(font, text, static_cast<float>(hi), rect.width, out);
        if (!Fits(out, font, rect)) {
            // The largest size that fits, between lo (assumed to) and hi (known not to).
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                BreakLines(font, text, static_cast<float>(mid), rect.width, out);
                (Fits(out, font, rect) ? lo : hi) = mid;
            }
            size = static_cast<float>(lo);
        } else {
            size = static_cast<float>(hi);
        }
        // The last size tried may be one that failed, and the minimum itself may never have been
        // tried. `out` is kept only if it was made at the chosen size.
        laidOut = out.fontSize == size;
    }
    if (!laidOut) {
        BreakLines(font, text, size, rect.width, out);
    }

    const FontFace::LineMetrics m = font.Line(size);
    const float count = static_cast<float>(out.lines.size());
    const float height = m.ascent - m.descent + m.lineHeight * (count - 1.0f);
    float top = rect.y + rect.height;  // upper rows
    // y grows upwards. A block 40 high in a rectangle 100 high has its top at 70 and spans 30 to
    // 70.
    if (Row(style.alignment) == 1) {
        top = rect.y + (rect.height + height) * 0.5f;
    } else if (Row(style.alignment) == 2) {
        top = rect.y + height;
    }
    for (size_t i = 0; i < out.lines.size(); ++i) {
        TextLine& line = out.lines[i];
        line.baseline = top - m.ascent - m.lineHeight * static_cast<float>(i);
        float left = rect.x;
        if (Column(style.alignment) == 1) {
            left = rect.x + (rect.width - line.width) * 0.5f;
        } else if (Column(style.alignment) == 2) {
            left = rect.x + rect.width - line.width;
        }
        for (size_t g = line.first; g < line.first + line.count; ++g) {
            out.glyphs[g].pen.x += left;
            out.glyphs[g].pen.y = line.baseline;
        }
    }
}

}  // namespace Zundrel::Engine
