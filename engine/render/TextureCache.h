#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace Zundrel::Engine {

class Texture2D;

// The GL copies of the CPU textures drawn: uploaded on first use and again when the texture's version
// changes (Texture2D::Apply). Keyed by address: a caller that frees a texture calls Forget first, or
// calls Clear when everything a scene held goes. Needs a current context.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture's GL name, uploading it if needed; a 1x1 white texture for null or an empty texture.
    GLuint Get(const Texture2D* texture);
    void Forget(const Texture2D* texture);
    void Clear();

private:
    struct Entry {
        GLuint id = 0;
        uint32_t version = 0;
    };
    GLuint White();
    std::unordered_map<const Texture2D*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace Zundrel::Engine
