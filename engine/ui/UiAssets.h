#pragma once

#include <map>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// A picture for UI images: a region of a texture file in data/.
class Sprite : public Asset {
public:
    std::string name;
    std::string texture;         // image file relative to the data folder
    Vector4 region{0, 0, 0, 0};  // x, y, width, height in texture pixels; zero size: the whole texture
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top pixels kept unscaled by sliced images
    float pixelsPerUnit = 100.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &Sprite::name);
        f.Field("texture", &Sprite::texture);
        f.Field("region", &Sprite::region);
        f.Field("border", &Sprite::border);
        f.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    }
};

// A typeface for UI texts.
class Font : public Asset {
public:
    std::string name;
    std::string file;  // font file relative to the data folder

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &Font::name);
        f.Field("file", &Font::file);
    }
};

// Sprites and fonts that images and texts may name instead of referencing the asset file
// (world.Set<UiAssetLibrary>(&library)). Filled by whoever loads the game's UI assets.
struct UiAssetLibrary {
    std::map<std::string, AssetRef<Sprite>, std::less<>> sprites;
    std::map<std::string, AssetRef<Font>, std::less<>> fonts;
};

}  // namespace Zundrel::Engine
