#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy {

// The enemy's gun, its drop and take, their animation-event bridges and reactions.
void RegisterEnemyWeaponTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy
