#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Game::Interaction {

// The turn to finalRotation (Euler degrees, the shortest way) joined with the move to finalPosition,
// both over duration, local to the parent or in the world; one sequence that the move reactions and
// the move refusal effect await.
inline Engine::Tween MoveAndRotateSequence(Engine::TweenManager& tweens, Engine::Transform& t,
                                           const Engine::Vector3& finalPosition,
                                           const Engine::Vector3& finalRotation, float duration,
                                           bool localMovement, Engine::Ease rotateCurve,
                                           Engine::Ease movementCurve) {
    Engine::Tween rotate = localMovement
                               ? tweens.LocalRotate(t, finalRotation, duration, Engine::RotateMode::Fast)
                               : tweens.Rotate(t, finalRotation, duration, Engine::RotateMode::Fast);
    Engine::Tween move = localMovement ? tweens.LocalMove(t, finalPosition, duration)
                                       : tweens.Move(t, finalPosition, duration);
    rotate.SetEase(rotateCurve);
    move.SetEase(movementCurve);
    Engine::Tween sequence = tweens.Sequence();
    sequence.Append(rotate).Join(move);
    sequence.SetTarget(&t.Owner());
    return sequence;
}

}  // namespace Zundrel::Game::Interaction
