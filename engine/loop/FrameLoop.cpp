/*
 * Runs one frame by calling the systems listed for each phase between the world's own passes, in
 * the order they were added. The shared state is the world's clock: Step overwrites its delta time
 * during fixed steps and puts it back before Update.
 */
#include "engine/loop/FrameLoop.h"

#include <algorithm>

namespace Zundrel::Engine {

void FrameLoop::Add(FramePhase phase, FrameSystem& system) {
    systems_[static_cast<size_t>(phase)].push_back(&system);
}

void FrameLoop::Remove(FrameSystem& system) {
    for (auto& list : systems_) {
        list.erase(std::remove(list.begin(), list.end(), &system), list.end());
    }
}

void FrameLoop::RunPhase(FramePhase phase) {
    const auto& list = systems_[static_cast<size_t>(phase)];
    // Indexing, with the size read anew each pass, keeps the loop valid when a running system adds
    // another to this phase.
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->Run(world_);
    }
}

void FrameLoop::Step(float unscaledSeconds, double realSeconds) {
    Clock& clock = world_.clock;
    clock.BeginFrame(unscaledSeconds, realSeconds);

    RunPhase(FramePhase::Input);

    // Fixed steps catch the physics clock up with scaled time; none run while paused.
    const float frameDelta = clock.deltaTime;
    int steps = 0;
    while (clock.fixedDeltaTime > 0.0f && clock.fixedTime + clock.fixedDeltaTime <= clock.time + 1e-9 &&
           steps < maxFixedStepsPerFrame) {
        clock.fixedTime += clock.fixedDeltaTime;
        clock.deltaTime = clock.fixedDeltaTime;
        world_.RunStarts();
        world_.RunFixedUpdate();
        RunPhase(FramePhase::PhysicsStep);
        ++steps;
    }
    // With fixedTime 1, time 10 and a step of 0.02, eight steps reach 1.16; fixedTime then jumps
    // to 9.98, so at most one step stays owed.
    if (steps == maxFixedStepsPerFrame) {
        clock.fixedTime = std::max(clock.fixedTime, clock.time - clock.fixedDeltaTime);
    }
    clock.deltaTime = frameDelta;

    world_.RunStarts();
    world_.RunUpdate();
    RunPhase(FramePhase::AfterUpdate);
    world_.RunLateUpdate();
    RunPhase(FramePhase::AfterLateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    world_.FlushDestroys();
    RunPhase(FramePhase::AfterDestroy);
}

}  // namespace Zundrel::Engine
