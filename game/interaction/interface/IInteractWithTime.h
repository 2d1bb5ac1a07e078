#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// An interaction that takes time to complete, whose duration can be changed while it runs.
class IInteractWithTime {
public:
    virtual ~IInteractWithTime() = default;

    virtual float HoldTimeModifier() const = 0;
    virtual float StartTime() const = 0;
    virtual Engine::Event<>& OnBeginInteraction() = 0;
    virtual Engine::Event<>& OnInterruptedInteraction() = 0;
    virtual Engine::Event<>& OnFinishedInteraction() = 0;
    // Back to its state before the first interaction.
    virtual void OnReset() = 0;
    virtual void ModifyInteractionTime(float modifier) = 0;
};

}  // namespace Zundrel::Game::Interaction
