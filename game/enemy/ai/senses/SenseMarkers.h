#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Marks an enemy's eyes object; the catchers take the first one among the enemy's children when their own
// eyes reference is empty.
class EnemyEyesReference : public Engine::Component {};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
