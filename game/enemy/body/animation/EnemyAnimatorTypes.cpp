#include "game/enemy/body/animation/EnemyAnimatorTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/body/animation/EnemyAnimatorHelpers.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

void RegisterEnemyAnimatorTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnemyAnimatorAbility>(registry, "EnemyAnimatorAbility");
    registry.RegisterComponent<EnemyAnimatorProvider>("EnemyAnimatorProvider");
    Engine::RegisterInjectableComponent<DisabledValueAnimatorManager>(registry,
                                                                      "DisabledValueAnimatorManager");
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
