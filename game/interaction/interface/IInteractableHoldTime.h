#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

class IInteractable;

// The hold-to-interact kind, as the hold reactions of other areas listen to it.
class IInteractableHoldTime {
public:
    virtual ~IInteractableHoldTime() = default;

    // Raised by every StopInteraction, also when no hold was running.
    virtual Engine::Event<>& OnCancelHoldInteraction() = 0;
    // Seconds from an empty to a full fill.
    virtual float HoldingTime() const = 0;
    // The same component as an interactable (its interaction-begin event).
    virtual IInteractable& AsInteractable() = 0;
};

}  // namespace Zundrel::Game::Interaction
