#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// An enemy's reaction to a trap laid by the player.
class ITrappable {
public:
    virtual ~ITrappable() = default;
    // Raised with the seconds the enemy stays disabled.
    virtual Engine::Event<float>& OnBeTrapped() = 0;
    virtual Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
