#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy {

// The enemy's life, disable and cure, and its attacks on the player, by the names scene files give them.
void RegisterEnemyLifeAndAttackTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy
