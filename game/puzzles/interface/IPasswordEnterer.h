#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// A code entry whose results the level reacts to. A digit raises right or wrong, then entered; the
// whole code comes after its last digit's events.
class IPasswordEnterer {
public:
    virtual ~IPasswordEnterer() = default;

    virtual Engine::Event<>& OnPasswordEntered() = 0;
    virtual Engine::Event<>& OnDigitEnteredRight() = 0;
    virtual Engine::Event<>& OnDigitEnteredWrong() = 0;
    virtual Engine::Event<>& OnDigitEntered() = 0;
};

}  // namespace Zundrel::Game::Interaction
