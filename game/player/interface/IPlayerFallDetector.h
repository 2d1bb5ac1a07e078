#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Player {

// Reports a deadly fall: a landing after too long in the air.
class IPlayerFallDetector {
public:
    virtual ~IPlayerFallDetector() = default;

    virtual Engine::Event<>& OnFall() = 0;
    // Clears the time in the air and arms the detector.
    virtual void Initialize() = 0;
};

}  // namespace Zundrel::Game::Player
