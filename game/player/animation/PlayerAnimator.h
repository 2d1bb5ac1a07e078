/*
 * Declares the component that sits between player code and two separate animators, body and hands,
 * plus a third for shooting. Walk and Idle set a target speed that LateUpdate applies, while the
 * scripted moves are tasks that the caller awaits.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/CharacterController.h"
#include "game/player/interface/IPlayerAnimator.h"
#include "game/player/items/ItemsGrabberAnimators.h"

namespace Zundrel::Game::Player {

// Drives the body animator's walking speed and climb switch, and performs the scripted moves of the
// player's body and camera (path walks, curve moves, look-at turns).
class PlayerAnimator final : public Engine::Component, public IPlayerAnimator {
public:
    // This is the time per leg, whatever its distance, so waypoints further apart are covered
    // faster.
    static constexpr float kSecondsPerWaypoint = 0.5f;
    static constexpr float kLookAtSeconds = 0.2f;

    Engine::Ref<Engine::SceneObject> cameraTransform;
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Ref<Engine::Animator> animatorBody;              // the body animator ("animator" in data)
    Engine::Ref<ItemsGrabberAnimator> itemsGrabberAnimator;  // the hands
    // Target speed, not the smoothed one the animator holds. It is not a declared field, so it
    // starts at 0 and changes through Walk and Idle.
    float currentSpeed = 0.0f;
    Engine::Ref<Engine::Animator> animatorForShoot;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cameraTransform", &PlayerAnimator::cameraTransform);
        f.Field("characterController", &PlayerAnimator::characterController);
        // The data key differs from the member name; renaming the key would detach existing data
        // from this reference.
        f.Field("animator", &PlayerAnimator::animatorBody);
        f.Field("itemsGrabberAnimator", &PlayerAnimator::itemsGrabberAnimator);
        f.Field("animatorForShoot", &PlayerAnimator::animatorForShoot);
    }

    void LateUpdate() override;

    // Gives the hands' animator, not the body's, and null when the hands or their animator are
    // unset. Use BodyAnimator for the body.
    Engine::Animator* animator() const override;
    void Walk(float walkSpeed) override { currentSpeed = walkSpeed; }
    void Idle() override { currentSpeed = 0.0f; }
    void Climb() override;
    void EndClimb() override;

    Engine::Animator* BodyAnimator() const { return animatorBody.Get(); }
    // Writes a body bool only when it differs.
    void SetBodyBool(const char* name, bool value);

    Engine::Task<> MoveByPath(std::vector<Engine::Transform*> transformsPath,
                              Engine::CancellationToken token);
    // The vector v is the world position reached where the curve evaluates to 1, not an offset.
    Engine::Task<> MoveByAnimationCurve(Engine::Vector3 v, float duration, Engine::AnimationCurve curve,
                                        Engine::CancellationToken token);
    Engine::Task<> LookAt(Engine::Vector3 position, Engine::CancellationToken token);
    void PlayShootAnimation(const std::string& triggerEvent);
};

}  // namespace Zundrel::Game::Player
