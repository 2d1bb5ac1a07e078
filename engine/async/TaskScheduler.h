#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskState.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine {

// One suspended wait, living inside the awaiting coroutine's frame; the scheduler only points at it.
// What the per-frame check of a frame wait reads comes first and the union last, so a next-frame wait
// touches as few cache lines of its frame as it can. Add fills frame and the start time, so an
// awaitable sets only kind, token, target and the part of the union its kind uses.
struct WaitNode {
    enum class Kind : uint8_t { NextFrame, ScaledTime, UnscaledTime, RealTime, Condition, EndOfFrame };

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

    Kind kind = Kind::NextFrame;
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

    // Once per frame, after Update: resumes next-frame waits, delays whose time has come (scaled,
    // unscaled, real), conditions that now hold, waits whose token was cancelled (as cancelled), and
    // tasks of destroyed owners (ended as cancelled, never resumed). Goes through the waits in the order
    // they began, resuming each as it is found due, so a condition sees what earlier tasks just did.
    void RunFrameWaits();
    // Once per frame, after rendering and tweens: resumes the end-of-frame waits begun before it.
    void RunEndOfFrame();

    // Storage for this many waits of each list, so warm-up happens before play.
    void Reserve(std::size_t waits);
    std::size_t PendingFrameWaits() const noexcept { return frameWaits_.size() + posted_.size(); }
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

    // For awaitables: begins a wait (node.kind, seconds, condition, token and target already set).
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
            case WaitNode::Kind::NextFrame:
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

    const Clock& clock_;
    std::vector<WaitNode*> frameWaits_;         // in the order the waits began
    std::vector<WaitNode*> endOfFrameWaits_;    // in the order the waits began
    std::vector<WaitNode*> endOfFrameRunning_;  // the batch RunEndOfFrame is resuming
    std::vector<ResumeTarget> posted_;          // resumed at the next RunFrameWaits
    std::vector<Ready> ready_;                  // the posted batch being resumed
    bool running_ = false;                      // inside RunFrameWaits or RunEndOfFrame

    inline static TaskScheduler* current_ = nullptr;
};

}  // namespace Zundrel::Engine
