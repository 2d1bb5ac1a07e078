#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Player {

// A scripted first-person animation: freezes the controls, plays an authored motion, and puts the
// player at the pose where it ended.
class IPlayAnimation {
public:
    virtual ~IPlayAnimation() = default;

    virtual Engine::Task<> EndAnimation(Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> PreparePlayerForAnimation(Engine::CancellationToken cancellationToken) = 0;
    // The whole animation.
    virtual Engine::Task<> Play(Engine::CancellationToken cancellationToken) = 0;
    // The animation object's own transform.
    virtual Engine::Transform& Transform() = 0;
    virtual Engine::Vector3 AnimationEndPosition() const = 0;
    virtual Engine::Vector3 AnimationEndRotation() const = 0;
};

}  // namespace Zundrel::Game::Player
