/*
 * Builds the small world the cheat tests share and joins its fakes into one player and one input
 * scheme. Components under test are given pointers to these fakes, and the tests then read the
 * fakes to see what happened. Time passes only through Frames, so a test decides how far waiting
 * work gets. The order of the members is part of the design, because it settles both what is ready
 * during construction and what is still alive during teardown.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/physics/CharacterController.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/input/FakeGameInputController.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakeItemsGrabber.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/game/player/items/ItemsFakes.h"
#include "tests/ui/framework/Fakes.h"

// A small level for the cheat and radar tests: a player whose body stands where a test puts it, his hand,
// the HUD's views and the pause button.
namespace Zundrel::Data::Progression::Cheat::Testing {

using Lines = std::vector<std::string>;

class HintsWorld {
protected:
    HintsWorld() {
        // Runs in the body because it needs the world and the loop, both of which are complete by
        // then.
        tweens.Install(world, loop);
        player.itemsGrabber = &grabber;
        player.playerMovement = &movement;
        // The target is a component on its own object but takes its feet from the body, so moving
        // the body moves the feet too.
        player.target = &target;
        player.bodyTransform = &body.transform();
        movement.controller = &body.AddComponent<Engine::CharacterController>();
        target.feet = &body.transform();
        // The pause button the tests count on is the one of this scheme, reached through the input
        // manager.
        input.currentController = &scheme;
    }

    // A frame lasts a tenth of a second, so Frames(5) lets about half a second of game time pass.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    Engine::SceneObject& Object(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent, &scene);
    }
    void PlacePlayer(Engine::Vector3 position) { body.transform().SetPosition(position); }

    Engine::CaptureSink log;
    // Shared notebook for handlers and reactions; its order is the order in which they ran.
    Lines lines;
    Game::Interaction::Testing::FakeCanvasRoot canvas;
    Game::Interaction::Testing::FakeTokens tokens;
    Zundrel::Testing::FakeCheckableEvents checkables;
    Zundrel::Testing::FakeSettings settings;
    Zundrel::Testing::Items::FakeItemsFacade items;
    Utils::Testing::FakeTimeAdapter time;
    Game::Testing::FakeGameRestarter restarter;
    Game::Input::Testing::FakeGameInputController scheme;
    Game::Input::Testing::FakeGameInputControllerManager input;
    Game::Player::Testing::FakeItemsGrabber grabber;
    Game::Player::Testing::FakePlayerMovement movement;
    Game::Player::Testing::FakePlayer player;
    // The world after the fakes: its components still reach them while it is torn down.
    Engine::World world;
    // The loop refers to the world, the scheduler to its clock and the phases to both scheduler
    // and loop, so these lines cannot be swapped freely.
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    // Must precede body and target: their initialisers call Object, which places them in this
    // scene.
    Engine::Scene& scene = world.CreateScene("Level");
    Engine::SceneObject& body = Object("PlayerBody");
    Game::IA::Testing::FakeTarget& target =
        Object("PlayerTarget").AddComponent<Game::IA::Testing::FakeTarget>();
};

}  // namespace Zundrel::Data::Progression::Cheat::Testing
