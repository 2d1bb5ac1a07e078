/*
 * Opens a font from memory, measures its text and packs glyph pictures into one atlas. FromBytes
 * checks the table directory before the reader sees the bytes, and the FontFace then owns both
 * bytes and reader. Measuring works in font units, cached per code point by Info and scaled at the
 * end. Raster fills the atlas on demand and sets changed_, which the caller collects with
 * TakeChanged.
 */
#include "engine/render/FontFace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/StbTrueType.h"

namespace Zundrel::Engine {

namespace {

// Big-endian, as font files store numbers. The caller makes sure that four bytes are there.
uint32_t ReadU32(const std::vector<unsigned char>& b, size_t at) {
    return (static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
           (static_cast<uint32_t>(b[at + 2]) << 8) | static_cast<uint32_t>(b[at + 3]);
}

// The reader trusts the file's table directory, so a cut or damaged file must be refused before it:
// every table must lie inside the bytes. Font collections are not read.
std::string TableProblem(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 12) {
        return "is too short to be a font";
    }
    const uint32_t version = ReadU32(bytes, 0);
    if (version == 0x74746366u) {  // "ttcf"
        return "is a font collection, which is not read";
    }
    if (version != 0x00010000u && version != 0x74727565u && version != 0x4F54544Fu) {  // 1.0, "true", "OTTO"
        return "is not a TrueType font";
    }
    const size_t tables = (static_cast<size_t>(bytes[4]) << 8) | bytes[5];
    // Ten tables need 12 + 160 = 172 bytes; this check keeps the record reads below inside the
    // buffer.
    if (tables == 0 || 12 + tables * 16 > bytes.size()) {
        return "has a damaged table directory";
    }
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = 12 + i * 16;
        // Held in 64 bits so that the sum cannot wrap: 0xFFFFFFF0 + 0x20 would come out as 0x10 in
        // 32 bits and pass.
        const uint64_t offset = ReadU32(bytes, record + 8);
        const uint64_t length = ReadU32(bytes, record + 12);
        if (offset + length > bytes.size()) {
            return "is cut off or damaged (a table runs past its end)";
        }
    }
    return {};
}

}  // namespace

Result<std::unique_ptr<FontFace>> FontFace::FromBytes(std::vector<unsigned char> bytes, std::string name) {
    // The limit keeps the size within an int for the cast below.
    if (bytes.size() > static_cast<size_t>(1) << 30) {
        return Failure{"font '" + name + "' is too large"};
    }
    if (const std::string problem = TableProblem(bytes); !problem.empty()) {
        return Failure{"font '" + name + "' " + problem};
    }
    Detail::StbFont* font = Detail::StbFontOpen(bytes.data(), static_cast<int>(bytes.size()));
    if (font == nullptr) {
        return Failure{"font '" + name + "' is not a TrueType font"};
    }
    // Moving the vector hands over its buffer, so the address the font was opened on stays valid.
    return std::unique_ptr<FontFace>(new FontFace(std::move(bytes), std::move(name), font));
}

FontFace::FontFace(std::vector<unsigned char> bytes, std::string name, Detail::StbFont* font)
    : bytes_(std::move(bytes)),
      name_(std::move(name)),
      font_(font),
      atlas_(kAtlasSize, kAtlasSize, Color32{255, 255, 255, 0}) {
    Detail::StbFontVerticalMetrics(font_, ascent_, descent_, lineGap_);
    unitsPerPixelHeight_ = Detail::StbFontScaleForPixelHeight(font_, 1.0f);
}

FontFace::~FontFace() {
    Detail::StbFontClose(font_);
}

float FontFace::Scale(float size) const {
    return unitsPerPixelHeight_ * size;
}

FontFace::LineMetrics FontFace::Line(float size) const {
    const float s = Scale(size);
    // The descent is negative, so subtracting it adds: 800, -200 and a gap of 100 make 1100 units
    // between baselines.
    return {static_cast<float>(ascent_) * s, static_cast<float>(descent_) * s,
            static_cast<float>(ascent_ - descent_ + lineGap_) * s};
}

const FontFace::GlyphInfo& FontFace::Info(char32_t codePoint) {
    // References into the map survive later insertions, so the returned one stays valid as more
    // code points are cached.
    auto [it, added] = info_.try_emplace(codePoint);
    if (added) {
        it->second.index = Detail::StbFontGlyphIndex(font_, static_cast<int>(codePoint));
        int bearing = 0;
        Detail::StbFontHorizontalMetrics(font_, it->second.index, it->second.advance, bearing);
    }
    return it->second;
}

float FontFace::Advance(char32_t codePoint, char32_t previous, float size) {
    const GlyphInfo info = Info(codePoint);
    int units = info.advance;
    if (previous != 0) {
        units += Detail::StbFontKerning(font_, Info(previous).index, info.index);
    }
    return static_cast<float>(units) * Scale(size);
}

const FontFace::AtlasGlyph& FontFace::Raster(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The clamped size fits the low 16 bits, so code point and size cannot collide: 65 at size 32
    // gives 65 × 65536 + 32.
    const uint64_t key = (static_cast<uint64_t>(codePoint) << 16) | static_cast<uint64_t>(pixelSize);
    // The entry is made before drawing, so a blank or a glyph that found no room stays cached as
    // an empty box and is not tried again.
    auto [it, added] = glyphs_.try_emplace(key);
    AtlasGlyph& glyph = it->second;
    if (!added) {
        return glyph;
    }
    const int index = Info(codePoint).index;
    const float scale = Scale(static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Detail::StbFontGlyphBox(font_, index, scale, x0, y0, x1, y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w <= 0 || h <= 0) {
        return glyph;
    }
    // Shelves from the bottom of the atlas up, a pixel of space around each glyph for filtering.
    if (shelfX_ + w + 1 > kAtlasSize) {
        // Starts a new shelf above the tallest glyph of this one: from y 1 with height 20 it goes
        // to 22.
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (w + 2 > kAtlasSize || shelfY_ + h + 1 > kAtlasSize) {
        // full_ only silences repeats of the warning; a later, smaller glyph may still find room.
        if (!full_) {
            Log::Warning("font '" + name_ + "': the glyph atlas is full; further glyphs are not drawn");
            full_ = true;
        }
        return glyph;
    }
    scratch_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    Detail::StbFontRenderGlyph(font_, index, scale, scratch_.data(), w, h, w);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const unsigned char coverage =
                scratch_[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)];
            // The bitmap's rows run from the top; the atlas's from the bottom.
            atlas_.SetPixel(shelfX_ + col, shelfY_ + (h - 1 - row), Color32{255, 255, 255, coverage});
        }
    }
    const float size = static_cast<float>(kAtlasSize);
    glyph.x0 = static_cast<float>(x0);
    glyph.x1 = static_cast<float>(x1);
    // The rasteriser's y runs down and the glyph box's runs up, so the edges are negated and
    // swapped: -20 to 5 becomes -5 to 20.
    glyph.y0 = static_cast<float>(-y1);
    glyph.y1 = static_cast<float>(-y0);
    glyph.uvMin = {static_cast<float>(shelfX_) / size, static_cast<float>(shelfY_) / size};
    glyph.uvMax = {static_cast<float>(shelfX_ + w) / size, static_cast<float>(shelfY_ + h) / size};
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    // Reached only when pixels were written, so blanks cause no upload.
    changed_ = true;
    return glyph;
}

bool FontFace::TakeChanged() {
    return std::exchange(changed_, false);
}

}  // namespace Zundrel::Engine
