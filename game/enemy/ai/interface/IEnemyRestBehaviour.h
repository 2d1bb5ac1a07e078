#pragma once

#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// A rest (asleep, awake at a spot, or busy), as the sound and object reactions hear it.
class IEnemyRestBehaviour : public virtual IEnemyBehaviour {
public:
    virtual Engine::Event<>& OnStartResting() = 0;
    virtual Engine::Event<>& OnStopResting() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
