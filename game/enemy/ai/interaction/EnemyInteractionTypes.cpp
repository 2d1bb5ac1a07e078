/*
 * Binds the enemy's interaction classes to their scene names in the caller's registry.
 */
#include "game/enemy/ai/interaction/EnemyInteractionTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/ai/interaction/EnemyInteractableDetectors.h"
#include "game/enemy/ai/interaction/EnemyInteractor.h"

namespace Zundrel::Game::IA::Enemy::Interaction {

void RegisterEnemyInteractionTypes(Engine::TypeRegistry& registry) {
    // The detector declares an injected timeAdapter, so it needs the container's helper; the
    // classes below declare no injections and use the plain call.
    Engine::RegisterInjectableComponent<EnemyInteractableDetector>(registry, "EnemyInteractableDetector");
    registry.RegisterComponent<EnemyInteractableDoorCloseDetector>("EnemyInteractableDoorCloseDetector");
    registry.RegisterComponent<EnemyTakeWeaponInteractableDetector>("EnemyTakeWeaponInteractableDetector");
    registry.RegisterComponent<EnemyTakeWeaponTrigger>("EnemyTakeWeaponTrigger");
    registry.RegisterComponent<Abilities::EnemyInteractor>("EnemyInteractor");
}

}  // namespace Zundrel::Game::IA::Enemy::Interaction
