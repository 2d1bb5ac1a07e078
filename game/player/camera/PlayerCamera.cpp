/*
 * Drives the first-person view by passing look input and the per-frame update to a movement
 * object, and acts directly on the cameras for clip planes, clearing and shakes. Input only
 * changes the movement's desired rotation; LateUpdate then turns the camera towards it. The stun
 * pose and the ragdoll view first switch off the rig's followers, which would otherwise compete
 * for the same transform.
 */
#include "game/player/camera/PlayerCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Game::Player {

void PlayerCamera::Awake() {
    movement_ = playerCameraMovement.Get();
}

void PlayerCamera::Start() {
    // Tries again only when Awake found nothing, so a movement set in between through
    // SetCameraMovement is kept.
    if (movement_ == nullptr) {
        movement_ = playerCameraMovement.Get();
    }
}

void PlayerCamera::LateUpdate() {
    if (canLook && movement_ != nullptr) {
        movement_->UpdateMovement();
    }
}

Engine::Transform& PlayerCamera::Transform() const {
    Engine::SceneObject* o = cameraTransform.Get();
    // Without a separate camera object, this component's own transform is the one that gets
    // turned, tweened and shaken.
    return o != nullptr ? o->transform() : transform();
}

void PlayerCamera::Free() {
    if (movement_ == nullptr) {
        return;
    }
    if (Environment::LookAtTransform* look = movement_->LookAt()) {
        look->SetEnabled(false);
    }
    if (Environment::FollowTransformSmooth* follow = movement_->FollowSmooth()) {
        follow->Disattach();
    }
    // Hands the camera's present angles to the movement as its target, so the next update doesn't
    // swing the view back to an older one. The order swaps because the target holds yaw in x and
    // pitch in y.
    const Engine::Vector3 angles = GetCameraRotation();
    movement_->SetDesiredRotation({angles.y, angles.x});
}

void PlayerCamera::MoveCamera(Data::BidimensionalInput input) {
    if (canLook && movement_ != nullptr) {
        // CameraParameters adds delta.x to the pitch and subtracts delta.y from the yaw. A
        // horizontal input of 2 arrives as -2 and so raises the yaw.
        movement_->DoOrbit({-input.vertical, -input.horizontal});
    }
}

void PlayerCamera::SetCameraRotationWithLerp(Engine::Vector3 euler, float duration) {
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        tweens->Rotate(Transform(), euler, duration);
    }
}

void PlayerCamera::SetMainTargetPosition(Engine::Vector3 pos) {
    if (movement_ == nullptr) {
        return;
    }
    if (Environment::FollowTransformSmooth* follow = movement_->FollowSmooth()) {
        follow->SetTransformToFollowPosition(pos);
    }
}

void PlayerCamera::StartRagDollCamera() {
    // The character controller and smooth follower stay off until the movement's StartSmoothCamera
    // enables them again.
    if (Engine::CharacterController* controller = characterController.Get()) {
        controller->SetEnabled(false);
    }
    if (movement_ == nullptr) {
        return;
    }
    if (Environment::LookAtTransform* look = movement_->LookAt()) {
        look->SetEnabled(false);
    }
    if (Environment::FollowTransformSmooth* follow = movement_->FollowSmooth()) {
        follow->SetEnabled(false);
    }
    if (Environment::FollowRagdoll* ragdoll = movement_->FollowRagdoll()) {
        ragdoll->SetEnabled(true);
        ragdoll->StartCamera();
    }
}

void PlayerCamera::Shake(float strength) {
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        tweens->ShakePosition(Transform(), 0.5f, strength, 10, 90.0f, true);
    }
}

void PlayerCamera::ShakeCameraStrong() {
    Shake(0.3f);
}

void PlayerCamera::ShakeCameraSoft() {
    Shake(0.1f);
}

float PlayerCamera::CameraFarClipPlane() const {
    const Engine::Camera* c = cam.Get();
    return c != nullptr ? c->farClipPlane : 0.0f;
}

void PlayerCamera::SetCameraFarClipPlane(float value) {
    if (Engine::Camera* c = cam.Get()) {
        c->farClipPlane = value;
    }
}

void PlayerCamera::RestoreFarClipPlane() {
    SetCameraFarClipPlane(Darker() ? darkerFarClipPlane : defaultFarClipPlane);
}

void PlayerCamera::StartCamera() {
    if (Engine::Camera* c = cam.Get()) {
        if (Darker()) {
            c->clearFlags = Engine::Camera::ClearFlags::SolidColor;
            c->backgroundColor = darkerBackgroundColor;
        } else {
            c->clearFlags = Engine::Camera::ClearFlags::Skybox;
        }
    }
    RestoreFarClipPlane();
}

void PlayerCamera::SetRenderItems(bool value) {
    if (Engine::Camera* c = itemsCamera.Get()) {
        c->SetEnabled(value);
    }
}

void PlayerCamera::SetStunedTransform(bool standingUp) {
    Free();
    Engine::SceneObject* pose = standingUp ? stunedTransformStandUp.Get() : stunedTransformCrouch.Get();
    if (pose == nullptr) {
        return;
    }
    // Only the pose's local height reaches the follow target; x and z are zeroed.
    SetMainTargetPosition(Engine::Vector3(0.0f, pose->transform().localPosition().y, 0.0f));
    Transform().SetPositionAndRotation(pose->transform().position(), pose->transform().rotation());
}

}  // namespace Zundrel::Game::Player
