// Every stb_truetype symbol stays local to this file.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/render/StbTrueType.h"

namespace Zundrel::Engine::Detail {

// Keeps the library's own struct out of the header, so callers hold an opaque pointer.
struct StbFont {
    stbtt_fontinfo info;
};

StbFont* StbFontOpen(const unsigned char* data, int size) {
    if (data == nullptr || size < 12) {
        return nullptr;
    }
    // Gives 0 for a plain font file, the first member's offset for a collection, and a negative
    // value when the bytes are not a font.
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || offset >= size) {
        return nullptr;
    }
    StbFont* font = new StbFont{};
    // A zero return means required tables were not found, and the half-built font is freed here
    // because the caller gets null.
    if (stbtt_InitFont(&font->info, data, offset) == 0) {
        delete font;
        return nullptr;
    }
    return font;
}

void StbFontClose(StbFont* font) {
    delete font;
}

int StbFontGlyphIndex(const StbFont* font, int codePoint) {
    return stbtt_FindGlyphIndex(&font->info, codePoint);
}

// Divides `pixels` by ascent minus descent: with 1500 and -500 font units, 20 pixels gives 0.01.
float StbFontScaleForPixelHeight(const StbFont* font, float pixels) {
    return stbtt_ScaleForPixelHeight(&font->info, pixels);
}

void StbFontVerticalMetrics(const StbFont* font, int& ascent, int& descent, int& lineGap) {
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &lineGap);
}

void StbFontHorizontalMetrics(const StbFont* font, int glyph, int& advance, int& leftBearing) {
    stbtt_GetGlyphHMetrics(&font->info, glyph, &advance, &leftBearing);
}

int StbFontKerning(const StbFont* font, int glyph, int next) {
    return stbtt_GetGlyphKernAdvance(&font->info, glyph, next);
}

void StbFontGlyphBox(const StbFont* font, int glyph, float scale, int& x0, int& y0, int& x1, int& y1) {
    stbtt_GetGlyphBitmapBox(&font->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
}

// `width` and `height` come from StbFontGlyphBox at the same scale; `stride` is the bytes from one
// row to the next, so `out` can point into a larger bitmap.
void StbFontRenderGlyph(const StbFont* font, int glyph, float scale, unsigned char* out, int width,
                        int height, int stride) {
    stbtt_MakeGlyphBitmap(&font->info, out, width, height, stride, scale, scale, glyph);
}

}  // namespace Zundrel::Engine::Detail
