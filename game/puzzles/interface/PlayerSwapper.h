#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Puzzles {

// Which of the two playable characters (0 or 1) is controlled, and the announcement of every change.
class PlayerSwapper : public Engine::Component {
public:
    int currentPlayerID = 1;
    // Raised with the new character id.
    Engine::Event<int> OnSwapPlayer;

    int CurrentPlayerID() const { return currentPlayerID; }
    // Takes 0 or 1 and announces it, also when it is the current one; other values change nothing.
    void SetCurrentPlayerID(int value) {
        if (value != 0 && value != 1) {
            return;
        }
        currentPlayerID = value;
        OnSwapPlayer.Invoke(value);
    }
    // To the other character: 0 from 1, 1 from anything else.
    void Swap() {
        currentPlayerID = currentPlayerID == 1 ? 0 : 1;
        OnSwapPlayer.Invoke(currentPlayerID);
    }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("currentPlayerID", &PlayerSwapper::currentPlayerID);
    }
};

}  // namespace Zundrel::Game::Puzzles
