/*
 * Makes the components of this folder known to the type registry under their names, so this
 * function must run before the registry is asked for any of them. Types that declare injected
 * pointers themselves go through RegisterInjectableComponent, the others through
 * RegisterComponent.
 */
#include "game/puzzles/setups/SetupTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/puzzles/setups/InteractableSerialSetManager.h"
#include "game/puzzles/setups/LevelSelectors.h"
#include "game/puzzles/setups/RailCartReactions.h"

namespace Zundrel::Game::Puzzles {

void RegisterRailCartAndSerialSetTypes(Engine::TypeRegistry& registry) {
    // Each name is a separate literal that matches its class letter for letter, odd spellings
    // included; renaming a class does not change it.
    Engine::RegisterInjectableComponent<InitRailCartOnAchieveCheckableEvent>(
        registry, "InitRailCartOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<StopRailCartOnTriggerEnter>(registry, "StopRailCartOnTriggerEnter");
    Engine::RegisterInjectableComponent<InteractableSerialSetManager>(registry,
                                                                      "InteractableSerialSetManager");
    registry.RegisterComponent<CallToRestorerOnEnemyTriggerEnter>("CallToRestorerOnEnemyTriggerEnter");
    registry.RegisterComponent<GetRandomInteractableFromList>("GetRandomInteractableFromList");
    registry.RegisterComponent<CardReaderLockerSelector>("CardReaderLockerSelector");
    registry.RegisterComponent<MoveItemToThisTransfom>("MoveItemToThisTransfom");
    Engine::RegisterInjectableComponent<VornReadLetterPuzleSelector>(registry, "VornReadLetterPuzleSelector");
}

}  // namespace Zundrel::Game::Puzzles
