/*
 * Declares the camera component that other player code reaches through IPlayerCamera. Scene
 * references name the camera object, the two engine cameras, the stun poses and the movement
 * component, while settings arrive by injection. Most calls either forward to the current movement
 * or read the references at the moment of use, so a missing reference usually means that the step
 * is skipped.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Camera.h"
#include "foundation/interface/ISettings.h"
#include "game/player/camera/PlayerCameraMovement.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Game::Player {

// The player's first-person camera: the look switch, the far clip plane and darker rendering, shakes,
// the stun poses and the switch to the death camera.
class PlayerCamera final : public Engine::Component, public IPlayerCamera {
public:
    // The object whose transform is the view; when unset, Transform() falls back to this
    // component's own.
    Engine::Ref<Engine::SceneObject> cameraTransform;
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Camera> itemsCamera;
    // Posed objects whose world position and rotation SetStunedTransform copies to the camera.
    Engine::Ref<Engine::SceneObject> stunedTransformStandUp;
    Engine::Ref<Engine::SceneObject> stunedTransformCrouch;
    // Used when the darker setting is off. SetDefaultFarClipPlane changes only this stored value;
    // the camera takes it at the next RestoreFarClipPlane or StartCamera.
    float defaultFarClipPlane = 1000.0f;
    float darkerFarClipPlane = 1000.0f;
    Engine::Color darkerBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Gates both look input and the per-frame turn. It isn't among the declared fields, so a scene
    // can't set it and it starts out true.
    bool canLook = true;
    // Source of movement_ in Awake, and in Start if that is still null.
    Engine::Ref<PlayerCameraMovement> playerCameraMovement;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cameraTransform", &PlayerCamera::cameraTransform);
        f.Field("characterController", &PlayerCamera::characterController);
        f.Field("cam", &PlayerCamera::cam);
        f.Field("itemsCamera", &PlayerCamera::itemsCamera);
        f.Field("stunedTransformStandUp", &PlayerCamera::stunedTransformStandUp);
        f.Field("stunedTransformCrouch", &PlayerCamera::stunedTransformCrouch);
        f.Field("defaultFarClipPlane", &PlayerCamera::defaultFarClipPlane);
        f.Field("darkerFarClipPlane", &PlayerCamera::darkerFarClipPlane);
        f.Field("darkerBackgroundColor", &PlayerCamera::darkerBackgroundColor);
        f.Field("playerCameraMovement", &PlayerCamera::playerCameraMovement);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerCamera::settings);
    }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    Engine::Transform& Transform() const override;
    void Free() override;
    void StopCameraMovement() override { canLook = false; }
    bool CanLook() const override { return canLook; }
    void SetCanLook(bool value) override { canLook = value; }
    void MoveCamera(Data::BidimensionalInput input) override;
    IPlayerCameraMovement* CameraMovement() const override { return movement_; }
    // Stores a plain pointer without taking ownership, so the movement must outlive its use here.
    // With null, looking and Free do nothing.
    void SetCameraMovement(IPlayerCameraMovement* movement) override { movement_ = movement; }

    Engine::Camera* Camera() const override { return cam.Get(); }
    // World Euler angles as the engine reports them; the pitch may come as 350 rather than -10,
    // which SetDesiredRotation brings back to a signed value.
    Engine::Vector3 GetCameraRotation() const override { return Transform().eulerAngles(); }
    void SetCameraRotation(Engine::Vector3 euler) override { Transform().SetEulerAngles(euler); }
    // Tweens the camera to the Euler angles over the duration.
    void SetCameraRotationWithLerp(Engine::Vector3 euler, float duration);
    void SetMainTargetPosition(Engine::Vector3 pos) override;
    void StartRagDollCamera() override;
    void ShakeCameraStrong() override;
    void ShakeCameraSoft() override;
    float CameraFarClipPlane() const override;
    void SetCameraFarClipPlane(float value) override;
    float DefaultFarClipPlane() const override { return defaultFarClipPlane; }
    void SetDefaultFarClipPlane(float value) override { defaultFarClipPlane = value; }
    void RestoreFarClipPlane() override;
    void StartCamera() override;
    void SetRenderItems(bool value) override;
    void SetStunedTransform(bool standingUp) override;

    Zundrel::Data::ISettings* settings = nullptr;  // injected

private:
    void Shake(float strength);
    // Counts as off when there are no settings.
    bool Darker() const { return settings != nullptr && settings->Darker(); }

    IPlayerCameraMovement* movement_ = nullptr;
};

}  // namespace Zundrel::Game::Player
