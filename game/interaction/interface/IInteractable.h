#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// Everything the player, an enemy, a cheat or a reaction can use in a level.
// Enabled is the interactable's own flag, not the component's enabled state.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    // Whether Interact is accepted; the selector does not select a disabled interactable.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    // Every condition to interact is met now; plays no feedback.
    virtual bool MetConditions() const = 0;
    // Raised when a response starts, after the disabling step.
    virtual Engine::Event<>& OnInteract() = 0;
    // Raised by Interact once the conditions are met, just before the response.
    virtual Engine::Event<>& OnInteractionBegin() = 0;
    // The guarded interaction: true when it happened.
    virtual Engine::Task<bool> Interact(Engine::CancellationToken cancellationToken) = 0;
    // The response alone: no enabled check, no conditions, no interaction-begin event.
    virtual Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken cancellationToken) = 0;
    // Stops an interaction in progress; called when the object is unselected.
    virtual void StopInteraction() = 0;
};

}  // namespace Zundrel::Game::Interaction
