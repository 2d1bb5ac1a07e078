/*
 * Keeps a desired yaw and pitch, and each update turns the body to that yaw at once while the
 * camera eases towards both. Look input passes through the limits in force, which apply
 * sensitivity and clamping before the result is stored. Limits can be swapped for a constrained
 * view and fall back to the walking ones when their owner is gone. The attach and follow calls are
 * handed on to the rig's smooth follower.
 */
#include "game/player/camera/PlayerCameraMovement.h"

#include <algorithm>

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Zundrel::Game::Player {

namespace {

constexpr float kRotationSharpness = 20.0f;

Engine::Quaternion ViewRotation(Engine::Vector2 desired) {
    // Pitch turns about x and yaw about y; the roll is always zero, so any tilt eases out.
    return Engine::Math::Euler(Engine::Vector3(desired.y, desired.x, 0.0f));
}

}  // namespace

void PlayerCameraMovement::Awake() {
    // Null selects the walking limits without recentring, so the desiredRotation loaded from the
    // scene survives.
    SetCameraLimits(nullptr);
}

Engine::Transform* PlayerCameraMovement::Camera() const {
    Engine::SceneObject* o = cameraTransform.Get();
    return o != nullptr ? &o->transform() : nullptr;
}

ICameraParameters* PlayerCameraMovement::CurrentLimits() const {
    // Checked before currentLimits_ is used, since that plain pointer would dangle once its
    // component is destroyed.
    if (currentLimitsOwner_.Get() == nullptr) {
        return walkCameraParams.Get();
    }
    return currentLimits_;
}

void PlayerCameraMovement::SetDesiredRotation(Engine::Vector2 rotation) {
    // Limits clamp a signed pitch: with a range of -80 to 80, 350 would jump to 80, whereas -10
    // stays put. The yaw is stored as given.
    desiredRotation = {rotation.x, rotation.y > 180.0f ? rotation.y - 360.0f : rotation.y};
}

void PlayerCameraMovement::ForceRotation() {
    if (Engine::Transform* cam = Camera()) {
        cam->SetRotation(ViewRotation(desiredRotation));
    }
}

void PlayerCameraMovement::StartSmoothCamera() {
    if (Engine::CharacterController* controller = characterController.Get()) {
        controller->SetEnabled(true);
    }
    if (Environment::FollowTransformSmooth* follow = followSmooth.Get()) {
        follow->SetEnabled(true);
    }
    if (Environment::FollowRagdoll* ragdoll = followRagdoll.Get()) {
        ragdoll->SetEnabled(false);
    }
    // Snaps the camera first, so the update that follows has nothing left to smooth and mainly
    // brings the body to the yaw.
    ForceRotation();
    UpdateMovement();
}

void PlayerCameraMovement::UpdateMovement() {
    // The camera's rotation is read before the body turns: a camera hung below the body would otherwise
    // take the body's new yaw at once and lose its smoothing.
    Engine::Transform* cam = Camera();
    const Engine::Quaternion from = cam != nullptr ? cam->rotation() : glm::identity<Engine::Quaternion>();
    if (Engine::CharacterController* controller = characterController.Get()) {
        controller->transform().SetRotation(
            Engine::Math::Euler(Engine::Vector3(0.0f, desiredRotation.x, 0.0f)));
    }
    if (cam != nullptr) {
        // The share of the remaining turn made this frame: 0.01 s gives 0.2, and from 0.05 s on
        // the clamp gives 1, which lands on the target instead of overshooting.
        const float t = std::clamp(world().clock.deltaTime * kRotationSharpness, 0.0f, 1.0f);
        cam->SetRotation(glm::slerp(from, ViewRotation(desiredRotation), t));
    }
}

void PlayerCameraMovement::DoOrbit(Engine::Vector2 delta) {
    if (ICameraParameters* limits = CurrentLimits()) {
        desiredRotation = limits->DoOrbit(desiredRotation, delta);
    }
}

void PlayerCameraMovement::SetCameraLimits(ICameraParameters* limits) {
    if (limits == nullptr) {
        currentLimits_ = walkCameraParams.Get();
        currentLimitsOwner_ = walkCameraParams.Get();
        return;
    }
    currentLimits_ = limits;
    currentLimitsOwner_ = Engine::ComponentOf(limits);
    // Starts the constrained view at the middle of its range; going back to the walking limits
    // leaves the rotation as it is.
    desiredRotation = limits->CentreView();
}

void PlayerCameraMovement::LookAtTarget(Engine::Transform& t) {
    if (Environment::LookAtTransform* look = lookAt.Get()) {
        look->SetTransformToFollow(&t);
        look->SetEnabled(true);
    }
}

Engine::Task<> PlayerCameraMovement::AttachToTransform(Engine::Transform& t, Engine::Vector3 offset,
                                                       float attachTime, Engine::CancellationToken token) {
    // With no follower the task completes at once, without waiting for attachTime.
    if (Environment::FollowTransformSmooth* follow = followSmooth.Get()) {
        co_await follow->AttachToTransform(t, offset, attachTime, std::move(token));
    }
}

Engine::Task<> PlayerCameraMovement::AttachToTransformAndCopy(Engine::Transform& t, Engine::Vector3 offset,
                                                              float attachTime,
                                                              Engine::CancellationToken token) {
    if (Environment::FollowTransformSmooth* follow = followSmooth.Get()) {
        co_await follow->AttachToTransformAndCopy(t, offset, attachTime, std::move(token));
    }
}

Engine::Task<> PlayerCameraMovement::SetTransformToFollow(Engine::Transform& t, Engine::Vector3 offset,
                                                          float attachTime, Engine::CancellationToken token) {
    if (Environment::FollowTransformSmooth* follow = followSmooth.Get()) {
        co_await follow->SetTransformToFollow(t, offset, attachTime, std::move(token));
    }
}

}  // namespace Zundrel::Game::Player
