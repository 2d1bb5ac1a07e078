/*
 * Registers five enemy and character components with the given registry, each under a fixed string
 * name.
 */
#include "game/enemy/ai/walker/GeometryAbilityTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/ai/walker/ClimbAbility.h"
#include "game/enemy/ai/walker/CrouchAbility.h"
#include "game/enemy/ai/walker/GroundDetector.h"
#include "game/enemy/ai/walker/RandomWander.h"
#include "game/enemy/ai/walker/TeleportAbility.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

void RegisterGeometryAbilityTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<ClimbAbility>(registry, "ClimbAbility");
    // Registered directly, unlike the other four: CrouchAbility declares no injections and finds
    // its animator and walker with GetComponent in Awake.
    registry.RegisterComponent<CrouchAbility>("CrouchAbility");
    Engine::RegisterInjectableComponent<TeleportAbility>(registry, "TeleportAbility");
    Engine::RegisterInjectableComponent<RandomWander>(registry, "RandomWander");
    Engine::RegisterInjectableComponent<Character::GroundDetector>(registry, "GroundDetector");
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
