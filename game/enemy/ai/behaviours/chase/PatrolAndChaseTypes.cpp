/*
 * Makes the patrol, chase and path provider classes known to the engine's type registry, each
 * under a name equal to its class name.
 */
#include "game/enemy/ai/behaviours/chase/PatrolAndChaseTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerShooterBehaviour.h"
#include "game/enemy/ai/behaviours/patrol/EnemyPatrolBehaviour.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void RegisterPatrolAndChaseTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnemyFollowPlayerBehaviour>(registry, "EnemyFollowPlayerBehaviour");
    Engine::RegisterInjectableComponent<EnemyFollowPlayerShooterBehaviour>(
        registry, "EnemyFollowPlayerShooterBehaviour");
    Engine::RegisterInjectableComponent<EnemyPatrolBehaviour>(registry, "EnemyPatrolBehaviour");
    Engine::RegisterInjectableComponent<EnemyPatrolPathBehaviour>(registry, "EnemyPatrolPathBehaviour");
    // The two path providers go through the registry's plain component registration, not the
    // injectable one used for the behaviours above, so a name and a type are enough here.
    registry.RegisterComponent<WayPointsPathProvider>("WayPointsPathProvider");
    registry.RegisterComponent<CycleWayPointsPathProvider>("CycleWayPointsPathProvider");
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
