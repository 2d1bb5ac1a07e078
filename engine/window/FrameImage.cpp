// stb's PNG reader and writer; every symbol of theirs stays local to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/window/FrameImage.h"

#include <cstring>

namespace Zundrel::Engine {

Status WritePng(const FrameImage& image, const std::string& path) {
    // stb gets a bare pointer and cannot check its length, so a short buffer would be read past
    // its end. A 2x2 picture must hold exactly 12 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3) {
        return Failure{"'" + path + "': no picture to write"};
    }
    // Three channels, and a stride of width * 3 because the rows are packed without padding. stb
    // returns 0 on failure.
    if (stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3) == 0) {
        return Failure{"cannot write the PNG file '" + path + "'"};
    }
    return {};
}

Result<FrameImage> ReadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 makes stb convert to RGB whatever the file holds; channels receives the file's
    // own count and is not used.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        return Failure{"cannot read the PNG file '" + path +
                       "': " + (reason != nullptr ? reason : "unknown error")};
    }
    FrameImage image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // The pixels belong to stb, so they are copied into the image before being released with stb's
    // own call.
    std::memcpy(image.rgb.data(), pixels, image.rgb.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace Zundrel::Engine
