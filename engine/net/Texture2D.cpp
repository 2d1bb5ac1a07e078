/*
 * Stores, samples and rescales 8-bit RGBA pictures held in main memory as one row-major array. A
 * texture whose array does not match its size reads as one fill colour, and the first write gives
 * it real storage. Reads go through GetPixel, which clamps coordinates; the bilinear sampler
 * builds on it, and Scaled builds on the sampler. Painting does not change the version, so Apply
 * has to follow the last write for the new pixels to be noticed.
 */
#include "engine/net/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace {

// Rounds to nearest after clamping: 0.5 becomes 127.5 and then 128, and 1.7 becomes 255.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

Color32 Color32::FromColor(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color32 operator*(const Color32& x, const Color32& y) {
    // The product is an int, so it cannot overflow, and the 127 rounds to nearest: 10 * 20 gives
    // 327 / 255 = 1, where plain division would give 0.
    const auto mul = [](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p * q + 127) / 255); };
    return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
}

Texture2D::Texture2D(int width, int height, Color32 fill, bool mipmaps)
    : width_(std::clamp(width, 0, kMaxSize)), height_(std::clamp(height, 0, kMaxSize)), mipmaps_(mipmaps) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

void Texture2D::Materialise() {
    // Sizes set through DeclareFields do not pass the constructor's clamp, so they are cut here
    // before they decide an allocation.
    if (width_ < 0 || height_ < 0 || width_ > kMaxSize || height_ > kMaxSize) {
        Log::Warning("Texture '" + path + "': size " + std::to_string(width_) + "x" +
                     std::to_string(height_) + " is cut to 0.." + std::to_string(kMaxSize) + " per side");
        width_ = std::clamp(width_, 0, kMaxSize);
        height_ = std::clamp(height_, 0, kMaxSize);
    }
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    // An array of the right length is kept, so repeated writes do not wipe earlier ones.
    if (pixels_.size() != count) {
        pixels_.assign(count, Color32::FromColor(fill_));
    }
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Must come before the clamps: with a side of 0 the upper bound would be -1, below the lower
    // one.
    if (width_ <= 0 || height_ <= 0) {
        return {};
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // No storage yet, so the fill colour answers without allocating.
    if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        return Color32::FromColor(fill_);
    }
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return false;
    }
    Materialise();
    // Materialise may have cut the size: with a declared width of 20000, x = 17000 passes the
    // first test and fails this one.
    if (x >= width_ || y >= height_) {
        return false;
    }
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
    return true;
}

bool Texture2D::SetPixels(std::vector<Color32> pixels) {
    // Negative sides are refused before the cast, where -1 by -1 would wrap round to a count of 1.
    if (width_ < 0 || height_ < 0 ||
        pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        return false;
    }
    pixels_ = std::move(pixels);
    return true;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ <= 0 || height_ <= 0 || !std::isfinite(u) || !std::isfinite(v)) {
        return GetPixel(0, 0).ToColor();
    }
    // The half pixel shift puts pixel centres on whole numbers: at width 4, u = 0.5 gives 1.5,
    // halfway between pixels 1 and 2.
    const float fx = std::clamp(u * static_cast<float>(width_) - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy =
        std::clamp(v * static_cast<float>(height_) - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color a = GetPixel(x0, y0).ToColor();
    // x0 + 1 may be one past the last column; GetPixel clamps it back to the edge.
    const Color b = GetPixel(x0 + 1, y0).ToColor();
    const Color c = GetPixel(x0, y0 + 1).ToColor();
    const Color d = GetPixel(x0 + 1, y0 + 1).ToColor();
    const auto mix = [&](float p, float q, float s, float t) {
        return Lerp(Lerp(p, q, tx), Lerp(s, t, tx), ty);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
}

Texture2D Texture2D::Scaled(int targetWidth, int targetHeight) const {
    Texture2D scaled(targetWidth, targetHeight, {}, true);
    // Taken from the new texture, whose constructor has clamped the requested size. A side of 0
    // skips the loops, so nothing is divided by it.
    const float w = static_cast<float>(scaled.width_);
    const float h = static_cast<float>(scaled.height_);
    for (int y = 0; y < scaled.height_; ++y) {
        for (int x = 0; x < scaled.width_; ++x) {
            const Color c = GetPixelBilinear(static_cast<float>(x) / w, static_cast<float>(y) / h);
            scaled.pixels_[static_cast<size_t>(y) * static_cast<size_t>(scaled.width_) +
                           static_cast<size_t>(x)] = Color32::FromColor(c);
        }
    }
    scaled.Apply();
    return scaled;
}

}  // namespace Zundrel::Engine
