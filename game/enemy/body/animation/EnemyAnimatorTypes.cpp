/*
 * Makes the enemy animator components known to the engine's type registry, each under a string
 * equal to its class name.
 */
#include "game/enemy/body/animation/EnemyAnimatorTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/body/animation/EnemyAnimatorHelpers.h"
#include "game/enemy/body/animation/MinionsAnimatorAbility.h"
#include "game/enemy/body/animation/ShootPlayerManager.h"
#include "game/enemy/body/animation/VrnAnimator.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

void RegisterEnemyAnimatorTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnemyAnimatorAbility>(registry, "EnemyAnimatorAbility");
    // EnemyAnimatorProvider declares fields but no injections, so it takes the plain registration.
    // A component with a DeclareInjections, such as DisabledValueAnimatorManager with its player,
    // goes through RegisterInjectableComponent instead.
    registry.RegisterComponent<EnemyAnimatorProvider>("EnemyAnimatorProvider");
    Engine::RegisterInjectableComponent<DisabledValueAnimatorManager>(registry,
                                                                      "DisabledValueAnimatorManager");
    Engine::RegisterInjectableComponent<Minions::MinionsAnimatorAbility>(registry, "MinionsAnimatorAbility");
    Engine::RegisterInjectableComponent<Vorn::Game::IA::Enemy::Abilities::Minions::VrnAnimator>(
        registry, "VrnAnimator");
    Engine::RegisterInjectableComponent<ShootPlayerManager>(registry, "ShootPlayerManager");
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
