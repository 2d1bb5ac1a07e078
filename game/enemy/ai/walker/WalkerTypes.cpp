/*
 * Registers five component types of the enemy walkers under their class names. The two navigation
 * types go through the container's helper for injectable components, and the other three go
 * straight into the registry.
 */
#include "game/enemy/ai/walker/WalkerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/ai/walker/AggresivePigNavigation.h"
#include "game/enemy/ai/walker/EnemyPoseTracer.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Each string repeats its class name letter for letter, so renaming a class here leaves the
// registered name as it was until the string changes too.
void RegisterEnemyWalkerTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnemyWalkerNavigation>(registry, "EnemyWalkerNavigation");
    Engine::RegisterInjectableComponent<AggresivePigNavigation>(registry, "AggresivePigNavigation");
    registry.RegisterComponent<PathCalculatorAbilityNavigation>("PathCalculatorAbilityNavigation");
    registry.RegisterComponent<EnemyWalkerProvider>("EnemyWalkerProvider");
    registry.RegisterComponent<EnemyPoseTracer>("EnemyPoseTracer");
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
