#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IItemsInteractor.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"

// The player's parts as the input code sees them: each records what it was asked. Members the input
// code never calls answer with nothing.
namespace Zundrel::Testing {

using Game::Data::BidimensionalInput;

class FakeMovement final : public Game::Player::IPlayerMovement {
public:
    std::vector<BidimensionalInput> moves;
    int stops = 0;

    void Move(BidimensionalInput input) override { moves.push_back(input); }
    void StopMovement() override { ++stops; }
    bool CanMove() const override { return true; }
    void SetCanMove(bool) override {}
    float Speed() const override { return 1.0f; }
    void SetSpeed(float) override {}
    float SpeedModifier() const override { return 1.0f; }
    void SetSpeedModifier(float) override {}
    Engine::CharacterController* CharacterController() const override { return nullptr; }
    Game::IA::IZoneDetector* ZoneDetector() const override { return nullptr; }
    void SetCharacterControllerPositionAndRotation(Engine::Vector3, Engine::Vector3) override {}
    void SetCharaterHeightAndStepOffset(float, float) override {}
};

class FakeCamera final : public Engine::Component, public Game::Player::IPlayerCamera {
public:
    std::vector<BidimensionalInput> turns;
    Engine::Camera* camera = nullptr;

    Engine::Transform& Transform() const override { return transform(); }
    void Free() override {}
    void StopCameraMovement() override {}
    bool CanLook() const override { return true; }
    void SetCanLook(bool) override {}
    void MoveCamera(BidimensionalInput input) override { turns.push_back(input); }
    Game::Player::IPlayerCameraMovement* CameraMovement() const override { return nullptr; }
    void SetCameraMovement(Game::Player::IPlayerCameraMovement*) override {}
    Engine::Camera* Camera() const override { return camera; }
    Engine::Vector3 GetCameraRotation() const override { return {}; }
    void SetCameraRotation(Engine::Vector3) override {}
    void SetMainTargetPosition(Engine::Vector3) override {}
    void StartRagDollCamera() override {}
    void ShakeCameraStrong() override {}
    void ShakeCameraSoft() override {}
    float CameraFarClipPlane() const override { return 100.0f; }
    void SetCameraFarClipPlane(float) override {}
    float DefaultFarClipPlane() const override { return 100.0f; }
    void SetDefaultFarClipPlane(float) override {}
    void RestoreFarClipPlane() override {}
    void StartCamera() override {}
    void SetRenderItems(bool) override {}
    void SetStunedTransform(bool) override {}
};

class FakeGrabbable final : public Game::Interaction::IGrabbable {
public:
    explicit FakeGrabbable(bool canDrop = true) : canDrop(canDrop) {}
    bool canDrop = true;
    std::string ItemIdentifier() const override { return "item"; }
    const Zundrel::Scriptables::Items::IItemData* ItemData() const override { return nullptr; }
    bool CanDrop() const override { return canDrop; }
    Engine::Transform* ItemTransform() const override { return nullptr; }
    void SetItemTransform(Engine::Transform*) override {}
    Engine::Transform* OffsetOnGrab() const override { return nullptr; }
    void SetOffsetOnGrab(Engine::Transform*) override {}
    std::shared_ptr<const Engine::AnimatorOverrideController> ItemAnimator() const override {
        return nullptr;
    }
    Engine::Event<>& OnGrab() override { return onGrab_; }
    Engine::Event<>& OnDrop() override { return onDrop_; }
    Engine::Task<> ItemToHand(Engine::Transform&, bool, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void ItemToHandFast(Engine::Transform&, bool, Engine::CancellationToken) override {}
    void Drop(Engine::Transform&, const Engine::Vector3&) override {}
    void Hide() override {}
    void Show() override {}

private:
    Engine::Event<> onGrab_, onDrop_;
};

// What the selector points at: a name, an interactable and a grabbable, each optional.
class FakeSelectable : public Game::Interaction::ISelectable {
public:
    std::string name;
    Game::Interaction::IInteractable* interactable = nullptr;
    Game::Interaction::IGrabbable* grabbable = nullptr;
    std::shared_ptr<const Engine::Sprite> icon;
    Engine::Transform* where = nullptr;

