/*
 * Supplies a player and a player camera that fulfil the whole interfaces with fixed answers, so
 * code that needs them can run without the real ones. A test points the player at a body, a camera
 * and a grabber that it owns itself; the fakes hand these pointers on and never free them. Of all
 * the setters, the ones for moving and looking on the player are the two that keep their value.
 * Actions change nothing, and asynchronous ones have nothing to wait for.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/ui/Camera.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"

// The player as the interaction preview sees it: a body transform, a camera, the look and move switches
// and the grabber; the rest answers nothing.
namespace Zundrel::Testing::Items {

// Setters here are ignored and their getters stay constant: after SetCanLook(false), CanLook()
// still answers true. Looking is switched on the player instead, whose setter does store the
// value.
class FakePlayerCamera final : public Game::Player::IPlayerCamera {
public:
    // Must be set before Transform() is called, which dereferences it. Camera() simply returns it,
    // null included.
    Engine::Camera* camera = nullptr;

    Engine::Transform& Transform() const override { return camera->transform(); }
    void Free() override {}
    void StopCameraMovement() override {}
    bool CanLook() const override { return true; }
    void SetCanLook(bool) override {}
    void MoveCamera(Game::Data::BidimensionalInput) override {}
    // Null, so code under test has to cope with a camera that has no movement behaviour.
    Game::Player::IPlayerCameraMovement* CameraMovement() const override { return nullptr; }
    void SetCameraMovement(Game::Player::IPlayerCameraMovement*) override {}
    Engine::Camera* Camera() const override { return camera; }
    // Stays zero even when the camera's transform is turned; use Transform() to get the real
    // direction.
    Engine::Vector3 GetCameraRotation() const override { return Engine::Vector3(0.0f); }
    void SetCameraRotation(Engine::Vector3) override {}
    void SetMainTargetPosition(Engine::Vector3) override {}
    void StartRagDollCamera() override {}
    void ShakeCameraStrong() override {}
    void ShakeCameraSoft() override {}
    // Both far plane getters answer 1000 whatever was set, so restoring the plane has no effect
    // that could be seen here.
    float CameraFarClipPlane() const override { return 1000.0f; }
    void SetCameraFarClipPlane(float) override {}
    float DefaultFarClipPlane() const override { return 1000.0f; }
    void SetDefaultFarClipPlane(float) override {}
    void RestoreFarClipPlane() override {}
    void StartCamera() override {}
    void SetRenderItems(bool) override {}
    void SetStunedTransform(bool) override {}
};

class FakePlayer final : public Game::Player::IPlayer {
public:
    // Has to be set before PlayerTransform() is called, since that returns a reference through it.
    // The camera and the grabber may stay null and are then passed on as null.
    Engine::Transform* body = nullptr;
    FakePlayerCamera* camera = nullptr;
    Game::Player::IItemsGrabber* grabber = nullptr;
    // Tests may write these two fields directly or go through the setters; both reach the same
    // value.
    bool canMove = true;
    bool canLook = true;

    // All seven event getters of this class return the same event. A handler added through one of
    // them therefore also runs when another is invoked, and a handler count covers them all
    // together.
    Engine::Event<>& OnLive() override { return e_; }
    Engine::Event<>& OnKilledByEnemy() override { return e_; }
    Engine::Event<>& OnCatched() override { return e_; }
    Engine::Event<>& OnDeadByAccident() override { return e_; }
    bool CanBeCatched() const override { return true; }
    void SetCanBeCatched(bool) override {}
    bool CanBeStunned() const override { return true; }
    void SetCanBeStunned(bool) override {}

    Game::Player::IPlayerCamera* PlayerCamera() const override { return camera; }
    Game::Player::IPlayerMovement* PlayerMovement() const override { return nullptr; }
    Game::Player::IPlayerAnimator* playerAnimator() const override { return nullptr; }
    Game::Player::IItemsGrabber* ItemsGrabber() const override { return grabber; }
    // These parts are absent: a caller receives null and must check before using them.
    Game::Player::IItemsSelector* ItemsSelector() const override { return nullptr; }
    Game::Player::IItemsInteractor* ItemsInteractor() const override { return nullptr; }
    Game::Player::IItemsCrafter* ItemsCrafter() const override { return nullptr; }
    Game::Player::IWeaponsRecharger* WeaponsRecharger() const override { return nullptr; }
    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }
    bool CanLook() const override { return canLook; }
    void SetCanLook(bool value) override { canLook = value; }
    bool IsStanding() const override { return true; }
    // Constant, so ForceDeath() or Catch() does not make this player count as dead.
    bool Alive() const override { return true; }
    float Speed() const override { return 1.0f; }
    void SetHeightModifier(float) override {}
    Game::IA::IZoneDetector* ZoneDetector() const override { return nullptr; }
    Game::IA::ITarget* TargetBehaviour() const override { return nullptr; }
    Engine::Transform& PlayerTransform() const override { return *body; }
    Engine::Event<>& OnPlayerStun() override { return e_; }
    Engine::Event<>& OnGetHitEvent() override { return e_; }
    Engine::Event<>& OnPlayerJumpscare() override { return e_; }
    // The bare co_return is what makes the function a coroutine that yields a task. It has nothing
    // to await, and neither the arguments nor the cancellation token are looked at.
    Engine::Task<> Spawn(Engine::Transform&, bool, Engine::CancellationToken) override { co_return; }
    Engine::Task<> StandUp(Engine::CancellationToken) override { co_return; }
    Engine::Task<> BendDown(Engine::CancellationToken) override { co_return; }
    bool CanStandup() override { return true; }
    // Neither form of MoveTo moves `body`, and Teleport does not either; a test that needs another
    // position has to move the transform itself.
    Engine::Task<> MoveTo(std::vector<Engine::Transform*>, Engine::CancellationToken) override { co_return; }
    Engine::Task<> MoveTo(Engine::Vector3, float, Engine::AnimationCurve,
                          Engine::CancellationToken) override {
        co_return;
    }
    void Teleport(Engine::Transform&) override {}
    Engine::Task<> LookAt(Engine::Vector3, Engine::CancellationToken) override { co_return; }
    Engine::Task<> JumpScare(Engine::Vector3, Engine::CancellationToken) override { co_return; }
    void GetHit() override {}
    void Reset() override {}
    void Restart() override {}
    void Catch(Engine::Transform&, Engine::Vector3) override {}
    void Free() override {}
    void RestoreFall() override {}
    void ForceDeath() override {}
    void Stun() override {}
    void OnShoot(const std::string&) override {}

private:
    Engine::Event<> e_;
};

}  // namespace Zundrel::Testing::Items
