#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Score {

// Watches a score and announces when it reaches its target.
class IGameScoreWinCondition {
public:
    virtual ~IGameScoreWinCondition() = default;

    // Add and remove handlers here.
    virtual Engine::Event<>& OnWin() = 0;
};

}  // namespace Zundrel::Game::Score
