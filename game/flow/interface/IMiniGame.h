#pragma once

#include "engine/events/Event.h"
#include "game/flow/interface/IGame.h"

namespace Zundrel::Game {

// A challenge inside a level, played through PlayGameSequence (true when won). The item in the player's
// hand is put aside while it runs.
class IMiniGame : public virtual IGame {
public:
    // Raised when the item in the hand is put aside; add and remove handlers here.
    virtual Engine::Event<>& OnSaveObjectInHand() = 0;
};

}  // namespace Zundrel::Game
