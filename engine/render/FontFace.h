#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/net/Texture2D.h"
#include "engine/result/Result.h"

namespace Zundrel::Engine {

namespace Detail {
struct StbFont;
}

// A TrueType font with its glyphs rasterised on first use into one atlas texture (white, coverage in
// alpha). Metrics scale linearly with the size, so layout can use any size and only the pixel sizes
// actually drawn take atlas space.
class FontFace {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr int kMaxPixelSize = 256;

    // `name` is what logs call it (its file). Fails when the bytes are not a font.
    static Result<std::unique_ptr<FontFace>> FromBytes(std::vector<unsigned char> bytes, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }

    // Pixels for a font of that size (its em height): ascent above the baseline, descent below it
    // (negative) and the distance between baselines.
    struct LineMetrics {
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineHeight = 0.0f;
    };
    LineMetrics Line(float size) const;
    // Advance of the code point after `previous` (kerning included; 0 for none), at that size.
    float Advance(char32_t codePoint, char32_t previous, float size);

    // A glyph's picture at a whole pixel size: its box in pixels from the pen on the baseline (y up)
    // and where it sits in the atlas. An empty box for blanks, or when the atlas is full (logged once).
    struct AtlasGlyph {
        float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
        Vector2 uvMin{0.0f};
        Vector2 uvMax{0.0f};
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    const AtlasGlyph& Raster(char32_t codePoint, int pixelSize);

    const Texture2D& atlas() const { return atlas_; }
    // True once after glyphs were added, so the caller marks the atlas for upload (Texture2D::Apply).
    bool TakeChanged();
    Texture2D& mutableAtlas() { return atlas_; }

private:
    FontFace(std::vector<unsigned char> bytes, std::string name, Detail::StbFont* font);
    struct GlyphInfo {
        int index = 0;
        int advance = 0;
    };
    const GlyphInfo& Info(char32_t codePoint);
    float Scale(float size) const;

    std::vector<unsigned char> bytes_;  // the file, which the font reads from
    std::string name_;
    Detail::StbFont* font_ = nullptr;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;  // font units
    float unitsPerPixelHeight_ = 1.0f;            // scale for a 1-pixel font
    std::unordered_map<char32_t, GlyphInfo> info_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    Texture2D atlas_;
    std::vector<unsigned char> scratch_;  // one glyph's coverage
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool changed_ = false;
    bool full_ = false;
};

}  // namespace Zundrel::Engine
