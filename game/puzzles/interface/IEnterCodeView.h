#pragma once

#include <string>

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Game::Puzzles {

// The screen of digit wheels a code lock opens; every turn offers the wheels' code.
class IEnterCodeView : public virtual Views::IGameView {
public:
    virtual Engine::Event<const std::string&>& CodeEntered() = 0;
    virtual Engine::Event<>& CancelEnterCode() = 0;
};

}  // namespace Zundrel::Game::Puzzles
