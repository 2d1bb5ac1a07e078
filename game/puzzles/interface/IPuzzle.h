#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Puzzles {

// One starting-room set-up: the state it puts the room in and where and how the player wakes up in it.
class IPuzzle {
public:
    virtual ~IPuzzle() = default;

    // Where the player is spawned; null when the set-up names no place.
    virtual Engine::Transform* PlayerPuzzleTransform() const = 0;
    virtual bool BeginStandingUp() const = 0;
    virtual bool PlayerIsVisible() const = 0;
    // Raised by SetPuzzleShown, when the level announces the set-up.
    virtual Engine::Event<>& OnPuzzleShown() = 0;
    virtual void ShowPuzzle() = 0;
    // Switches the set-up's own objects off; nothing else is undone.
    virtual void HidePuzzle() = 0;
    virtual void SetPuzzleShown() = 0;
};

}  // namespace Zundrel::Game::Puzzles
