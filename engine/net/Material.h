#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/net/Texture2D.h"

namespace Zundrel::Engine {

// What a renderer draws a surface with: a shader by name and its main texture. Materials are shared by
// every renderer that names them, so changing the main texture at run time changes all of them, as the
// game's texture swaps expect; the asset itself stays shared and read-only otherwise.
class Material : public Asset {
public:
    std::string name;
    std::string shader;  // the shader's name; empty: the material has none
    Color color;         // the main colour, white unless the file says otherwise

    const std::shared_ptr<const Texture2D>& mainTexture() const {
        return runtimeTextureSet_ ? runtimeTexture_ : mainTexture_;
    }
    // Replaces the main texture for the rest of the run (null: no texture).
    void SetMainTexture(std::shared_ptr<const Texture2D> texture) const {
        runtimeTexture_ = std::move(texture);
        runtimeTextureSet_ = true;
    }

    // Where the main texture starts on the surface, for scrolling surfaces; shared like the texture.
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void SetMainTextureOffset(Vector2 offset) const { mainTextureOffset_ = offset; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &Material::name);
        f.Field("shader", &Material::shader);
        f.Field("color", &Material::color);
        f.Field("mainTexture", &Material::mainTexture_);
    }

private:
    AssetRef<Texture2D> mainTexture_;                          // as the data file names it
    mutable std::shared_ptr<const Texture2D> runtimeTexture_;  // set while the game runs
    mutable bool runtimeTextureSet_ = false;
    mutable Vector2 mainTextureOffset_{0.0f, 0.0f};
};

}  // namespace Zundrel::Engine
