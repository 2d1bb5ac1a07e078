#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Game::Interaction {

// A reaction to a hit below the needed count of a several-hits interactable; awaited one after another.
class IHitInteractableConsequence {
public:
    virtual ~IHitInteractableConsequence() = default;

    virtual Engine::Task<> OnHitInteractable(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::Interaction
