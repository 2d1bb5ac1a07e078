// stb_image_write's implementation is compiled here with its own warnings off (see CMakeLists.txt).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <vector>

#include "tests/engine/net/TestImages.h"

namespace Zundrel::Engine::Testing {

namespace {

// The texture's rows from the top, as image files store them.
std::vector<unsigned char> TopDownRgba(const Texture2D& texture) {
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4);
    // Row 0 of a texture is its bottom row, so the loop runs downwards: a height of 2 emits row 1,
    // then row 0.
    for (int y = texture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < texture.width(); ++x) {
            const Color32 c = texture.GetPixel(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return bytes;
}

// The stb writers may deliver a file in several pieces, so each call appends. The context is the
// std::string whose address the encoder passed.
void AppendTo(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

// Rows are packed without padding, so the stride is width * 4 bytes.
std::string EncodePng(const Texture2D& texture) {
    const std::vector<unsigned char> pixels = TopDownRgba(texture);
    std::string out;
    stbi_write_png_to_func(&AppendTo, &out, texture.width(), texture.height(), 4, pixels.data(),
                           texture.width() * 4);
    return out;
}

// The writer takes the four-channel pixels but ignores alpha, which JPEG cannot store.
std::string EncodeJpeg(const Texture2D& texture, int quality) {
    const std::vector<unsigned char> pixels = TopDownRgba(texture);
    std::string out;
    stbi_write_jpg_to_func(&AppendTo, &out, texture.width(), texture.height(), 4, pixels.data(), quality);
    return out;
}

}  // namespace Zundrel::Engine::Testing
