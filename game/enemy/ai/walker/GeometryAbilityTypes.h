#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// The ladder climb, the crouch, the teleport links, the wanderer and the footsteps, by their scene names.
void RegisterGeometryAbilityTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Abilities
