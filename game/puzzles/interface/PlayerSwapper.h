#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Puzzles {

// Which of the two playable characters (0 or 1) is controlled, and the announcement of every change. Its
// area gives the behaviour of the setter and of Swap.
class PlayerSwapper : public Engine::Component {
public:
    int currentPlayerID = 1;
    // Raised with the new character id.
    Engine::Event<int> OnSwapPlayer;

    // Takes 0 or 1 (other values are ignored) and announces it.
    void SetCurrentPlayerID(int value) {
        if (value != 0 && value != 1) {
            return;
        }
        currentPlayerID = value;
        OnSwapPlayer.Invoke(value);
    }
};

}  // namespace Zundrel::Game::Puzzles
