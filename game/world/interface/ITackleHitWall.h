#pragma once

#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Environment {

// A charging enemy's reaction to its charge meeting a wall, the player or another target.
class ITackleHitWall {
public:
    virtual ~ITackleHitWall() = default;
    virtual bool Hitted() const = 0;
    virtual Engine::Task<> HitWall() = 0;
    virtual Engine::Event<>& OnHittedWall() = 0;
};

}  // namespace Zundrel::Game::Environment
