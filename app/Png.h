#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zundrel::App {

// An RGB picture, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3

    Picture(int w, int h, uint32_t background);
    // 0xRRGGBB; `alpha` 0..1 blends it over what is there. Points outside are left out.
    void Blend(int x, int y, uint32_t colour, float alpha = 1.0f);
    uint32_t At(int x, int y) const;
};

// Writes it as an 8-bit RGB PNG file; false when the file cannot be written.
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace Zundrel::App
