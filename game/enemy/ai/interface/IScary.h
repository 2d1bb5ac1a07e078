#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// A character that takes fright; a second fright does not start while one plays.
class IScary {
public:
    virtual ~IScary() = default;
    virtual Engine::Task<> GetScared(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
