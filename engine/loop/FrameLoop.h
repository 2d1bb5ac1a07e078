#pragma once

#include <array>
#include <vector>

#include "engine/core/World.h"

namespace Zundrel::Engine {

// Points in a frame where engine systems (input, physics, tasks, tweens, scene loads) run.
enum class FramePhase {
    Input,            // before anything else
    PhysicsStep,      // inside each fixed step, after the components' FixedUpdate
    AfterUpdate,      // tasks waiting for the next frame or a delay that has run out
    AfterLateUpdate,  // tweens
    EndOfFrame,       // end-of-frame waits, after "rendering"
    AfterDestroy,     // scene loads that were asked for
    Count
};

// An engine system driven by the frame loop at one phase.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Run(World& world) = 0;
};

// One frame, in this order: input; fixed steps (FixedUpdate, physics step and its callbacks);
// Start of new components; Update; task waits; LateUpdate; tweens; end-of-frame waits; deferred
// destroys; scene loads. timeScale 0 stops scaled time and the fixed steps, not unscaled time.
class FrameLoop {
public:
    explicit FrameLoop(World& world) : world_(world) {}

    // Systems are not owned and must outlive the loop or be removed first.
    void Add(FramePhase phase, FrameSystem& system);
    void Remove(FrameSystem& system);

    // Runs one frame of `unscaledSeconds` (real time advances by `realSeconds`, the same headless).
    void Step(float unscaledSeconds, double realSeconds);
    void Step(float unscaledSeconds) { Step(unscaledSeconds, unscaledSeconds); }

    // Fixed steps per frame are capped so a long stall does not spiral.
    int maxFixedStepsPerFrame = 8;

    World& world() const { return world_; }

private:
    void RunPhase(FramePhase phase);

    World& world_;
    std::array<std::vector<FrameSystem*>, static_cast<size_t>(FramePhase::Count)> systems_;
};

}  // namespace Zundrel::Engine
