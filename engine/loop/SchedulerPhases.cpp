/*
 * Hooks a task scheduler into two phases of the frame loop and unhooks it on destruction, so the
 * loop must outlive this object.
 */
#include "engine/loop/SchedulerPhases.h"

namespace Zundrel::Engine {

SchedulerPhases::SchedulerPhases(TaskScheduler& scheduler, FrameLoop& loop)
    : loop_(loop), current_(scheduler) {
    // The pointers are set before Add, since the loop may call Run from then on.
    frameWaits_.scheduler = &scheduler;
    endOfFrameWaits_.scheduler = &scheduler;
    loop_.Add(FramePhase::AfterUpdate, frameWaits_);
    loop_.Add(FramePhase::EndOfFrame, endOfFrameWaits_);
}

SchedulerPhases::~SchedulerPhases() {
    loop_.Remove(frameWaits_);
    loop_.Remove(endOfFrameWaits_);
}

}  // namespace Zundrel::Engine
