#pragma once

#include "engine/async/TaskScheduler.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine::Testing {

// A hand-driven frame loop: the clock and the two scheduler points, nothing else.
struct FrameDriver {
    // One frame: the clocks advance, then the waits after Update, then the end-of-frame waits.
    void Frame(float unscaledSeconds = 0.25f) { Frame(unscaledSeconds, unscaledSeconds); }
    void Frame(float unscaledSeconds, double realSeconds) {
        clock.BeginFrame(unscaledSeconds, realSeconds);
        scheduler.RunFrameWaits();
        scheduler.RunEndOfFrame();
    }
    void Frames(int count, float unscaledSeconds = 0.25f) {
        for (int i = 0; i < count; ++i) {
            Frame(unscaledSeconds);
        }
    }

    Clock clock;
    TaskScheduler scheduler{clock};
    TaskScheduler::ScopedCurrent current{scheduler};
};

}  // namespace Zundrel::Engine::Testing
