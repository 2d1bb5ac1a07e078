/*
 * Keeps a picture as packed RGB bytes, lets callers blend and read single pixels, and passes the
 * whole buffer to the engine's PNG writer. A pixel's first byte sits at (y * width + x) * 3.
 */
#include "app/Png.h"

#include <cmath>

#include "engine/window/FrameImage.h"

namespace Zundrel::App {

Picture::Picture(int w, int h, uint32_t background)
    : width(w), height(h), rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3) {
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = static_cast<uint8_t>(background >> 16);
        rgb[i + 1] = static_cast<uint8_t>(background >> 8);
        rgb[i + 2] = static_cast<uint8_t>(background);
    }
}

void Picture::Blend(int x, int y, uint32_t colour, float alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    uint8_t* pixel = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    for (int c = 0; c < 3; ++c) {
        // Shifts of 16, 8 and 0 pick red, green and blue in turn. A channel of 100 blended towards
        // 200 with alpha 0.25 becomes 125.
        const float over = static_cast<float>((colour >> (16 - 8 * c)) & 0xFFu);
        pixel[c] = static_cast<uint8_t>(std::lround(pixel[c] + (over - pixel[c]) * alpha));
    }
}

// Unlike Blend it does no range check, so x and y must lie inside the picture.
uint32_t Picture::At(int x, int y) const {
    const uint8_t* pixel =
        &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    return (uint32_t{pixel[0]} << 16) | (uint32_t{pixel[1]} << 8) | pixel[2];
}

bool WritePng(const Picture& picture, const std::string& path) {
    return Engine::WritePng(Engine::FrameImage{picture.width, picture.height, picture.rgb}, path).Ok();
}

}  // namespace Zundrel::App
