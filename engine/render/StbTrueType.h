#pragma once

// The few stb_truetype calls we make, kept apart so the library's implementation stays in one file.
namespace Zundrel::Engine::Detail {

struct StbFont;

// Reads the first font of a TrueType file held in memory (which must outlive the font); null when
// the tables do not read.
StbFont* StbFontOpen(const unsigned char* data, int size);
void StbFontClose(StbFont* font);

// 0 (the missing-glyph box) when the font has no glyph for the code point.
int StbFontGlyphIndex(const StbFont* font, int codePoint);
float StbFontScaleForPixelHeight(const StbFont* font, float pixels);
// Font units.
void StbFontVerticalMetrics(const StbFont* font, int& ascent, int& descent, int& lineGap);
void StbFontHorizontalMetrics(const StbFont* font, int glyph, int& advance, int& leftBearing);
int StbFontKerning(const StbFont* font, int glyph, int next);
// The glyph's bitmap box at that scale, in pixels from the pen on the baseline, y down.
void StbFontGlyphBox(const StbFont* font, int glyph, float scale, int& x0, int& y0, int& x1, int& y1);
// Coverage, one byte a pixel, rows from the top.
void StbFontRenderGlyph(const StbFont* font, int glyph, float scale, unsigned char* out, int width,
                        int height, int stride);

}  // namespace Zundrel::Engine::Detail
