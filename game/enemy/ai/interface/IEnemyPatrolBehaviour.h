#pragma once

#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// An enemy's patrol, as reaction components hear it.
class IEnemyPatrolBehaviour : public virtual IEnemyBehaviour {
public:
    // Raised with the distance in metres from a heard noise to the enemy.
    virtual Engine::Event<float>& OnPatrolHearNoise() = 0;
    virtual Engine::Event<>& OnBeginPatrol() = 0;
    // An arrival at which the enemy starts its idle wait.
    virtual Engine::Event<>& OnReachPatrolWaypoint() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
