/*
 * Binds four component classes to the names written here.
 */
#include "game/interaction/items/appear/AppearItemTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/items/appear/AppearItemSources.h"
#include "game/interaction/items/appear/FallObjectTriggers.h"

namespace Zundrel::Game::Interaction {

void RegisterAppearItemTypes(Engine::TypeRegistry& registry) {
    // GetItem works through itemsFacade and ctProvider, which start as null, so this type needs
    // the injecting registration; the other three declare no injections.
    Engine::RegisterInjectableComponent<AppearItemAssetSource>(registry, "AppearItemAssetSource");
    registry.RegisterComponent<AppearItemSceneSource>("AppearItemSceneSource");
    registry.RegisterComponent<FallObjectTrigger>("FallObjectTrigger");
    registry.RegisterComponent<FallObjectSameObjectTrigger>("FallObjectSameObjectTrigger");
}

}  // namespace Zundrel::Game::Interaction
