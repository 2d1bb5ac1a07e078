/*
 * Gives hiding tests a wired player and a factory for wardrobes, so that a test has only to send
 * trigger callbacks and read the results. The constructor connects the fakes to the player
 * component, and MakeWardrobe builds a place, injects its services, wakes it and routes its events
 * into the inherited lines list. The time of a hide comes from HidingPlayer's walk and the place's
 * leaves. The ownInteractable and door pointers follow the latest wardrobe, so a test that makes
 * several reads the newest.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/settings/Settings.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"
#include "game/interaction/reactions/hiding/HideOnEnterPlace.h"
#include "game/player/interface/IItemsGrabber.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/input/FakeGameInputController.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/player/FakePlayerCameraMovement.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/game/world/FakeNoiseManager.h"

// A wardrobe and a player for the hiding-place tests.
namespace Zundrel::Game::Interaction::Testing {

// The player: its scripted walk notes the path and takes walkSeconds of game time.
class HidingPlayer final : public Player::Testing::FakePlayerComponent {
public:
    using FakePlayerComponent::MoveTo;
    // Tests add this to the 0.3 s of the leaves when they choose their waits, so changing the
    // default shifts their deadlines.
    float walkSeconds = 1.0f;
    // Holds copies of the positions as they were when the walk began, and grows over successive
    // walks until a test clears it.
    std::vector<Engine::Vector3> walked;

    // Notes every point before the first wait, so a test can read the path straight after entry.
    // The path is taken by value because the coroutine outlives the call. The player's transform
    // is not moved.
    Engine::Task<> MoveTo(std::vector<Engine::Transform*> path, Engine::CancellationToken token) override {
        for (Engine::Transform* point : path) {
            walked.push_back(point->position());
        }
        // Passing the token on lets a cancelled hide end the wait early.
        co_await Engine::Delay(Engine::Seconds(walkSeconds), token);
    }
};

// What is carried depends on item alone, which a test or SetCurrentItem sets. Grabbing and
// dropping finish at once without changing it, and the fake does not raise its two events itself.
class FakeItemsGrabber final : public Player::IItemsGrabber {
public:
    IGrabbable* item = nullptr;

    Engine::Event<IGrabbable*>& OnItemGrabbed() override { return grabbed_; }
    Engine::Event<>& OnItemDropped() override { return dropped_; }
    bool CarryingItem() const override { return item != nullptr; }
    IGrabbable* CurrentItem() const override { return item; }
    void SetCurrentItem(IGrabbable* value) override { item = value; }
    bool CanGrab() const override { return true; }
    // The request is ignored, so CanGrab stays true whatever the hiding place asks for.
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(IGrabbable*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void FastGrabItem(IGrabbable*, Engine::CancellationToken) override {}
    Engine::Task<> DropItem(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> DropItem() override { return Engine::CompletedTask(); }
    void OnConsumeItem() override {}

private:
    Engine::Event<IGrabbable*> grabbed_;
    Engine::Event<> dropped_;
};

using FakeCameraMovement = Player::Testing::FakePlayerCameraMovement;

class HidingWorld : public InteractionWorld {
protected:
    // Runs after the member initialisers, so playerObject already exists and can take its
    // components.
    HidingWorld() {
        inputManager.currentController = &scheme;
        // The two angles differ so that a swap of x and y shows up in the look direction a test
        // reads back.
        camera.rotation = {10.0f, 90.0f, 0.0f};
        camera.cameraMovement = &cameraMovement;

        // The height of 1 is what the path is levelled to; it differs from the wardrobe's 0 and
        // the path points' 5.
        playerObject.transform().SetPosition({0.0f, 1.0f, 0.0f});
        // Controller, target and player sit on one object, since a trigger callback receives just
        // the controller and the player has to be found from it.
        controller = &playerObject.AddComponent<Engine::CharacterController>();
        target = &playerObject.AddComponent<IA::Testing::FakeTarget>();
        player = &playerObject.AddComponent<HidingPlayer>();
        player->target = target;
        player->playerCamera = &camera;
        player->itemsGrabber = &grabber;
        movement.controller = controller;
        player->playerMovement = &movement;
    }

    // The wardrobe with its hide interaction, a two-point path, its door and (unless told otherwise) one
    // leaf closing over the player; `setup` runs before it wakes.
    HideOnEnterPlace& MakeWardrobe(const std::function<void(HideOnEnterPlace&)>& setup = {},
                                   bool leaf = true) {
        Engine::SceneObject& object = world.CreateDormant("Wardrobe", nullptr, scene);
        object.transform().SetPosition({3.0f, 0.0f, 0.0f});
        ownInteractable = &object.AddComponent<Interactable>();
        // Children are created in walking order, x 3.0 and then 3.5, and the loop below collects
        // them in that order. The y of 5 is deliberately not the player's.
        for (float x : {3.0f, 3.5f}) {
            Engine::SceneObject& point = world.CreateDormant("Point", &object, scene);
            point.transform().SetPosition({x, 5.0f, 0.0f});
        }
        Engine::SceneObject& doorObject = world.CreateDormant("WardrobeDoor", &object, scene);
        door = &doorObject.AddComponent<InteractableOpenClose>();
        door->rotationOpen = {0.0f, 90.0f, 0.0f};
        // With position motion off, the door's state can be judged by its y angle alone: 0 closed,
        // 90 open.
        door->applyPositionMotion = false;
        door->Inject(&audio, &noise, &tokens);
        auto& place = object.AddComponent<HideOnEnterPlace>();
        // The door is a child too, so the name check keeps it out of the path.
        for (Engine::Transform* child : object.transform().children()) {
            if (child->Owner().name == "Point") {
                place.hiddenTransforms.emplace_back(&child->Owner());
            }
        }
        place.interactableDoor = door;
        if (leaf) {
            Engine::SceneObject& leafObject = world.CreateDormant("Leaf", &object, scene);
            // The leaf starts at 90 degrees and local position zero; its entry below sends it to z
            // 0.5 and angle 0, so both the move and the turn can be seen.
            leafObject.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
            place.doors.push_back({&leafObject, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}});
        }
        place.eventToAchieveOnEnter = "WardrobeEntered";
        place.eventToAchieveOnExit = "WardrobeLeft";
        place.hideAudioName = "WardrobeClose";
        place.Inject(&inputManager, &audio, &checkables, &settings, &tokens);
        // Runs after the defaults, so a test can override any of them, and before Awaken, so the
        // place wakes with the changed values. An empty function is skipped, as calling one would
        // throw.
        if (setup) {
            setup(place);
        }
        world.Awaken(object);
        // Event order is checked through the one shared list; a second wardrobe writes to the same
        // list.
        place.OnBeginHide().Add([this] { lines.push_back("begin hide"); });
        place.OnEndHidding().Add([this] { lines.push_back("end hidding"); });
        place.OnExit().Add([this] { lines.push_back("exit"); });
        return place;
    }

    bool Achieved(const std::string& name) { return checkables.GetCheckableEvent(name)->Achieved(); }
    // Needs a wardrobe made with its leaf, because front() on an empty list is undefined.
    Engine::SceneObject& Leaf(HideOnEnterPlace& place) { return *place.doors.front().doorTransform.Get(); }

    Input::Testing::FakeGameInputController scheme;
    Input::Testing::FakeGameInputControllerManager inputManager;
    CheckableEvents::CheckableEventsProvider checkables;
    Zundrel::Data::Settings settings;
    Environment::Noise::Testing::FakeNoiseManager noise;
    Utils::Testing::FakeTimeAdapter time;
    Player::Testing::FakePlayerCamera camera;
    FakeCameraMovement cameraMovement;
    FakeItemsGrabber grabber;
    FakeGrabbable item;
    Player::Testing::FakePlayerMovement movement;
    // Created by the initialiser through the base class, which is complete by then; the
    // constructor relies on this.
    Engine::SceneObject& playerObject = Object("Player");
    Engine::CharacterController* controller = nullptr;
    IA::Testing::FakeTarget* target = nullptr;
    HidingPlayer* player = nullptr;
    Interactable* ownInteractable = nullptr;
    InteractableOpenClose* door = nullptr;
};

}  // namespace Zundrel::Game::Interaction::Testing
