#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Puzzles {

// One square of the target board; checking it marks it and tells the board.
class BoardSquare : public Engine::Component {
public:
    bool Checked = false;
    Engine::Event<> OnCheck;

    void Check() {
        Checked = true;
        OnCheck.Invoke();
    }
};

}  // namespace Zundrel::Game::Puzzles
