/*
 * Builds the scene and the clockwork that the item tests share. The constructor names the layers
 * and hooks physics and tweens into the frame loop; a test then creates objects with Object or Box
 * and moves game time on with Frames or RunUntil. Nothing advances by itself, so the state between
 * two steps can be checked at exact times.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "tests/game/player/items/ItemsFakes.h"

namespace Zundrel::Testing::Items {

inline constexpr int kItemsLayer = 8;
inline constexpr int kOverlayLayer = 9;
inline constexpr int kHudLayer = 10;
inline constexpr int kWallsLayer = 11;

// One world with the frame loop, game-time waits, physics and tweens, and the layers items move between.
// Frames are 50 ms of game time.
class ItemsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    ItemsFixture() {
        Engine::Layers::SetName(kItemsLayer, "Items");
        Engine::Layers::SetName(kOverlayLayer, "CameraOverlayItems");
        Engine::Layers::SetName(kHudLayer, "HUD");
        Engine::Layers::SetName(kWallsLayer, "Walls");
        world.clock.fixedDeltaTime = 0.02f;
        physics.Install(loop);
        tweens.Install(world, loop);
    }
    // Layer names are set through static calls and outlast the fixture, so they are put back for
    // the next test.
    ~ItemsFixture() override { Engine::Layers::ResetToDefaults(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kFrame);
        }
    }
    // Frames until `seconds` of game time have passed since the fixture started (at most).
    void RunUntil(double seconds) {
        // Half a frame of slack absorbs rounding in the summed clock: for 0.35 the last step
        // starts at about 0.30, and a clock at 0.3499 does not take another. Game time has to be
        // running, since with a time scale of 0 the condition would stay true.
        while (world.clock.time + kFrame / 2 < seconds) {
            loop.Step(kFrame);
        }
    }
    Engine::SceneObject& Object(const std::string& name, Engine::Vector3 position = Engine::Vector3(0.0f),
                                Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& o = world.CreateObject(name, parent);
        o.transform().SetPosition(position);
        return o;
    }
    Engine::SceneObject& Box(const std::string& name, Engine::Vector3 position, int layer,
                             Engine::Vector3 size = Engine::Vector3(0.2f), bool trigger = false) {
        Engine::SceneObject& o = Object(name, position);
        o.SetLayer(layer);
        auto& box = o.AddComponent<Engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        // Lets physics queries see the new box without waiting for a step.
        physics.SyncTransforms();
        return o;
    }

    // Outlive the world, as the app's services outlive every scene.
    Engine::CaptureSink log;
    Log calls;
    FakeTimeAdapter time;
    FakeTokens tokens;
    FakeAudio audio;
    FakeRestarter restarter;

    // Members are built in this order and destroyed in reverse. The world comes first because the
    // loop, the scheduler and physics hold on to it or its clock, and the phases need both
    // scheduler and loop.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::PhysicsWorld physics{world};
    Engine::TweenManager tweens;
};

}  // namespace Zundrel::Testing::Items
