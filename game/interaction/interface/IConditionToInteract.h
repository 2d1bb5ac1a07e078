#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// One refusal effect of a condition to interact (a message, a shake, a sound...).
class IConditionToInteractEffect {
public:
    virtual ~IConditionToInteractEffect() = default;

    virtual Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) = 0;
};

// A condition an interactable asks before it responds; an unmet one plays its refusal feedback.
class IConditionToInteract {
public:
    virtual ~IConditionToInteract() = default;

    virtual bool IsMet() = 0;
    virtual Engine::Event<>& OnConditionMet() = 0;
    // Plays the refusal feedback; ends when it has played.
    virtual Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) = 0;
    virtual const std::vector<IConditionToInteractEffect*>& effects() const = 0;
};

}  // namespace Zundrel::Game::Interaction
