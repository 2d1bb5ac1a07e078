#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {
class Sprite;  // engine/ui/UiAssets.h
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Data::Sprites {

// Sprites by name, such as the route-medal icons of the menus.
class ISpriteProvider {
public:
    virtual ~ISpriteProvider() = default;

    // The sprite registered under the name (exact, case-sensitive), else the provider's default sprite.
    virtual Engine::AssetRef<Engine::Sprite> GetSprite(std::string_view spriteName) const = 0;
};

}  // namespace Zundrel::Game::Data::Sprites
