#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Environment {

// A numbered target that announces its number when checked.
class IChecker {
public:
    virtual ~IChecker() = default;
    virtual Engine::Event<int>& OnCheck() = 0;
    // Raises OnCheck with the checker's number.
    virtual void Check() = 0;
};

}  // namespace Zundrel::Game::Environment
