#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The patrol, its path providers and the chase, by the names scene files give them.
void RegisterPatrolAndChaseTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
