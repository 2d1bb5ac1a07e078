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
};

}  // namespace Zundrel::Game::Puzzles
