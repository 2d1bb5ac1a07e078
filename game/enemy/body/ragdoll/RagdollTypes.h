#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy {

// The ragdolls, their bones and the get-up helpers, by the names scene files give them.
void RegisterRagdollTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy
