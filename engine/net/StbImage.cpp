// Only the PNG and JPEG decoders are compiled; every symbol stays local to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

#include "engine/net/StbImage.h"

namespace Zundrel::Engine::Detail {

bool StbImageInfo(const unsigned char* data, int size, int& width, int& height) {
    // stb reports the file's channel count here; the count is not passed on.
    int channels = 0;
    return stbi_info_from_memory(data, size, &width, &height, &channels) != 0;
}

unsigned char* StbImageLoadRgba(const unsigned char* data, int size, int& width, int& height) {
    int channels = 0;
    // The final 4 makes stb expand the pixels to four channels whatever the file holds, so a 10x10
    // JPEG gives 400 bytes.
    return stbi_load_from_memory(data, size, &width, &height, &channels, 4);
}

void StbImageFree(unsigned char* pixels) {
    // The pixels come from stb's allocator and go back to it; null is accepted.
    stbi_image_free(pixels);
}

const char* StbFailureReason() {
    // The reason is null until a decode has failed, hence the fallback text.
    const char* reason = stbi_failure_reason();
    return reason != nullptr ? reason : "unknown error";
}

}  // namespace Zundrel::Engine::Detail
