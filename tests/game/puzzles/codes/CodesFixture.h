/*
 * Builds the world that the code tests inherit and gives them helpers to step time, create objects
 * in one scene and count logged warnings. Tasks, tweens and components advance when Seconds steps
 * the loop.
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
#include "engine/tween/Tween.h"
#include "game/puzzles/codes/PasswordsProvider.h"

// A small level for the level-code tests: a world with tasks, tweens and the real code store.
namespace Zundrel::Game::Interaction::Testing {

class CodesWorld {
protected:
    CodesWorld() { tweens.Install(world, loop); }

    // Frames of 0.1 s of game time.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so 2.1 s gives 21 steps even if the
        // product falls just below 21.
        for (int i = 0; i < static_cast<int>(seconds * 10.0 + 0.5); ++i) {
            loop.Step(0.1f);
        }
    }
    Engine::SceneObject& Object(const char* name, Engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent, &scene);
    }
    int Warnings(const std::string& text) const {
        int count = 0;
        for (const auto& record : log.records) {
            if (record.level >= Engine::LogLevel::Warning && record.message.find(text) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    // Order matters: the loop, the scheduler and the phases are built from members above them, so
    // those must be constructed first and destroyed last.
    Engine::CaptureSink log;
    PasswordsProvider passwords;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::Scene& scene = world.CreateScene("Level");
};

}  // namespace Zundrel::Game::Interaction::Testing
