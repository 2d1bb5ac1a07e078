#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/tween/Tween.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"

// A small level for the world's reaction tests: a frame loop with tasks and tweens, the level's real flags,
// and a list of what happened.
namespace Zundrel::Game::Environment::Testing {

using Lines = std::vector<std::string>;

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() { tweens.Install(world, loop); }

    // Frames of `seconds` each (0.1 s by default).
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(seconds);
        }
    }
    Engine::SceneObject& Object(const char* name, Engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent, &scene);
    }
    // An object that is not awake yet: fields and services are set before its components' Awake,
    // as the loader does; Live then wakes it.
    Engine::SceneObject& Dormant(const char* name) { return world.CreateDormant(name, nullptr, scene); }
    void Live(Engine::SceneObject& object) { world.Awaken(object); }

    void Achieve(const std::string& name) { events.GetCheckableEvent(name)->Achieve(); }
    void Fail(const std::string& name) { events.GetCheckableEvent(name)->Fail(); }
    bool Achieved(const std::string& name) { return events.GetCheckableEvent(name)->Achieved(); }
    // Notes "<name> achieved" and "<name> failed" as they happen.
    void Watch(const std::string& name) {
        auto checkableEvent = events.GetCheckableEvent(name);
        checkableEvent->OnAchieve().Add([this, name] { lines.push_back(name + " achieved"); });
        checkableEvent->OnFail().Add([this, name] { lines.push_back(name + " failed"); });
    }
    Lines LogLines() const {
        Lines out;
        for (const auto& record : log.records) {
            out.push_back(record.message);
        }
        return out;
    }

    Engine::CaptureSink log;
    Lines lines;
    CheckableEvents::CheckableEventsProvider events;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::Scene& scene = world.CreateScene("Level");
};

}  // namespace Zundrel::Game::Environment::Testing
