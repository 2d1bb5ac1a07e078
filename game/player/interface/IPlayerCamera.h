#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "foundation/interface/BidimensionalInput.h"

namespace Zundrel::Engine {
class Camera;
class Transform;
}  // namespace Zundrel::Engine
namespace Zundrel::Game::Environment {
class FollowTransformSmooth;
class FollowRagdoll;
class LookAtTransform;
}  // namespace Zundrel::Game::Environment

namespace Zundrel::Game::Player {

// One set of look limits; applies the sensitivity and inverted-look settings to look input.
class ICameraParameters {
public:
    virtual ~ICameraParameters() = default;

    // The new desired rotation (x yaw, y pitch, degrees) after a look delta.
    virtual Engine::Vector2 DoOrbit(Engine::Vector2 desiredRot, Engine::Vector2 delta) = 0;
    // The middle of the limits (yaw, pitch).
    virtual Engine::Vector2 CentreView() const = 0;
};

// Turns the camera towards a desired yaw and pitch.
class ICameraMovement {
public:
    virtual ~ICameraMovement() = default;

    // x yaw, y pitch in degrees; a pitch above 180 is stored less 360.
    virtual void SetDesiredRotation(Engine::Vector2 rotation) = 0;
    virtual Engine::Vector2 DesiredRotation() const = 0;
    // Puts the camera at the desired rotation at once.
    virtual void ForceRotation() = 0;
    virtual void StartSmoothCamera() = 0;
};

// The player's camera movement and the rig's followers.
class IPlayerCameraMovement : public virtual ICameraMovement {
public:
    virtual Environment::FollowRagdoll* FollowRagdoll() const = 0;
    virtual Environment::LookAtTransform* LookAt() const = 0;
    virtual Environment::FollowTransformSmooth* FollowSmooth() const = 0;
    virtual void LookAtTarget(Engine::Transform& t) = 0;
    virtual Engine::Task<> AttachToTransform(Engine::Transform& t, Engine::Vector3 offset, float attachTime,
                                             Engine::CancellationToken token) = 0;
    virtual Engine::Task<> AttachToTransformAndCopy(Engine::Transform& t, Engine::Vector3 offset,
                                                    float attachTime, Engine::CancellationToken token) = 0;
    virtual Engine::Task<> SetTransformToFollow(Engine::Transform& t, Engine::Vector3 offset,
                                                float attachTime, Engine::CancellationToken token) = 0;
    virtual void UpdateMovement() = 0;
    // Replaces the desired rotation by the current limits' orbit of it by the delta.
    virtual void DoOrbit(Engine::Vector2 delta) = 0;
    // Null: back to the walking limits.
    virtual void SetCameraLimits(ICameraParameters* limits) = 0;
};

// A camera the look input turns.
class ICamera {
public:
    virtual ~ICamera() = default;

    virtual Engine::Transform& Transform() const = 0;
    // Back to following the player, the desired rotation taken from the camera.
    virtual void Free() = 0;
    virtual void StopCameraMovement() = 0;
    virtual bool CanLook() const = 0;
    virtual void SetCanLook(bool value) = 0;
    // Turns the view by the input; sensitivity, inversion and limits are the camera's.
    virtual void MoveCamera(Data::BidimensionalInput input) = 0;
    virtual IPlayerCameraMovement* CameraMovement() const = 0;
    virtual void SetCameraMovement(IPlayerCameraMovement* movement) = 0;
};

// The player's first-person camera.
class IPlayerCamera : public virtual ICamera {
public:
    virtual Engine::Camera* Camera() const = 0;
    // Euler angles in degrees.
    virtual Engine::Vector3 GetCameraRotation() const = 0;
    virtual void SetCameraRotation(Engine::Vector3 euler) = 0;
    // The local position of the eye point the camera follows.
    virtual void SetMainTargetPosition(Engine::Vector3 pos) = 0;
    virtual void StartRagDollCamera() = 0;
    virtual void ShakeCameraStrong() = 0;
    virtual void ShakeCameraSoft() = 0;
    virtual float CameraFarClipPlane() const = 0;
    virtual void SetCameraFarClipPlane(float value) = 0;
    virtual float DefaultFarClipPlane() const = 0;
    virtual void SetDefaultFarClipPlane(float value) = 0;
    virtual void RestoreFarClipPlane() = 0;
    // Background and far clip plane for the darker setting.
    virtual void StartCamera() = 0;
    virtual void SetRenderItems(bool value) = 0;
    virtual void SetStunedTransform(bool standingUp) = 0;
};

}  // namespace Zundrel::Game::Player
