/*
 * Ties the state behaviours to the fixed strings under which the registry knows them.
 */
#include "game/enemy/ai/behaviours/types/StateBehaviourTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/ai/behaviours/check/EnemyGoToCheckLocationBehaviour.h"
#include "game/enemy/ai/behaviours/drugged/EnemyInDrugsBehaviour.h"
#include "game/enemy/ai/behaviours/rest/EnemyRestBehaviour.h"
#include "game/enemy/ai/behaviours/search/EnemyLookForPlayerBehaviour.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void RegisterStateBehaviourTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnemyGoToCheckLocationBehaviour>(registry,
                                                                         "EnemyGoToCheckLocationBehaviour");
    Engine::RegisterInjectableComponent<EnemyAggressiveGoToCheckLocationBehaviour>(
        registry, "EnemyAggressiveGoToCheckLocationBehaviour");
    // This type declares zonesDataProvider as an injection, hence the injectable form. The search
    // needs that pointer: while it is null, no destination is chosen.
    Engine::RegisterInjectableComponent<EnemyLookForPlayerBehaviour>(registry, "EnemyLookForPlayerBehaviour");
    registry.RegisterComponent<EnemyRestBehaviour>("EnemyRestBehaviour");
    registry.RegisterComponent<EnemyRestOpenEyesBehaviour>("EnemyRestOpenEyesBehaviour");
    // The string has to match the scene files letter for letter, so a rename of the class must
    // leave it alone unless the scenes change too.
    registry.RegisterComponent<EnemyRestDoingStuffBehabiour>("EnemyRestDoingStuffBehabiour");
    Engine::RegisterInjectableComponent<EnemyInDrugsBehaviour>(registry, "EnemyInDrugsBehaviour");
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
