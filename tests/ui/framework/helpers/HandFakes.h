#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"

// The player's hand as the conditions and mini-games see it: an items grabber that records what it
// was asked, the items it holds, and a player that only hands the grabber out.
namespace Zundrel::Testing {

// An item lying on its own scene object; its identifier is editor data.
class FakeItem final : public Engine::Component, public Game::Interaction::IGrabbable {
public:
    std::string identifier = "unnamed";

    std::string ItemIdentifier() const override { return identifier; }
    const Scriptables::Items::IItemData* ItemData() const override { return nullptr; }
    Engine::Transform* ItemTransform() const override { return &transform(); }
    void SetItemTransform(Engine::Transform*) override {}
    Engine::Transform* OffsetOnGrab() const override { return nullptr; }
    void SetOffsetOnGrab(Engine::Transform*) override {}
    std::shared_ptr<const Engine::AnimatorOverrideController> ItemAnimator() const override {
        return nullptr;
    }
    Engine::Event<>& OnGrab() override { return onGrab_; }
    Engine::Event<>& OnDrop() override { return onDrop_; }
    bool CanDrop() const override { return true; }
    Engine::Task<> ItemToHand(Engine::Transform&, bool, Engine::CancellationToken) override { co_return; }
    void ItemToHandFast(Engine::Transform&, bool, Engine::CancellationToken) override {}
    void Drop(Engine::Transform&, const Engine::Vector3&) override {}
    void Hide() override {}
    void Show() override {}

private:
    Engine::Event<> onGrab_, onDrop_;
};

// Holds one item. GrabItem takes a frame, as an animated grab would, and stops (as cancelled) when
// its token is cancelled; the quick drop empties the hand at once.
class FakeItemsGrabber final : public Game::Player::IItemsGrabber {
public:
    Game::Interaction::IGrabbable* current = nullptr;
    std::vector<std::string> calls;  // "Drop", "Grab <identifier>", "Grab stopped"

    Engine::Event<Game::Interaction::IGrabbable*>& OnItemGrabbed() override { return onGrabbed_; }
    Engine::Event<>& OnItemDropped() override { return onDropped_; }
    bool CarryingItem() const override { return current != nullptr; }
    Game::Interaction::IGrabbable* CurrentItem() const override { return current; }
    void SetCurrentItem(Game::Interaction::IGrabbable* item) override { current = item; }
    bool CanGrab() const override { return true; }
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(Game::Interaction::IGrabbable* item, Engine::CancellationToken token) override {
        const bool canceled = co_await Engine::NextFrame(token).SuppressCancellationThrow();
        if (canceled) {
            calls.push_back("Grab stopped");
            throw Engine::OperationCanceledException(token);
        }
        calls.push_back("Grab " + item->ItemIdentifier());
        current = item;
        onGrabbed_.Invoke(item);
    }
    void FastGrabItem(Game::Interaction::IGrabbable* item, Engine::CancellationToken) override {
        current = item;
    }
    Engine::Task<> DropItem(Engine::CancellationToken) override { return DropItem(); }
    Engine::Task<> DropItem() override {
        calls.push_back("Drop");
        current = nullptr;
        onDropped_.Invoke();
        co_return;
    }
    void OnConsumeItem() override { current = nullptr; }

private:
    Engine::Event<Game::Interaction::IGrabbable*> onGrabbed_;
    Engine::Event<> onDropped_;
};

// Only the grabber is real; the rest answers with nothing.
class FakePlayer final : public Game::Player::IPlayer {
public:
    explicit FakePlayer(Game::Player::IItemsGrabber* grabber) : grabber_(grabber) {}

    Engine::Event<>& OnLive() override { return none_; }
    Engine::Event<>& OnKilledByEnemy() override { return none_; }
    Engine::Event<>& OnCatched() override { return none_; }
    Engine::Event<>& OnDeadByAccident() override { return none_; }
    bool CanBeCatched() const override { return true; }
    void SetCanBeCatched(bool) override {}
    bool CanBeStunned() const override { return true; }
    void SetCanBeStunned(bool) override {}

    Game::Player::IPlayerCamera* PlayerCamera() const override { return nullptr; }
    Game::Player::IPlayerMovement* PlayerMovement() const override { return nullptr; }
    Game::Player::IPlayerAnimator* playerAnimator() const override { return nullptr; }
    Game::Player::IItemsGrabber* ItemsGrabber() const override { return grabber_; }
    Game::Player::IItemsSelector* ItemsSelector() const override { return nullptr; }
    Game::Player::IItemsInteractor* ItemsInteractor() const override { return nullptr; }
    Game::Player::IItemsCrafter* ItemsCrafter() const override { return nullptr; }
    Game::Player::IWeaponsRecharger* WeaponsRecharger() const override { return nullptr; }
    bool CanMove() const override { return true; }
    void SetCanMove(bool) override {}
    bool CanLook() const override { return true; }
    void SetCanLook(bool) override {}
    bool IsStanding() const override { return true; }
    bool Alive() const override { return true; }
    float Speed() const override { return 1.0f; }
    void SetHeightModifier(float) override {}
    Game::IA::IZoneDetector* ZoneDetector() const override { return nullptr; }
    Game::IA::ITarget* TargetBehaviour() const override { return nullptr; }
    Engine::Transform& PlayerTransform() const override { return *transform_; }
    Engine::Event<>& OnPlayerStun() override { return none_; }
    Engine::Event<>& OnGetHitEvent() override { return none_; }
    Engine::Event<>& OnPlayerJumpscare() override { return none_; }
    Engine::Task<> Spawn(Engine::Transform&, bool, Engine::CancellationToken) override { co_return; }
    Engine::Task<> StandUp(Engine::CancellationToken) override { co_return; }
    Engine::Task<> BendDown(Engine::CancellationToken) override { co_return; }
    bool CanStandup() override { return true; }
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
    Game::Player::IItemsGrabber* grabber_;
    Engine::Transform* transform_ = nullptr;  // never asked for by these tests
    Engine::Event<> none_;
};

}  // namespace Zundrel::Testing
