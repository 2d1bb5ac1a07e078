#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace Zundrel::Game::Player {

// Lets the level push the player back along a direction, with the controls blocked meanwhile.
class IExternalMovesReceiver {
public:
    virtual ~IExternalMovesReceiver() = default;

    // Moves the player by distance against the direction over duration along the curve.
    virtual Engine::Task<> ApplyMoveByDirection(float distance, float duration,
                                                Engine::Vector3 externalMoveEffectDirection,
                                                Engine::AnimationCurve curve) = 0;
};

}  // namespace Zundrel::Game::Player
