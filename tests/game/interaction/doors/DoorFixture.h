/*
 * Builds single and double doors for the door tests and records what they report. Each maker
 * creates a dormant object, fills in the door's fields and services, wakes it and only then starts
 * listening. The events of all doors go into one list, so a test can check their order across the
 * wings and the double door. The noise and time fakes are shared by the doors of a test.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/interaction/interactables/doors/InteractableDoubleDoorBasic.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/world/FakeNoiseManager.h"

// Doors in a small level: each door notes its events into the shared list as "<door> <event>".
namespace Zundrel::Game::Interaction::Testing {

using FakeNoise = Environment::Noise::Testing::FakeNoiseManager;
using Environment::Noise::NoiseIntensity;

class DoorWorld : public InteractionWorld {
protected:
    // A door that opens by turning 90 degrees and sliding 1 unit, with a navigation obstacle unless told
    // otherwise; `setup` runs before it wakes.
    InteractableOpenClose& MakeDoor(const char* name,
                                    const std::function<void(InteractableOpenClose&)>& setup = {},
                                    bool obstacle = true) {
        // The door hangs in a frame; its poses are local to it.
        Engine::SceneObject& frame = Object("Frame");
        // Off the origin, so that local and world positions differ: a closed door has a slide of 0
        // while its noise is heard at (2, 0, 3).
        frame.transform().SetPosition({2.0f, 0.0f, 3.0f});
        Engine::SceneObject& object = world.CreateDormant(name, &frame, scene);
        auto& door = object.AddComponent<InteractableOpenClose>();
        if (obstacle) {
            object.AddComponent<Engine::NavMeshObstacle>();
        }
        door.rotationOpen = {0.0f, 90.0f, 0.0f};
        door.positionOpen = {1.0f, 0.0f, 0.0f};
        door.openAudioName = "DoorOpen";
        door.closeAudioName = "DoorClose";
        door.Inject(&audio, &noise, &tokens);
        // Runs after the defaults and the injection, so a test can override any of them or add
        // components that wake together with the door.
        if (setup) {
            setup(door);
        }
        world.Awaken(object);
        Listen(door, name);
        return door;
    }

    InteractableDoubleDoorBasic& MakeDoubleDoor(std::initializer_list<InteractableOpenClose*> wings,
                                                bool automatic) {
        Engine::SceneObject& object = world.CreateDormant("Double", nullptr, scene);
        auto& door = object.AddComponent<InteractableDoubleDoorBasic>();
        for (InteractableOpenClose* wing : wings) {
            // A null wing is passed on as it is, which lets a test build a double door that lacks
            // its first wing.
            door.doors.emplace_back(wing);
        }
        door.openAndCloseAutomatic = automatic;
        door.Inject(&time);
        world.Awaken(object);
        Listen(door, "Double");
        return door;
    }

    // Takes the interface, so both kinds of door can be recorded. The handlers run after this call
    // returns, hence the name is captured by value; they also hold the fixture's pointer and must
    // not fire once it is gone.
    void Listen(IOpenClose& door, const std::string& name) {
        door.OnStartInteraction().Add([this, name] { lines.push_back(name + " start"); });
        door.OnEndInteraction().Add([this, name] { lines.push_back(name + " end"); });
        door.OnOpen().Add([this, name] { lines.push_back(name + " open"); });
        door.OnClose().Add([this, name] { lines.push_back(name + " close"); });
    }

    // Dereferences the lookup, so it is meant for doors made with an obstacle.
    static Engine::NavMeshObstacle& Obstacle(InteractableOpenClose& door) {
        return *door.gameObject().GetComponent<Engine::NavMeshObstacle>();
    }
    static float Yaw(const InteractableOpenClose& door) { return door.transform().localEulerAngles().y; }
    // Local to the frame: 0 when closed and 1 when open with the default pose, whatever the
    // frame's position.
    static float Slide(const InteractableOpenClose& door) { return door.transform().localPosition().x; }

    FakeNoise noise;
    Utils::Testing::FakeTimeAdapter time;
};

}  // namespace Zundrel::Game::Interaction::Testing
