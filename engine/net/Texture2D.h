#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// One RGBA pixel, 8 bits per channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;

    static Color32 FromColor(const Color& c);
    Color ToColor() const;
    // Channel by channel, as normalised values multiply (255 * 255 stays 255).
    friend Color32 operator*(const Color32& x, const Color32& y);
};

// A CPU-side RGBA texture: the picture a material shows, a downloaded icon, a copy to paint into.
// Pixel (0, 0) is the lower left, x to the right and y upwards. Reads outside the texture clamp to its
// edge; writes outside it are dropped, never out of bounds. A texture read from a data file is its size
// in one colour until something paints into it.
class Texture2D : public Asset {
public:
    // Larger sides are cut to this: a bad size in a data file must not ask for gigabytes.
    static constexpr int kMaxSize = 16384;

    Texture2D() = default;
    // A texture of that size (sizes are clamped to 0..kMaxSize), every pixel `fill`.
    Texture2D(int width, int height, Color32 fill = {}, bool mipmaps = false);

    int width() const { return width_; }
    int height() const { return height_; }
    bool mipmaps() const { return mipmaps_; }

    // The pixel, the nearest edge pixel when (x, y) lies outside; transparent black for an empty texture.
    Color32 GetPixel(int x, int y) const;
    // False (and nothing written) when (x, y) lies outside the texture.
    bool SetPixel(int x, int y, Color32 color);
    // Bilinear sample at normalised coordinates (0..1 across the texture, pixel centres at (i + 0.5) / size),
    // clamped at the edges.
    Color GetPixelBilinear(float u, float v) const;
    // Rows from the bottom, width() pixels each; false (nothing changed) when the count is not width *
    // height.
    bool SetPixels(std::vector<Color32> pixels);

    // Marks the pixels as final for drawing: the runner uploads a texture whose version changed.
    void Apply() { ++version_; }
    uint32_t version() const { return version_; }

    // A new texture of the target size whose pixel (x, y) samples this one bilinearly at (x / w, y / h),
    // in this texture's format, with mipmaps.
    Texture2D Scaled(int targetWidth, int targetHeight) const;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("width", &Texture2D::width_);
        f.Field("height", &Texture2D::height_);
        f.Field("color", &Texture2D::fill_);
        f.Field("mipmaps", &Texture2D::mipmaps_);
    }

private:
    // Gives every pixel its own storage before the first write.
    void Materialise();

    int width_ = 0;
    int height_ = 0;
    Color fill_{1.0f, 1.0f, 1.0f, 1.0f};  // every pixel while pixels_ is empty
    bool mipmaps_ = false;
    uint32_t version_ = 0;         // bumped by Apply
    std::vector<Color32> pixels_;  // width_ * height_ rows from the bottom, or empty: all fill_
};

}  // namespace Zundrel::Engine
