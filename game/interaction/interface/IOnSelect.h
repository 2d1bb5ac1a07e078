#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Game::Interaction {

// A reaction to selection; started with the app-wide token and never awaited.
class IOnSelect {
public:
    virtual ~IOnSelect() = default;

    virtual Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::Interaction