    const std::string& ItemName() const override { return name; }
    void SetItemName(const std::string& itemName) override { name = itemName; }
    const std::string& LocalizedName() const override { return name; }
    Game::Interaction::IInteractable* Interactable() const override { return interactable; }
    Game::Interaction::IGrabbable* Grabbable() const override { return grabbable; }
    Game::Interaction::IConsumable* Consumable() const override { return nullptr; }
    const std::vector<Engine::Ref<Engine::Collider>>& Collider() const override { return colliders_; }
    std::shared_ptr<const Engine::Sprite> InteractIcon() const override { return icon; }
    bool IsActive() const override { return true; }
    Engine::Transform& Transform() const override { return *where; }
    void SetLocalizedName(const std::string& localizedName) override { name = localizedName; }
    void Select() override {}
    void Unselect() override {}

private:
    std::vector<Engine::Ref<Engine::Collider>> colliders_;
};

class FakeSelector final : public Game::Player::IItemsSelector {
public:
    Game::Interaction::ISelectable* selected = nullptr;

    // Selects as the player's look does: the new selection, then the event.
    void Look(Game::Interaction::ISelectable* selectable) {
        selected = selectable;
        onSelected_.Invoke();
    }
    Game::Interaction::ISelectable* ItemSelected() const override { return selected; }
    const Engine::RaycastHit& LastHit() const override { return hit_; }
    Engine::Event<>& OnItemSelected() override { return onSelected_; }
    Engine::Event<>& OnItemUnselected() override { return onUnselected_; }
    void UnselectItem() override {
        ++unselects;
        if (selected != nullptr) {
            selected = nullptr;
            onUnselected_.Invoke();
        }
    }
    void Begin() override {}
    void Stop() override {}
    void SelectItem(Game::Interaction::ISelectable* selectable) override { Look(selectable); }

    int unselects = 0;

private:
    Engine::RaycastHit hit_;
    Engine::Event<> onSelected_, onUnselected_;
};

class FakeGrabber final : public Game::Player::IItemsGrabber {
public:
    Game::Interaction::IGrabbable* current = nullptr;

