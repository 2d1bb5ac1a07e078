/*
 * Maps CPU textures to GL names, so that drawing code can ask for a name each time it binds. Get
 * creates an entry on first sight and uploads again into the same name when the version moves on,
 * so a name stays valid until Forget or Clear deletes it. The white texture lives outside the map,
 * is made when first needed and goes with Clear.
 */
#include "engine/render/TextureCache.h"

#include <vector>

#include "engine/net/Texture2D.h"

namespace Zundrel::Engine {

namespace {

// Copies pixel by pixel into one tightly packed block, the layout glTexImage2D reads, and leaves
// `id` bound to GL_TEXTURE_2D.
void Upload(GLuint id, const Texture2D& texture) {
    std::vector<Color32> pixels(static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()));
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            pixels[static_cast<size_t>(y) * static_cast<size_t>(texture.width()) + static_cast<size_t>(x)] =
                texture.GetPixel(x, y);
        }
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 is the bottom row on both sides, so no flip.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (texture.mipmaps()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps, and without them the texture would be
        // incomplete and not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

}  // namespace

// Deletes GL names, so the context must still be current when the cache is destroyed.
TextureCache::~TextureCache() {
    Clear();
}

GLuint TextureCache::White() {
    if (white_ == 0) {
        glGenTextures(1, &white_);
        Upload(white_, Texture2D(1, 1, Color32{255, 255, 255, 255}));
    }
    return white_;
}

GLuint TextureCache::Get(const Texture2D* texture) {
    if (texture == nullptr || texture->width() == 0 || texture->height() == 0) {
        return White();
    }
    auto [it, added] = entries_.try_emplace(texture);
    Entry& entry = it->second;
    if (added) {
        glGenTextures(1, &entry.id);
    }
    // `added` is tested as well because a new entry's version of 0 could equal the texture's own.
    if (added || entry.version != texture->version()) {
        Upload(entry.id, *texture);
        entry.version = texture->version();
    }
    return entry.id;
}

void TextureCache::Forget(const Texture2D* texture) {
    auto it = entries_.find(texture);
    if (it != entries_.end()) {
        glDeleteTextures(1, &it->second.id);
        entries_.erase(it);
    }
}

void TextureCache::Clear() {
    for (auto& [texture, entry] : entries_) {
        glDeleteTextures(1, &entry.id);
    }
    entries_.clear();
    if (white_ != 0) {
        glDeleteTextures(1, &white_);
        // Back to 0 so that White makes a new one if the cache is used again.
        white_ = 0;
    }
}

}  // namespace Zundrel::Engine
