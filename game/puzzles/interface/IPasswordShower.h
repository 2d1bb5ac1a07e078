#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// A clue display that shows a numeric level code, whole or one position at a time.
class IPasswordShower {
public:
    virtual ~IPasswordShower() = default;

    virtual void ShowPassword(const std::string& code) = 0;
    // When digit is the character at position nDigit of the code, shows that position and answers true.
    virtual bool ShowDigitIfMatch(const std::string& code, char digit, int nDigit) = 0;
    // Shows nothing.
    virtual void Reset() = 0;
    // Raised with the digit and its position just before one matching position is shown.
    virtual Engine::Event<int, int>& OnShowingDigit() = 0;
};

}  // namespace Zundrel::Game::Interaction
