/*
 * Turns an in-memory PNG or JPEG into a texture, using stb for the decoding. The checks run from
 * cheap to costly: signature, byte count, the size given by the header, then the full decode. Each
 * failed check returns a Failure with its reason, and the pixels are flipped and copied only once
 * all have passed.
 */
#include "engine/net/ImageDecoder.h"

#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/StbImage.h"

namespace Zundrel::Engine {

namespace {

static_assert(sizeof(Color32) == 4, "pixels are copied from RGBA bytes");

bool StartsWith(std::span<const std::byte> bytes, std::span<const unsigned char> signature) {
    // The length is compared first, so memcmp never reads past the end of short or empty data.
    return bytes.size() >= signature.size() &&
           std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
}

bool IsPngOrJpeg(std::span<const std::byte> bytes) {
    static constexpr std::array<unsigned char, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::array<unsigned char, 3> kJpeg{0xFF, 0xD8, 0xFF};
    return StartsWith(bytes, kPng) || StartsWith(bytes, kJpeg);
}

}  // namespace

Result<Texture2D> DecodeImage(std::span<const std::byte> bytes) {
    if (!IsPngOrJpeg(bytes)) {
        return Failure{"the data is not a PNG or JPEG image"};
    }
    // stb takes the length as an int, so the cast below must not overflow.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        return Failure{"the image file is too large"};
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads the dimensions without decoding the pixels, so an oversized picture is turned away
    // before memory is taken for it.
    if (!Detail::StbImageInfo(data, size, width, height)) {
        return Failure{std::string("the image does not decode: ") + Detail::StbFailureReason()};
    }
    // The product is taken in long long because two large int sides could overflow. 4096 x 4096 is
    // exactly the pixel limit and passes that test; one more row does not.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxImagePixels ||
        width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
        return Failure{"the image is " + std::to_string(width) + "x" + std::to_string(height) +
                       " pixels, more than the " + std::to_string(kMaxImagePixels) + " allowed"};
    }
    // The custom deleter gives the buffer back to stb on every way out, including the failures
    // below.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> pixels(
        Detail::StbImageLoadRgba(data, size, width, height), &Detail::StbImageFree);
    if (pixels == nullptr) {
        return Failure{std::string("the image does not decode: ") + Detail::StbFailureReason()};
    }
    // The load writes width and height again, and the copy below is sized from them, so they are
    // tested once more.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxImagePixels) {
        return Failure{"the image changed size while decoding"};
    }
    // stb gives rows from the top; textures keep them from the bottom.
    std::vector<Color32> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Reads the rows in reverse: with a height of 3, y = 0 takes source row 2 and y = 2 takes
        // row 0.
        const unsigned char* source = pixels.get() + static_cast<size_t>(height - 1 - y) * rowBytes;
        std::memcpy(rows.data() + static_cast<size_t>(y) * static_cast<size_t>(width), source, rowBytes);
    }
    Texture2D texture(width, height);
    texture.SetPixels(std::move(rows));
    texture.Apply();
    return texture;
}

}  // namespace Zundrel::Engine
