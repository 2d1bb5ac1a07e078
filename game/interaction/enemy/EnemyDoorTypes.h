#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy::Interaction {

// The doors and interactables enemies operate, their doorway triggers and stand-at markers.
void RegisterEnemyDoorTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Interaction
