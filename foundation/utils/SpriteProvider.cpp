/*
 * Finds a sprite by comparing names in list order, case included, and falls back to the default
 * sprite.
 */
#include "foundation/utils/SpriteProvider.h"

namespace Zundrel::Game::Data::Sprites {

Engine::AssetRef<Engine::Sprite> SpriteProvider::GetSprite(std::string_view spriteName) const {
    for (const SpriteData& entry : sprites) {
        if (entry.spriteName == spriteName) {
            return entry.sprite;
        }
    }
    return defaultSprite;
}

}  // namespace Zundrel::Game::Data::Sprites
