#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Score {

// The points of a timed challenge; listeners hear every new total.
// Header-only, because puzzles, world props and reactions of other areas hold and change it.
class GameScore : public Engine::Component {
public:
    // Raised with the new total after every change.
    Engine::Event<int> OnUpdateScore;

    int Score() const { return score; }
    void AddScore(int addValue) {
        score += addValue;
        OnUpdateScore.Invoke(score);
    }
    void ResetScore() {
        score = 0;
        OnUpdateScore.Invoke(0);
    }

    int score = 0;
};

}  // namespace Zundrel::Game::Score
