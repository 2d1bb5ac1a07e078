#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// One object of the level that holds one character of a code.
class IPasswordDigitStorer {
public:
    virtual ~IPasswordDigitStorer() = default;

    virtual char CurrentDigitValue() const = 0;
    // Raises OnDigitEntered, then stores the character.
    virtual void SetCurrentDigitValue(char value) = 0;
    virtual Engine::Event<>& OnDigitEntered() = 0;
};

}  // namespace Zundrel::Game::Interaction
