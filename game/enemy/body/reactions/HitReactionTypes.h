#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy {

// The hitter, its death manager and the enemy's reactions to traps, electricity, projectiles, thrown items,
// explosions, walls and sleep, by the names scene files give them.
void RegisterHitReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy
