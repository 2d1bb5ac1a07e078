#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ISpriteProvider.h"

namespace Zundrel::Game::Data::Sprites {

// A sprite under a name, as the editor lists them.
struct SpriteData {
    std::string spriteName;
    Engine::AssetRef<Engine::Sprite> sprite;

    const std::string& SpriteName() const { return spriteName; }
    const Engine::AssetRef<Engine::Sprite>& Sprite() const { return sprite; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spriteName", &SpriteData::spriteName);
        f.Field("sprite", &SpriteData::sprite);
    }
};

// Serves editor-listed sprites by name (the route medals of the menus), bound app-wide from its template.
class SpriteProvider final : public Engine::Component, public ISpriteProvider {
public:
    // The first entry of that exact name; defaultSprite when none has it.
    Engine::AssetRef<Engine::Sprite> GetSprite(std::string_view spriteName) const override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sprites", &SpriteProvider::sprites);
        f.Field("defaultSprite", &SpriteProvider::defaultSprite);
    }

    std::vector<SpriteData> sprites;                 // editor-set
    Engine::AssetRef<Engine::Sprite> defaultSprite;  // editor-set
};

}  // namespace Zundrel::Game::Data::Sprites
