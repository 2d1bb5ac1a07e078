#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Game::Interaction {

// A reaction to an interaction; all of them on an interactable's object run together and are awaited.
class IOnInteract {
public:
    virtual ~IOnInteract() = default;

    virtual Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::Interaction
