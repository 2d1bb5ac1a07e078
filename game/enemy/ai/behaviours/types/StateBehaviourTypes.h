#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The check, search, rest and drugged behaviours, by the names scene files give them.
void RegisterStateBehaviourTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
