#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::Environment {

// Timer-driven movement of a prop whose speed code entries change.
class MovementController : public Engine::Component {
public:
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    virtual float InitialSpeed() const = 0;
    virtual void SetInitialSpeed(float value) = 0;
    virtual void AddSpeed(float value) = 0;
    virtual void PauseMovementForSeconds(float seconds) = 0;
};

// Sets a movement controller's speed to the level reached in a timed challenge.
class MovementSpeedManager : public Engine::Component {
public:
    virtual void SetToCurrentLevel() = 0;
    virtual void Restart() = 0;
};

}  // namespace Zundrel::Game::Environment