    void Grab(Game::Interaction::IGrabbable* item) {
        current = item;
        onGrabbed_.Invoke(item);
    }
    void Drop() {
        current = nullptr;
        onDropped_.Invoke();
    }
    Engine::Event<Game::Interaction::IGrabbable*>& OnItemGrabbed() override { return onGrabbed_; }
    Engine::Event<>& OnItemDropped() override { return onDropped_; }
    bool CarryingItem() const override { return current != nullptr; }
    Game::Interaction::IGrabbable* CurrentItem() const override { return current; }
    void SetCurrentItem(Game::Interaction::IGrabbable* item) override { current = item; }
    bool CanGrab() const override { return true; }
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(Game::Interaction::IGrabbable*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void FastGrabItem(Game::Interaction::IGrabbable*, Engine::CancellationToken) override {}
    Engine::Task<> DropItem(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> DropItem() override { return Engine::CompletedTask(); }
    void OnConsumeItem() override {}

private:
    Engine::Event<Game::Interaction::IGrabbable*> onGrabbed_;
    Engine::Event<> onDropped_;
};

class FakeInteractor final : public Game::Player::IItemsInteractor {
public:
    Game::Interaction::IInteractable* interactable = nullptr;
    Game::Interaction::IGrabbable* grabbable = nullptr;
    bool grabbing = false;
    bool dropping = false;
    int interactions = 0;
    int drops = 0;

    Game::Interaction::IInteractable* CurrentInteractable() const override { return interactable; }
    void SetCurrentInteractable(Game::Interaction::IInteractable* value) override { interactable = value; }
    Game::Interaction::IGrabbable* CurrentGrabbable() const override { return grabbable; }
    void SetCurrentGrabbable(Game::Interaction::IGrabbable* value) override { grabbable = value; }
    bool Grabbing() const override { return grabbing; }
    void SetGrabbing(bool value) override { grabbing = value; }
    bool Dropping() const override { return dropping; }
    void SetDropping(bool value) override { dropping = value; }
    Engine::Task<> DoInteract(Engine::CancellationToken) override {
        ++interactions;
        return Engine::CompletedTask();
    }
    Engine::Task<> DoDropItem(Engine::CancellationToken) override {
        ++drops;
        return Engine::CompletedTask();
    }
};

// The avatar: stance changes take stanceSeconds of game time; Spawn records where it was placed.
class FakePlayer final : public Engine::Component, public Game::Player::IPlayer {
public:
    FakeMovement movement;
    FakeSelector selector;
    FakeGrabber grabber;
    FakeInteractor interactor;
    FakeCamera* camera = nullptr;
    bool standing = true;
    bool alive = true;
    bool roomAbove = true;
    float stanceSeconds = 0.2f;
    int standUps = 0, bendDowns = 0, frees = 0, restores = 0, spawns = 0;
    bool spawnedVisible = false;
    Engine::Transform* spawnedAt = nullptr;

    Engine::Event<>& OnLive() override { return onLive_; }
    Engine::Event<>& OnKilledByEnemy() override { return onKilled_; }
    Engine::Event<>& OnCatched() override { return onCatched_; }
    Engine::Event<>& OnDeadByAccident() override { return onAccident_; }
    bool CanBeCatched() const override { return true; }
    void SetCanBeCatched(bool) override {}
    bool CanBeStunned() const override { return true; }
    void SetCanBeStunned(bool) override {}

    Game::Player::IPlayerCamera* PlayerCamera() const override { return camera; }
    Game::Player::IPlayerMovement* PlayerMovement() const override {
        return const_cast<FakeMovement*>(&movement);
    }
    Game::Player::IPlayerAnimator* playerAnimator() const override { return nullptr; }
    Game::Player::IItemsGrabber* ItemsGrabber() const override { return const_cast<FakeGrabber*>(&grabber); }
    Game::Player::IItemsSelector* ItemsSelector() const override {
        return const_cast<FakeSelector*>(&selector);
    }
    Game::Player::IItemsInteractor* ItemsInteractor() const override {
        return const_cast<FakeInteractor*>(&interactor);
    }
    Game::Player::IItemsCrafter* ItemsCrafter() const override { return nullptr; }
    Game::Player::IWeaponsRecharger* WeaponsRecharger() const override { return nullptr; }
    bool CanMove() const override { return true; }
    void SetCanMove(bool) override {}
    bool CanLook() const override { return true; }
    void SetCanLook(bool) override {}
    bool IsStanding() const override { return standing; }
    bool Alive() const override { return alive; }
    float Speed() const override { return 1.0f; }
    void SetHeightModifier(float) override {}
    Game::IA::IZoneDetector* ZoneDetector() const override { return nullptr; }
    Game::IA::ITarget* TargetBehaviour() const override { return nullptr; }
    Engine::Transform& PlayerTransform() const override { return transform(); }
    Engine::Event<>& OnPlayerStun() override { return onStun_; }
    Engine::Event<>& OnGetHitEvent() override { return onHit_; }
    Engine::Event<>& OnPlayerJumpscare() override { return onJumpscare_; }
    Engine::Task<> Spawn(Engine::Transform& spawnTransform, bool visible,
                         Engine::CancellationToken) override {
        ++spawns;
        spawnedAt = &spawnTransform;
        spawnedVisible = visible;
        return Engine::CompletedTask();
    }
    Engine::Task<> StandUp(Engine::CancellationToken) override {
        ++standUps;
        co_await Engine::Delay(Engine::Seconds(stanceSeconds));
        standing = true;
    }
    Engine::Task<> BendDown(Engine::CancellationToken) override {
        ++bendDowns;
        co_await Engine::Delay(Engine::Seconds(stanceSeconds));
        standing = false;
    }
    bool CanStandup() override { return roomAbove; }
    Engine::Task<> MoveTo(std::vector<Engine::Transform*>, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> MoveTo(Engine::Vector3, float, Engine::AnimationCurve,
                          Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void Teleport(Engine::Transform&) override {}
    Engine::Task<> LookAt(Engine::Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> JumpScare(Engine::Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void GetHit() override {}
    void Reset() override {}
    void Restart() override {}
    void Catch(Engine::Transform&, Engine::Vector3) override {}
    void Free() override { ++frees; }
    void RestoreFall() override { ++restores; }
    void ForceDeath() override { alive = false; }
    void Stun() override { onStun_.Invoke(); }
    void OnShoot(const std::string&) override {}

private:
    Engine::Event<> onLive_, onKilled_, onCatched_, onAccident_, onStun_, onHit_, onJumpscare_;
};

}  // namespace Zundrel::Testing
