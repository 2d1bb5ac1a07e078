#include "engine/async/TaskScheduler.h"

#include <stdexcept>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace Detail {

void ThrowNoCurrentScheduler() {
    throw std::logic_error("a wait was awaited while no TaskScheduler is current");
}

void ThrowWaitCanceled(const CancellationToken& token) {
    throw OperationCanceledException(token);
}

}  // namespace Detail

namespace {

// Keep waiting while the duration is longer than the time gone by.
bool Elapsed(const WaitNode& node, double now) {
    return !(node.timed.seconds > now - node.timed.start);
}

}  // namespace

TaskScheduler::TaskScheduler(const Clock& clock) : clock_(clock) {
    Reserve(64);
}

TaskScheduler::~TaskScheduler() {
    // Ending a task wakes its awaiters, which may begin new waits here; those go in the next round.
    TaskScheduler* const before = current_;
    current_ = this;
    constexpr int kMaxRounds = 64;
    std::vector<ResumeTarget> batch;
    for (int round = 0; round < kMaxRounds; ++round) {
        batch.clear();
        batch.insert(batch.end(), nextFrameDue_.begin(), nextFrameDue_.end());
        batch.insert(batch.end(), nextFrameNew_.begin(), nextFrameNew_.end());
        for (WaitNode* node : frameWaits_) {
            batch.push_back(node->target);
        }
        for (WaitNode* node : endOfFrameWaits_) {
            batch.push_back(node->target);
        }
        batch.insert(batch.end(), posted_.begin(), posted_.end());
        nextFrameDue_.clear();
        nextFrameNew_.clear();
        frameWaits_.clear();
        endOfFrameWaits_.clear();
        posted_.clear();
        if (batch.empty()) {
            break;
        }
        for (const ResumeTarget& target : batch) {
            target.Abandon();
        }
    }
    const std::size_t left = PendingFrameWaits() + endOfFrameWaits_.size();
    if (left > 0) {
        Log::Error("TaskScheduler destroyed while tasks kept beginning new waits; " + std::to_string(left) +
                   " left suspended");
    }
    current_ = before == this ? nullptr : before;
}

void TaskScheduler::Reserve(std::size_t waits) {
    frameWaits_.reserve(waits);
    endOfFrameWaits_.reserve(waits);
    endOfFrameRunning_.reserve(waits);
    posted_.reserve(waits);
    ready_.reserve(waits);
    nextFrameDue_.reserve(waits);
    nextFrameNew_.reserve(waits);
    nextFrameRunning_.reserve(waits);
}

void TaskScheduler::AppendGrowing(std::vector<WaitNode*>& list, WaitNode* node) {
    list.push_back(node);
}

void TaskScheduler::AppendGrowing(std::vector<ResumeTarget>& list, ResumeTarget target) {
    list.push_back(target);
}

void TaskScheduler::AppendNewToDue() {
    nextFrameDue_.insert(nextFrameDue_.end(), nextFrameNew_.begin(), nextFrameNew_.end());
    nextFrameNew_.clear();
}

bool TaskScheduler::IsDue(WaitNode& node, const Now& now) {
    if (node.frame >= now.frame) {
        return false;
    }
    if (node.token.IsCancellationRequested()) {
        node.canceled = true;
        return true;
    }
    switch (node.kind) {
        case WaitNode::Kind::EndOfFrame:
            return true;
        case WaitNode::Kind::ScaledTime:
            return Elapsed(node, now.time);
        case WaitNode::Kind::UnscaledTime:
            return Elapsed(node, now.unscaledTime);
        case WaitNode::Kind::RealTime:
            return Elapsed(node, now.realTime);
        case WaitNode::Kind::Condition:
            return node.condition.holds(node.condition.context);
    }
    return true;
}

void TaskScheduler::RunFrameWaits() {
    if (running_) {
        Log::Error("TaskScheduler::RunFrameWaits called from inside a resumed task; ignored");
        return;
    }
    running_ = true;
    if (!posted_.empty()) {
        ready_.clear();
        for (const ResumeTarget& target : posted_) {
            ready_.push_back({target, target.OwnerState()});
        }
        posted_.clear();
        for (const Ready& ready : ready_) {
            ready.target.Resume(ready.owner);
        }
        ready_.clear();
    }
    const Now now{clock_.frameCount, clock_.time, clock_.unscaledTime, clock_.realtimeSinceStartup};
    // Next-frame waits begun by the tasks resumed here are of this frame, so they wait for the next one.
    if (nextFrameNewFrame_ < now.frame) {
        if (nextFrameDue_.empty()) [[likely]] {
            // Steady play: every wait in New was begun last frame, so it runs as it is.
            nextFrameRunning_.swap(nextFrameNew_);
            nextFrameNewFrame_ = now.frame;
        } else {
            PromoteNextFrame(now.frame);
            nextFrameRunning_.swap(nextFrameDue_);
        }
    } else {
        nextFrameRunning_.swap(nextFrameDue_);
    }
    for (const ResumeTarget& target : nextFrameRunning_) {
        if (target.OwnerGone()) {
            target.Abandon();
        } else {
            target.ResumeOwnerAlive();
        }
    }
    nextFrameRunning_.clear();
    // Each wait is resumed as soon as it is found due, while its frame is in cache. Waits begun by
    // resumed tasks (or by conditions) land past count and so wait for the next frame.
    const std::size_t count = frameWaits_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        WaitNode* const node = frameWaits_[i];
        // A dead owner's condition may read the dead object, so it is not asked.
        if (node->target.OwnerGone()) {
            node->target.Abandon();
        } else if (IsDue(*node, now)) {
            // The node goes with its coroutine's frame: nothing of it is read after this.
            node->target.ResumeOwnerAlive();
        } else {
            frameWaits_[kept++] = node;
        }
    }
    frameWaits_.erase(frameWaits_.begin() + static_cast<std::ptrdiff_t>(kept),
                      frameWaits_.begin() + static_cast<std::ptrdiff_t>(count));
    running_ = false;
}

void TaskScheduler::RunEndOfFrame() {
    if (running_) {
        Log::Error("TaskScheduler::RunEndOfFrame called from inside a resumed task; ignored");
        return;
    }
    running_ = true;
    // Waits begun by the tasks resumed now go to the emptied list: the next frame's end.
    endOfFrameRunning_.swap(endOfFrameWaits_);
    for (WaitNode* const node : endOfFrameRunning_) {
        if (node->token.IsCancellationRequested()) {
            node->canceled = true;
        }
        const ResumeTarget target = node->target;
        target.Resume();
    }
    endOfFrameRunning_.clear();
    running_ = false;
}

TaskScheduler::ScopedCurrent::ScopedCurrent(TaskScheduler& scheduler) noexcept : previous_(current_) {
    current_ = &scheduler;
}

TaskScheduler::ScopedCurrent::~ScopedCurrent() {
    current_ = previous_;
}

}  // namespace Zundrel::Engine
