/*
 * Enters the three concrete collectables, the provider and the factory into the type registry. The
 * Collectable base is left out, as its protected constructor keeps it from being created alone;
 * the three inherit its fields and injections.
 */
#include "game/interaction/collectables/CollectableTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/collectables/Collectable.h"
#include "game/interaction/collectables/CollectablesFactory.h"

namespace Zundrel::Game::Interaction::Collectables {

void RegisterCollectableTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<CollectableExp>(registry, "CollectableExp");
    Engine::RegisterInjectableComponent<CollectablePrize>(registry, "CollectablePrize");
    Engine::RegisterInjectableComponent<CollectablePuzzle>(registry, "CollectablePuzzle");
    // Plain form, because the provider declares fields but no injections.
    registry.RegisterComponent<CollectablesProvider>("CollectablesProvider");
    Engine::RegisterInjectableComponent<CollectablesFactory>(registry, "CollectablesFactory");
}

}  // namespace Zundrel::Game::Interaction::Collectables
