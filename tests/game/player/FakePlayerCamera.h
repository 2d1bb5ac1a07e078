/*
 * Gives tests a player camera whose state is plain fields: setters store, getters read back, and
 * look input piles up in `turns` without turning anything. The effects, such as shakes and the
 * ragdoll view, do nothing and leave no trace. Only the far clip plane has behaviour, with a
 * current value and a default to return to.
 */
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "foundation/interface/BidimensionalInput.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Game::Player::Testing {

// The player's camera for tests: answers from its public fields and records the look input it is given.
// Its transform is cameraTransform when set, else the engine camera's.
class FakePlayerCamera : public IPlayerCamera {
public:
    // Needed whenever cameraTransform is null, because Transform then goes through it unchecked;
    // one of the two must be set before Transform is called.
    Engine::Camera* camera = nullptr;
    Engine::Transform* cameraTransform = nullptr;
    IPlayerCameraMovement* cameraMovement = nullptr;
    bool canLook = true;
    Engine::Vector3 rotation{0.0f};
    float farClipPlane = 1000.0f;
    float defaultFarClipPlane = 1000.0f;
    // In order of arrival. Input is added even while canLook is false, so an empty list shows that
    // the caller held the input back itself.
    std::vector<Data::BidimensionalInput> turns;

    Engine::Transform& Transform() const override {
        return cameraTransform != nullptr ? *cameraTransform : camera->transform();
    }
    void Free() override {}
    void StopCameraMovement() override {}
    bool CanLook() const override { return canLook; }
    void SetCanLook(bool value) override { canLook = value; }
    void MoveCamera(Data::BidimensionalInput input) override { turns.push_back(input); }
    IPlayerCameraMovement* CameraMovement() const override { return cameraMovement; }
    void SetCameraMovement(IPlayerCameraMovement* movement) override { cameraMovement = movement; }
    Engine::Camera* Camera() const override { return camera; }
    Engine::Vector3 GetCameraRotation() const override { return rotation; }
    // Kept as a number only: the transform that Transform returns does not turn with it.
    void SetCameraRotation(Engine::Vector3 euler) override { rotation = euler; }
    void SetMainTargetPosition(Engine::Vector3) override {}
    void StartRagDollCamera() override {}
    void ShakeCameraStrong() override {}
    void ShakeCameraSoft() override {}
    float CameraFarClipPlane() const override { return farClipPlane; }
    void SetCameraFarClipPlane(float value) override { farClipPlane = value; }
    float DefaultFarClipPlane() const override { return defaultFarClipPlane; }
    void SetDefaultFarClipPlane(float value) override { defaultFarClipPlane = value; }
    // Changing the default does not touch the current plane until this runs: after
    // SetCameraFarClipPlane(50) the plane is 50, and restoring brings back 1000 unless the default
    // was changed.
    void RestoreFarClipPlane() override { farClipPlane = defaultFarClipPlane; }
    void StartCamera() override {}
    void SetRenderItems(bool) override {}
    void SetStunedTransform(bool) override {}
};

}  // namespace Zundrel::Game::Player::Testing
