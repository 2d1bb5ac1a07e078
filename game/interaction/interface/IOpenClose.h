#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// A door, a drawer or a double door: opened and closed by interactions, by reactions and by the game loop.
class IOpenClose {
public:
    virtual ~IOpenClose() = default;

    // The target state: it changes when a motion starts, not when it ends.
    virtual bool IsOpen() const = 0;
    // The poses, local Euler angles and local positions of the moving part.
    virtual void SetRotationOpen(Engine::Vector3 value) = 0;
    virtual void SetRotationClosed(Engine::Vector3 value) = 0;
    virtual void SetPositionOpen(Engine::Vector3 value) = 0;
    virtual void SetPositionClosed(Engine::Vector3 value) = 0;
    // Raised when an interaction's motion starts and when it ends, in either direction.
    virtual Engine::Event<>& OnStartInteraction() = 0;
    virtual Engine::Event<>& OnEndInteraction() = 0;
    // Raised when an interaction's motion ends with the door open, or closed, and by the snapping forms
    // of SetOpen and SetClosed.
    virtual Engine::Event<>& OnOpen() = 0;
    virtual Engine::Event<>& OnClose() = 0;
    // With updateMotion and no animation it snaps closed at once; with doAnimation it plays the close.
    // Always ends with IsOpen false.
    virtual Engine::Task<> SetClosed(bool updateMotion, bool doAnimation) = 0;
    // The mirror of SetClosed; always ends with IsOpen true.
    virtual Engine::Task<> SetOpen(bool updateMotion, bool doAnimation) = 0;
};

}  // namespace Zundrel::Game::Interaction
