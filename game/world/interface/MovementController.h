#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::Environment {

// What speeds a movement up.
class ISpeedProvider {
public:
    virtual ~ISpeedProvider() = default;
    virtual float Speed() const = 0;
    virtual void AddSpeed(float value) = 0;
};

// Timer-driven movement of a prop whose speed code entries change.
class MovementController : public Engine::Component, public ISpeedProvider {
public:
    float Speed() const override = 0;
    virtual void SetSpeed(float value) = 0;
    virtual float InitialSpeed() const = 0;
    virtual void SetInitialSpeed(float value) = 0;
    void AddSpeed(float value) override = 0;
    virtual void PauseMovementForSeconds(float seconds) = 0;
};

// Sets a movement controller's speed to the level reached in a timed challenge.
class MovementSpeedManager : public Engine::Component {
public:
    virtual void SetToCurrentLevel() = 0;
    virtual void Restart() = 0;
};

}  // namespace Zundrel::Game::Environment
