#pragma once

#include "engine/async/TaskScheduler.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {

// Drives a TaskScheduler from the frame loop: frame and time waits after Update, end-of-frame waits
// after the tweens. Makes the scheduler current for its lifetime; removes itself from the loop.
class SchedulerPhases {
public:
    SchedulerPhases(TaskScheduler& scheduler, FrameLoop& loop);
    ~SchedulerPhases();
    SchedulerPhases(const SchedulerPhases&) = delete;
    SchedulerPhases& operator=(const SchedulerPhases&) = delete;

private:
    struct FrameWaits final : FrameSystem {
        TaskScheduler* scheduler;
        void Run(World&) override { scheduler->RunFrameWaits(); }
    };
    struct EndOfFrameWaits final : FrameSystem {
        TaskScheduler* scheduler;
        void Run(World&) override { scheduler->RunEndOfFrame(); }
    };

    FrameLoop& loop_;
    TaskScheduler::ScopedCurrent current_;
    FrameWaits frameWaits_;
    EndOfFrameWaits endOfFrameWaits_;
};

}  // namespace Zundrel::Engine
