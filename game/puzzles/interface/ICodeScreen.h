#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// The small screen of a physical keypad: keys type onto it, clear it and press enter.
class ICodeScreen {
public:
    virtual ~ICodeScreen() = default;

    // Raised on enter with what was typed.
    virtual Engine::Event<const std::string&>& OnEnteredCode() = 0;
    virtual void AddCaracter(const std::string& number) = 0;
    virtual void PressClear() = 0;
    virtual void PressEnterCode() = 0;
    virtual void UpdateScreen() = 0;
};

}  // namespace Zundrel::Game::Interaction
