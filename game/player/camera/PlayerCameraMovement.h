/*
 * Declares the movement half of the camera rig, which PlayerCamera drives through
 * IPlayerCameraMovement. The shared state is the desired rotation: orbiting, recentring and
 * SetDesiredRotation write it, while ForceRotation and UpdateMovement apply it to the scene. The
 * rig's followers are exposed as pointers so that the camera can switch them on and off.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/CharacterController.h"
#include "game/player/camera/CameraParameters.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/world/interface/FollowTransformSmooth.h"

namespace Zundrel::Game::Player {

// Turns look input into a desired yaw and pitch, turns the camera smoothly towards it and the body at
// once to the yaw, and reaches the camera rig's followers.
class PlayerCameraMovement final : public Engine::Component, public IPlayerCameraMovement {
public:
    Engine::Ref<Environment::FollowTransformSmooth> followSmooth;
    // A scene can set the starting view here. Changing it moves nothing until ForceRotation or
    // UpdateMovement runs.
    Engine::Vector2 desiredRotation{0.0f};  // x yaw, y pitch
    Engine::Ref<Environment::FollowRagdoll> followRagdoll;
    Engine::Ref<Environment::LookAtTransform> lookAt;
    Engine::Ref<Engine::SceneObject> cameraTransform;
    // Its transform is the body: it receives the yaw only, so looking up or down never tilts the
    // player.
    Engine::Ref<Engine::CharacterController> characterController;
    // Limits used while walking and whenever the owner of other limits is gone. If this is unset
    // too, look input is ignored.
    Engine::Ref<CameraParameters> walkCameraParams;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("followSmooth", &PlayerCameraMovement::followSmooth);
        f.Field("desiredRotation", &PlayerCameraMovement::desiredRotation);
        f.Field("followRagdoll", &PlayerCameraMovement::followRagdoll);
        f.Field("lookAt", &PlayerCameraMovement::lookAt);
        f.Field("cameraTransform", &PlayerCameraMovement::cameraTransform);
        f.Field("characterController", &PlayerCameraMovement::characterController);
        f.Field("walkCameraParams", &PlayerCameraMovement::walkCameraParams);
    }

    void Awake() override;

    void SetDesiredRotation(Engine::Vector2 rotation) override;
    Engine::Vector2 DesiredRotation() const override { return desiredRotation; }
    void ForceRotation() override;
    void StartSmoothCamera() override;

    // This and the next two return null when the scene leaves the reference unset, so callers test
    // before use.
    Environment::FollowRagdoll* FollowRagdoll() const override { return followRagdoll.Get(); }
    Environment::LookAtTransform* LookAt() const override { return lookAt.Get(); }
    Environment::FollowTransformSmooth* FollowSmooth() const override { return followSmooth.Get(); }
    void LookAtTarget(Engine::Transform& t) override;
    Engine::Task<> AttachToTransform(Engine::Transform& t, Engine::Vector3 offset, float attachTime,
                                     Engine::CancellationToken token) override;
    Engine::Task<> AttachToTransformAndCopy(Engine::Transform& t, Engine::Vector3 offset, float attachTime,
                                            Engine::CancellationToken token) override;
    Engine::Task<> SetTransformToFollow(Engine::Transform& t, Engine::Vector3 offset, float attachTime,
                                        Engine::CancellationToken token) override;
    void UpdateMovement() override;
    // Changes only the target; the camera follows at the next UpdateMovement.
    void DoOrbit(Engine::Vector2 delta) override;
    void SetCameraLimits(ICameraParameters* limits) override;

    // The limits in force: the walking ones unless a constrained view set others.
    ICameraParameters* CurrentLimits() const;

private:
    Engine::Transform* Camera() const;

    // Always set together with currentLimitsOwner_ and read only through CurrentLimits, which
    // checks the owner first.
    ICameraParameters* currentLimits_ = nullptr;
    Engine::Ref<Engine::Component> currentLimitsOwner_;  // reads null once those limits are destroyed
};

}  // namespace Zundrel::Game::Player
