/*
 * Smooths the body animator's walking speed once per frame and builds tweens for scripted moves of
 * the body and camera. Walk and Idle merely store currentSpeed; LateUpdate carries it over to the
 * animator. The scripted moves each resolve their references, return at once if the tween manager
 * or the object to be moved is absent, and otherwise finish when their tween does or the token
 * ends the wait. They do not block player input themselves.
 */
#include "game/player/animation/PlayerAnimator.h"

#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Game::Player {

namespace {

constexpr const char* kWalkSpeed = "walkSpeed";
constexpr float kWalkDampSeconds = 0.3f;
constexpr float kWalkDampStep = 10.0f;
constexpr float kWalkSnap = 0.1f;

}  // namespace

void PlayerAnimator::LateUpdate() {
    Engine::Animator* body = animatorBody.Get();
    if (body == nullptr) {
        return;
    }
    // A damped value creeps towards 0 without quite reaching it, so the remainder is cut off: with
    // currentSpeed 0, an animator value of 0.05 is below 0.1 and becomes exactly 0.
    if (currentSpeed == 0.0f && body->GetFloat(kWalkSpeed) < kWalkSnap) {
        body->SetFloat(kWalkSpeed, 0.0f);
    } else {
        // The time step is scaled by 10, which makes the damping settle faster than
        // kWalkDampSeconds suggests: a frame of 0.02 seconds is passed on as 0.2.
        body->SetFloat(kWalkSpeed, currentSpeed, kWalkDampSeconds, world().clock.deltaTime * kWalkDampStep);
    }
}

Engine::Animator* PlayerAnimator::animator() const {
    ItemsGrabberAnimator* hands = itemsGrabberAnimator.Get();
    return hands != nullptr ? hands->animator.Get() : nullptr;
}

void PlayerAnimator::SetBodyBool(const char* name, bool value) {
    Engine::Animator* body = animatorBody.Get();
    // Skipping equal values avoids needless writes when a caller repeats the same state.
    if (body != nullptr && body->GetBool(name) != value) {
        body->SetBool(name, value);
    }
}

void PlayerAnimator::Climb() {
    SetBodyBool("climb", true);
}

void PlayerAnimator::EndClimb() {
    SetBodyBool("climb", false);
}

Engine::Task<> PlayerAnimator::MoveByPath(std::vector<Engine::Transform*> transformsPath,
                                          Engine::CancellationToken token) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    Engine::CharacterController* controller = characterController.Get();
    Engine::SceneObject* cam = cameraTransform.Get();
    if (tweens == nullptr || controller == nullptr) {
        co_return;
    }
    Engine::Tween sequence = tweens->Sequence();
    // Append starts a new leg after the previous one, and Join runs the turns alongside it. Three
    // waypoints at 0.5 seconds each therefore take 1.5 seconds; a null waypoint is left out and
    // adds no time.
    for (Engine::Transform* waypoint : transformsPath) {
        if (waypoint == nullptr) {
            continue;
        }
        sequence.Append(tweens->Move(controller->transform(), waypoint->position(), kSecondsPerWaypoint));
        sequence.Join(tweens->Rotate(controller->transform(), waypoint->rotation(), kSecondsPerWaypoint));
        if (cam != nullptr) {
            sequence.Join(tweens->Rotate(cam->transform(), waypoint->rotation(), kSecondsPerWaypoint));
        }
    }
    co_await Utils::Extensions::DOAsync(sequence, std::move(token));
}

Engine::Task<> PlayerAnimator::MoveByAnimationCurve(Engine::Vector3 v, float duration,
                                                    Engine::AnimationCurve curve,
                                                    Engine::CancellationToken token) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    Engine::CharacterController* controller = characterController.Get();
    if (tweens == nullptr || controller == nullptr) {
        co_return;
    }
    Engine::Transform& body = controller->transform();
    // The start is captured once, so every step is computed from the same base and errors do not
    // add up. With start x = 2, v x = 6 and a curve value of 0.5 the body is at 4; a curve value
    // of 1.25 overshoots to 7.
    const Engine::Vector3 start = body.position();
    // The getter and setter outlive this statement inside the tween, so they share the progress
    // value through shared ownership.
    auto progress = std::make_shared<float>(0.0f);
    Engine::Tween move = tweens->To([progress] { return *progress; },
                                    [progress, &body, start, v, curve = std::move(curve)](float p) {
                                        *progress = p;
                                        body.SetPosition(start + (v - start) * curve.Evaluate(p));
                                    },
                                    1.0f, duration);
    // Linear easing keeps p proportional to time, leaving the curve alone to shape the motion.
    move.SetEase(Engine::Ease::Linear).SetTarget(&body.Owner());
    co_await Utils::Extensions::DOAsync(move, std::move(token));
}

Engine::Task<> PlayerAnimator::LookAt(Engine::Vector3 position, Engine::CancellationToken token) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    Engine::SceneObject* cam = cameraTransform.Get();
    if (tweens == nullptr || cam == nullptr) {
        co_return;
    }
    const Engine::Vector3 direction = position - cam->transform().position();
    // A target exactly at the camera gives a zero vector, from which no facing can be derived.
    if (glm::length(direction) <= 0.0f) {
        co_return;
    }
    Engine::Tween sequence = tweens->Sequence();
    sequence.Append(tweens->Rotate(cam->transform(), Engine::Math::LookRotation(direction), kLookAtSeconds));
    co_await Utils::Extensions::DOAsync(sequence, std::move(token));
}

void PlayerAnimator::PlayShootAnimation(const std::string& triggerEvent) {
    if (Engine::Animator* shoot = animatorForShoot.Get()) {
        shoot->SetTrigger(triggerEvent);
    }
}

}  // namespace Zundrel::Game::Player
