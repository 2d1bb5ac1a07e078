/*
 * A player assembled from recording parts, for tests of the code that turns input into movement,
 * selection, grabbing and interaction. The player owns its movement, selector, grabber and
 * interactor and plugs them into its base class, while the camera is a separate component attached
 * from outside. Traffic runs two ways: tests raise events with helpers such as Look, Grab and
 * Drop, and the interface methods count or store what the code under test asks for. Most requests
 * are only recorded and do not alter what is selected or carried.
 */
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
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/player/FakePlayerMovement.h"

// The player's parts as the input code sees them: each records what it was asked. Members the input
// code never calls answer with nothing.
namespace Zundrel::Testing {

using Game::Data::BidimensionalInput;

using FakeMovement = Game::Player::Testing::FakePlayerMovement;

// The eye: a component, its transform the object's.
class FakeCamera final : public Engine::Component, public Game::Player::Testing::FakePlayerCamera {
public:
    // Current and default clip distance start equal, so a test can tell a changed distance from a
    // restored one.
    FakeCamera() {
        farClipPlane = 100.0f;
        defaultFarClipPlane = 100.0f;
    }
    // Taken from the component side, so the camera has to sit on a scene object before this is
    // called.
    Engine::Transform& Transform() const override { return transform(); }
};

// Shares its name with its base class in another namespace, hence the full qualification. It only
// presets the fields tests rely on.
class FakeGrabbable final : public Game::Interaction::Testing::FakeGrabbable {
public:
    // Each instance gets the same identifier, so tests tell two items apart by address or by
    // giving one a new identifier.
    explicit FakeGrabbable(bool droppable = true) {
        identifier = "item";
        canDrop = droppable;
    }
};

// What the selector points at: a name, an interactable and a grabbable, each optional.
class FakeSelectable : public Game::Interaction::ISelectable {
public:
    // One string serves as item name and localized name, so setting either changes both: after
    // SetItemName("a") and SetLocalizedName("b"), ItemName returns "b".
    std::string name;
    // This pointer and the two below it are not owned; what they point at has to live as long as
    // the selectable is used.
    Game::Interaction::IInteractable* interactable = nullptr;
    Game::Interaction::IGrabbable* grabbable = nullptr;
    std::shared_ptr<const Engine::Sprite> icon;
    // Must be set before Transform is called, which dereferences it without a check.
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

// Selection source driven by the test through Look, or by the code under test through the
// interface. Both work on the same pointer.
class FakeSelector final : public Game::Player::IItemsSelector {
public:
    Game::Interaction::ISelectable* selected = nullptr;

    // Selects as the player's look does: the new selection, then the event.
    void Look(Game::Interaction::ISelectable* selectable) {
        // Stored before the event, so a handler that asks ItemSelected gets the new target.
        // Passing null also raises the selected event; only UnselectItem raises the unselected
        // one.
        selected = selectable;
        onSelected_.Invoke();
    }
    Game::Interaction::ISelectable* ItemSelected() const override { return selected; }
    // A default-constructed hit that nothing here updates.
    const Engine::RaycastHit& LastHit() const override { return hit_; }
    Engine::Event<>& OnItemSelected() override { return onSelected_; }
    Engine::Event<>& OnItemUnselected() override { return onUnselected_; }
    // Counts each request but raises the event only if something was selected: after one Look, two
    // calls give a count of 2 and one event. The pointer is cleared first, so handlers find
    // nothing selected.
    void UnselectItem() override {
        ++unselects;
        if (selected != nullptr) {
            selected = nullptr;
            onUnselected_.Invoke();
        }
    }
    void Begin() override {}
    void Stop() override {}
    // Goes through Look, so a selection made by the code under test raises the same event as one
    // made by the test.
    void SelectItem(Game::Interaction::ISelectable* selectable) override { Look(selectable); }

    int unselects = 0;

private:
    Engine::RaycastHit hit_;
    Engine::Event<> onSelected_, onUnselected_;
};

// Holds the carried item. Grab and Drop act out a finished grab or drop, events included, whereas
// the interface's grab and drop requests are at most recorded and leave the carried item as it
// was.
class FakeGrabber final : public Game::Player::IItemsGrabber {
public:
    Game::Interaction::IGrabbable* current = nullptr;

    // The item is set before the event, so CarryingItem is already true inside a handler.
    void Grab(Game::Interaction::IGrabbable* item) {
        current = item;
        onGrabbed_.Invoke(item);
    }
    // Clears first, so handlers see empty hands. The event is raised even if nothing was carried.
    void Drop() {
        current = nullptr;
        onDropped_.Invoke();
    }
    Engine::Event<Game::Interaction::IGrabbable*>& OnItemGrabbed() override { return onGrabbed_; }
    Engine::Event<>& OnItemDropped() override { return onDropped_; }
    bool CarryingItem() const override { return current != nullptr; }
    Game::Interaction::IGrabbable* CurrentItem() const override { return current; }
    // Changes the item silently; use Grab or Drop when listeners have to hear of it.
    void SetCurrentItem(Game::Interaction::IGrabbable* item) override { current = item; }
    bool CanGrab() const override { return true; }
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(Game::Interaction::IGrabbable*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    // Kept in call order and not made current: a test that needs the item carried afterwards calls
    // Grab.
    void FastGrabItem(Game::Interaction::IGrabbable* item, Engine::CancellationToken) override {
        fastGrabbed.push_back(item);
    }
    // The two overloads have separate counters so that a test can tell which one was chosen.
    Engine::Task<> DropItem(Engine::CancellationToken) override {
        ++dropItemsWithToken;
        return Engine::CompletedTask();
    }
    Engine::Task<> DropItem() override {
        ++dropItems;
        return Engine::CompletedTask();
    }
    void OnConsumeItem() override {}

    int dropItems = 0;           // calls of DropItem without a token
    int dropItemsWithToken = 0;  // calls of DropItem with one
    std::vector<Game::Interaction::IGrabbable*> fastGrabbed;

private:
    Engine::Event<Game::Interaction::IGrabbable*> onGrabbed_;
    Engine::Event<> onDropped_;
};

// Plain storage for the interaction state. The flags change only when set, by a test or through
// the interface.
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
    // Completes at once without touching the grabbing and dropping flags, so a test that needs an
    // interaction in progress sets them itself.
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
class FakePlayer final : public Game::Player::Testing::FakePlayerComponent {
public:
    // Owned by value; the base class points at these parts, so a player must stay where it was
    // built.
    FakeMovement movement;
    FakeSelector selector;
    FakeGrabber grabber;
    FakeInteractor interactor;
    // Null until assigned, because the camera lives on a scene object of its own. PlayerCamera
    // returns null until then.
    FakeCamera* camera = nullptr;
    int frees = 0, restores = 0;

    // The members exist by the time this body runs, so their addresses can be handed to the base
    // class here.
    FakePlayer() {
        playerMovement = &movement;
        itemsSelector = &selector;
        itemsGrabber = &grabber;
        itemsInteractor = &interactor;
        stanceChanges = true;
        // The base reports its actions by name through this hook. Names not listed have no further
        // effect here, and the captured pointer ties the hook to this very object.
        onCall = [this](const std::string& action) {
            if (action == "Free") {
                ++frees;
            } else if (action == "RestoreFall") {
                ++restores;
            } else if (action == "ForceDeath") {
                // Death takes effect at once, so code that reads the flag right after the call
                // sees it.
                alive = false;
            } else if (action == "Stun") {
                onStun.Invoke();
            }
        };
    }
    Game::Player::IPlayerCamera* PlayerCamera() const override { return camera; }
};

}  // namespace Zundrel::Testing
