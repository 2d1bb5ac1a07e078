#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/result/Result.h"

namespace Zundrel::Engine {

// A drawn frame as 8-bit RGB, rows from the top (as a PNG stores them).
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3

    const uint8_t* Pixel(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Compressed PNG; the failure names the file.
Status WritePng(const FrameImage& image, const std::string& path);
Result<FrameImage> ReadPng(const std::string& path);

}  // namespace Zundrel::Engine
