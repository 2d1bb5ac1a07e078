#pragma once

#include "game/flow/interface/IGame.h"

namespace Zundrel::Game::Tutorial {

// The tutorial of the game scene: its sequence ends true when the tutorial's end event was achieved and
// false when it was quit.
class ITutorial : public virtual IGame {
public:
    // Raises the tutorial's cancel event, which ends PlayGameSequence with false.
    virtual void QuitTutorial() = 0;
};

}  // namespace Zundrel::Game::Tutorial
