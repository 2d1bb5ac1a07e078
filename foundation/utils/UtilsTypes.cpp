/*
 * Makes the sprite provider known to the type registry under a fixed name.
 */
#include "foundation/utils/UtilsTypes.h"

#include "foundation/utils/SpriteProvider.h"

namespace Zundrel::Utils {

void RegisterFoundationUtilsTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Game::Data::Sprites::SpriteProvider>("SpriteProvider");
}

}  // namespace Zundrel::Utils
