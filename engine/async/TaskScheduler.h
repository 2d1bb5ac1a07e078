#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskState.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine {

// One suspended timed, condition or end-of-frame wait, living inside the awaiting coroutine's frame; the
// scheduler only points at it. Add fills frame and the start time, so an awaitable sets only kind, token,
// target and the part of the union its kind uses. Next-frame waits need none of this: the scheduler keeps
// them by value (AddNextFrame).
struct WaitNode {
    enum class Kind : uint8_t { ScaledTime, UnscaledTime, RealTime, Condition, EndOfFrame };

    struct Timed {
        double start;    // the clock of the kind when the wait began
        double seconds;  // the duration
    };
    struct Condition {
        bool (*holds)(void* context) noexcept;  // true when the wait is over
        void* context;
    };

    static constexpr bool IsTimed(Kind kind) noexcept {
        return kind == Kind::ScaledTime || kind == Kind::UnscaledTime || kind == Kind::RealTime;
    }

    Kind kind = Kind::Condition;
    bool canceled = false;  // set by the scheduler: the token was cancelled
    int64_t frame;          // frameCount when the wait began; frame waits are first checked after it
    CancellationToken token;
    ResumeTarget target;  // its owner state stays put while the coroutine waits
    union {
        Timed timed;  // timed kinds only
        Condition condition;
    };
};
static_assert(sizeof(WaitNode) <= 64, "a wait node should fit one cache line");

// Resumes the tasks that wait for frames, time and conditions, at the fixed points of the frame loop.
// All on the main thread. Waits begun in a frame are first checked in the next frame's RunFrameWaits,
// so a task that waits again after being resumed waits a whole frame (no loop inside one frame).
class TaskScheduler {
public:
    // The loop's clock, read when waits begin and when they are checked; it must outlive the scheduler.
    explicit TaskScheduler(const Clock& clock);
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    // Ends every pending wait's task as cancelled without resuming its body; clears Current if it is this.
    ~TaskScheduler();

    // Once per frame, after Update: resumes, in this order, what completion sources posted, the next-frame
    // waits, then delays whose time has come (scaled, unscaled, real), conditions that now hold and waits
    // whose token was cancelled (as cancelled). Tasks of destroyed owners end as cancelled, never resumed.
    // Within each group the waits are resumed in the order they began, each as soon as it is found due,
    // so a condition sees what earlier tasks just did.
    void RunFrameWaits();
    // Once per frame, after rendering and tweens: resumes the end-of-frame waits begun before it.
    void RunEndOfFrame();

    // Storage for this many waits of each list, so warm-up happens before play.
    void Reserve(std::size_t waits);
    std::size_t PendingFrameWaits() const noexcept {
        return frameWaits_.size() + posted_.size() + nextFrameDue_.size() + nextFrameNew_.size();
    }
    std::size_t PendingEndOfFrameWaits() const noexcept { return endOfFrameWaits_.size(); }
    const Clock& GetClock() const noexcept { return clock_; }

    // The scheduler that waits register with; one per running game.
    static TaskScheduler* Current() noexcept { return current_; }
    static void SetCurrent(TaskScheduler* scheduler) noexcept { current_ = scheduler; }

    // Makes a scheduler current for a scope and restores the previous one after.
    class ScopedCurrent {
    public:
        explicit ScopedCurrent(TaskScheduler& scheduler) noexcept;
        ~ScopedCurrent();
        ScopedCurrent(const ScopedCurrent&) = delete;
        ScopedCurrent& operator=(const ScopedCurrent&) = delete;

    private:
        TaskScheduler* previous_;
    };

    // For awaitables: begins a next-frame wait. Kept by value, so the per-frame pass reads one list and
    // never the waiting frame; the awaitable checks its own token when it resumes.
    void AddNextFrame(ResumeTarget target) {
        if (clock_.frameCount != nextFrameNewFrame_) [[unlikely]] {
            PromoteNextFrame(clock_.frameCount);
        }
        if (nextFrameNew_.size() == nextFrameNew_.capacity()) [[unlikely]] {
            AppendGrowing(nextFrameNew_, target);
            return;
        }
        nextFrameNew_.push_back(target);
    }

    // For awaitables: begins any other wait (node.kind, seconds, condition, token and target already set).
    void Add(WaitNode& node) {
        node.frame = clock_.frameCount;
        node.canceled = false;
        switch (node.kind) {
            case WaitNode::Kind::ScaledTime:
                node.timed.start = clock_.time;
                break;
            case WaitNode::Kind::UnscaledTime:
                node.timed.start = clock_.unscaledTime;
                break;
            case WaitNode::Kind::RealTime:
                node.timed.start = clock_.realtimeSinceStartup;
                break;
            case WaitNode::Kind::Condition:
            case WaitNode::Kind::EndOfFrame:
                break;
        }
        std::vector<WaitNode*>& list =
            node.kind == WaitNode::Kind::EndOfFrame ? endOfFrameWaits_ : frameWaits_;
        if (list.size() == list.capacity()) [[unlikely]] {
            AppendGrowing(list, &node);
            return;
        }
        list.push_back(&node);
    }
    // For completion sources: resumes the coroutine at the next RunFrameWaits.
    void Post(ResumeTarget target) { posted_.push_back(target); }

private:
    struct Ready {
        ResumeTarget target;
        const Detail::CancellationState* owner;
    };

    // The clock as this pass reads it.
    struct Now {
        int64_t frame;
        double time;
        double unscaledTime;
        double realTime;
    };

    static bool IsDue(WaitNode& node, const Now& now);
    // Out of line, so the growth path stays out of every awaiting coroutine.
    [[gnu::noinline]] static void AppendGrowing(std::vector<WaitNode*>& list, WaitNode* node);
    [[gnu::noinline]] static void AppendGrowing(std::vector<ResumeTarget>& list, ResumeTarget target);
    // The next-frame waits begun before frame become due; those begun from now on are of frame.
    void PromoteNextFrame(int64_t frame) {
        if (nextFrameDue_.empty()) [[likely]] {
            nextFrameDue_.swap(nextFrameNew_);
        } else {
            AppendNewToDue();
        }
        nextFrameNewFrame_ = frame;
    }
    [[gnu::noinline]] void AppendNewToDue();

    const Clock& clock_;
    std::vector<WaitNode*> frameWaits_;         // in the order the waits began
    std::vector<WaitNode*> endOfFrameWaits_;    // in the order the waits began
    std::vector<WaitNode*> endOfFrameRunning_;  // the batch RunEndOfFrame is resuming
    std::vector<ResumeTarget> posted_;          // resumed at the next RunFrameWaits
    std::vector<Ready> ready_;                  // the posted batch being resumed
    bool running_ = false;                      // inside RunFrameWaits or RunEndOfFrame
    // Next-frame waits: Due were begun in earlier frames, New in frame nextFrameNewFrame_ (which waits for
    // the next frame's pass). The three lists trade storage, so steady frames copy nothing.
    std::vector<ResumeTarget> nextFrameDue_;
    std::vector<ResumeTarget> nextFrameNew_;
    std::vector<ResumeTarget> nextFrameRunning_;
    int64_t nextFrameNewFrame_ = 0;

    inline static TaskScheduler* current_ = nullptr;
};

}  // namespace Zundrel::Engine
