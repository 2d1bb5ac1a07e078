#pragma once

#include <cstddef>

// The few stb_image calls we make, kept apart so the library's implementation stays in one file.
namespace Zundrel::Engine::Detail {

// Width and height of a PNG or JPEG without decoding it; false when the header does not read.
bool StbImageInfo(const unsigned char* data, int size, int& width, int& height);
// RGBA pixels, rows from the top; null on failure (StbFailureReason says why). Free with StbImageFree.
unsigned char* StbImageLoadRgba(const unsigned char* data, int size, int& width, int& height);
void StbImageFree(unsigned char* pixels);
const char* StbFailureReason();

}  // namespace Zundrel::Engine::Detail
