#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::IA::Enemy {

// Marks an enemy whose sight the chase music listens to; it has no fields and does nothing itself.
class PlayChaseMusicAbility : public Engine::Component {};

}  // namespace Zundrel::Game::IA::Enemy
