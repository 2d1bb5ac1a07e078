/*
 * Checks when the scheduler resumes waiting coroutines. A wait registers with the current
 * scheduler, and the clock's BeginFrame, then RunFrameWaits, then RunEndOfFrame make up one frame;
 * tests that need a wait begun "during Update" call these three by hand instead of through
 * FrameDriver. The central rule is that a co_await on a wait never finishes on the spot: zero
 * delays, conditions that already hold and cancelled tokens all take effect in a later pass. The
 * remaining tests cover the three time sources, resume order, cancellation, misuse and shutdown.
 */
#include "engine/async/TaskScheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/async/FramePool.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// The driver makes its own scheduler the current one for the length of each test, so waits find it
// without being handed it.
class TaskSchedulerTest : public ::testing::Test {
protected:
    Testing::FrameDriver loop;
    CaptureSink log;
};

enum class WaitKind { Scaled, Unscaled, Real, NextFrame, Until };

const char* Name(WaitKind kind) {
    switch (kind) {
        case WaitKind::Scaled:
            return "Scaled";
        case WaitKind::Unscaled:
            return "Unscaled";
        case WaitKind::Real:
            return "Real";
        case WaitKind::NextFrame:
            return "NextFrame";
        case WaitKind::Until:
            return "Until";
    }
    return "?";
}

// One wait of the kind. A condition holds from the start for a duration of zero or less, never else.
Task<void> WaitOf(WaitKind kind, Seconds duration, CancellationToken token = {}) {
    // The parameters are taken by value because the coroutine's frame keeps them across the
    // suspension, after the caller's arguments are gone.
    switch (kind) {
        case WaitKind::Scaled:
            co_await Delay(duration, token);
            break;
        case WaitKind::Unscaled:
            co_await DelayUnscaled(duration, token);
            break;
        case WaitKind::Real:
            co_await DelayRealtime(duration, token);
            break;
        case WaitKind::NextFrame:
            co_await NextFrame(token);
            break;
        case WaitKind::Until:
            co_await WaitUntil([holds = duration <= Seconds(0)] { return holds; }, token);
            break;
    }
}

const WaitKind kAllKinds[] = {WaitKind::Scaled, WaitKind::Unscaled, WaitKind::Real, WaitKind::NextFrame,
                              WaitKind::Until};
// The kinds that measure a duration. NextFrame ignores its duration and Until looks only at
// whether it is above zero.
const WaitKind kTimedKinds[] = {WaitKind::Scaled, WaitKind::Unscaled, WaitKind::Real};

TEST_F(TaskSchedulerTest, ZeroOrNegativeWaitsEndAtTheNextFrameCheckNeverAtOnce) {
    for (const WaitKind kind : kAllKinds) {
        for (const Seconds duration : {Seconds(0), Seconds(-1)}) {
            // Begun during this frame's Update: this frame's check is not the first one.
            loop.clock.BeginFrame(0.25f, 0.25);
            Task<void> task = WaitOf(kind, duration);
            EXPECT_FALSE(task.IsCompleted()) << Name(kind);
            loop.scheduler.RunFrameWaits();
            loop.scheduler.RunEndOfFrame();
            // Holds for every kind, including a condition that is already true: the pass of the
            // frame in which a wait began does not end it.
            EXPECT_FALSE(task.IsCompleted()) << Name(kind);

            loop.Frame();
            EXPECT_TRUE(task.IsCompletedSuccessfully()) << Name(kind);
        }
    }
}

TEST_F(TaskSchedulerTest, TimedWaitsEndOnTheFirstCheckWhoseTimeHasCome) {
    for (const WaitKind kind : kTimedKinds) {
        Task<void> task = WaitOf(kind, 1s);
        int frames = 0;
        // The limit of ten frames turns a wait that never ends into a failed count instead of a
        // hang.
        while (!task.IsCompleted() && frames < 10) {
            loop.Frame(0.25f);
            ++frames;
        }
        // Four frames of 0.25 s make exactly 1.0 s, so the wait must end when its time is reached,
        // not one frame after. A quarter is exact in binary, so rounding cannot shift the count.
        EXPECT_EQ(frames, 4) << Name(kind);
    }
}

TEST_F(TaskSchedulerTest, MillisecondsAndSecondsReadAsWhatTheyAre) {
    // The duration converts to Seconds by its unit, so 500 ms lasts two frames of 0.25 s. Reading
    // the bare number as seconds would leave the task waiting.
    Task<void> task = WaitOf(WaitKind::Scaled, 500ms);
    loop.Frame(0.25f);
    EXPECT_FALSE(task.IsCompleted());
    loop.Frame(0.25f);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskSchedulerTest, TimeScaleZeroStopsScaledWaitsWhileUnscaledAndRealWaitsGoOn) {
    Task<void> scaled = WaitOf(WaitKind::Scaled, 1s);
    Task<void> unscaled = WaitOf(WaitKind::Unscaled, 1s);
    Task<void> real = WaitOf(WaitKind::Real, 1s);
    Task<void> frame = WaitOf(WaitKind::NextFrame, 0s);

    loop.clock.timeScale = 0.0f;
    loop.Frames(20, 0.25f);  // five seconds of pause

    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_TRUE(real.IsCompleted());
    // A next-frame wait counts frames and not time, so a pause does not hold it up.
    EXPECT_TRUE(frame.IsCompleted());

    // The paused wait ends one second of unpaused time after it began, not at once.
    loop.clock.timeScale = 1.0f;
    loop.Frames(3, 0.25f);
    EXPECT_FALSE(scaled.IsCompleted());
    loop.Frame(0.25f);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskSchedulerTest, HalfTimeScaleHalvesScaledProgress) {
    // Each frame adds 0.25 × 0.5 = 0.125 s of scaled time: 0.875 s after seven frames, 1.0 s after
    // the eighth.
    loop.clock.timeScale = 0.5f;
    Task<void> scaled = WaitOf(WaitKind::Scaled, 1s);
    loop.Frames(7, 0.25f);
    EXPECT_FALSE(scaled.IsCompleted());
    loop.Frame(0.25f);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskSchedulerTest, RealTimeWaitsFollowTheRealClockAlone) {
    Task<void> real = WaitOf(WaitKind::Real, 1s);
    Task<void> unscaled = WaitOf(WaitKind::Unscaled, 1s);

    // The two arguments drive separate clocks: the unscaled one moves 0.25 s and the real one a
    // full second, so only the real wait is due.
    loop.Frame(0.25f, 1.0);  // a long real frame, as after a stall

    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(unscaled.IsCompleted());
}

TEST_F(TaskSchedulerTest, NextFrameInsideAResumedTaskWaitsAWholeFrame) {
    int steps = 0;
    auto body = [&]() -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            // The next wait begins while the pass that resumed this one is still running. If that
            // pass also picked up the new wait, all three steps would happen in the first frame.
            ++steps;
        }
    };
    Task<void> task = body();
    for (int frame = 1; frame <= 3; ++frame) {
        loop.Frame();
        EXPECT_EQ(steps, frame);
    }
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskSchedulerTest, NextFrameWaitsBegunDuringUpdateWaitForTheNextFramesPassInOrder) {
    Strings trace;
    auto waiter = [&](std::string name, int times) -> Task<void> {
        for (int i = 1; i <= times; ++i) {
            co_await NextFrame();
            trace.push_back(name + std::to_string(i));
        }
    };
    // Begun before the clock moves, so it is due in the coming pass; b begins after the move and
    // has to wait for the pass after that.
    Task<void> a = waiter("a", 2);
    // What Update does: the clock has moved on, the pass has not run yet.
    loop.clock.BeginFrame(0.25f, 0.25f);
    Task<void> b = waiter("b", 1);
    loop.scheduler.RunFrameWaits();
    EXPECT_EQ(trace, (Strings{"a1"}));

    // Two frames whose pass never ran (a stalled loop): the waits of both come due together, oldest first.
    loop.clock.BeginFrame(0.25f, 0.25f);
    Task<void> c = waiter("c", 1);
    loop.clock.BeginFrame(0.25f, 0.25f);
    Task<void> d = waiter("d", 1);
    // Due now, in order of starting: b from the earlier frame's Update, a's second wait begun
    // inside that frame's pass, then c. The wait of d began after the latest BeginFrame, so it
    // stays for the next frame.
    loop.scheduler.RunFrameWaits();
    EXPECT_EQ(trace, (Strings{"a1", "b1", "a2", "c1"}));

    loop.Frame();
    EXPECT_EQ(trace, (Strings{"a1", "b1", "a2", "c1", "d1"}));
    EXPECT_EQ(loop.scheduler.PendingFrameWaits(), 0u);
}

TEST_F(TaskSchedulerTest, ZeroDelayLoopsCannotSpinInsideOneFrame) {
    int iterations = 0;
    CancellationTokenSource stop;
    // The token is cancelled up front, so each Delay is over at its first check. With the
    // exception suppressed nothing breaks the loop, which makes this the fastest it can turn.
    stop.Cancel();
    auto body = [&]() -> Task<void> {
        // A loop that ignores its token: each turn still costs a frame.
        while (iterations < 100) {
            ++iterations;
            (void)co_await Delay(0s, stop.Token()).SuppressCancellationThrow();
        }
    };
    Task<void> task = body();
    loop.Frames(5);
    // The first turn runs inside the call to body and each of the five frames allows one more,
    // giving six.
    EXPECT_EQ(iterations, 6);
}

TEST_F(TaskSchedulerTest, EndOfFrameWaitsResumeAtTheEndOfTheSameFrame) {
    Strings trace;
    auto body = [&]() -> Task<void> {
        co_await EndOfFrame();
        trace.push_back("end of frame 1");
        // Begun while the end-of-frame waits are being run, so it belongs to the end of the next
        // frame; otherwise both lines would be traced in frame 1.
        co_await EndOfFrame();
        trace.push_back("end of frame 2");
    };

    loop.clock.BeginFrame(0.25f, 0.25);
    Task<void> task = body();
    loop.scheduler.RunFrameWaits();
    trace.push_back("after update waits");
    loop.scheduler.RunEndOfFrame();
    trace.push_back("frame 1 done");
    loop.Frame();

    EXPECT_EQ(trace, (Strings{"after update waits", "end of frame 1", "frame 1 done", "end of frame 2"}));
}

TEST_F(TaskSchedulerTest, NextFrameWaitsResumeFirstThenTheOthersInTheOrderTheyBegan) {
    Strings trace;
    // The name is a by-value parameter so that it lives in the coroutine's frame; a reference
    // would dangle after the first suspension.
    auto waiter = [&](std::string name, WaitKind kind) -> Task<void> {
        co_await WaitOf(kind, 0s);
        trace.push_back(name);
    };
    Task<void> a = waiter("a", WaitKind::Until);
    Task<void> b = waiter("b", WaitKind::Scaled);
    Task<void> c = waiter("c", WaitKind::NextFrame);
    Task<void> d = waiter("d", WaitKind::Real);
    Task<void> e = waiter("e", WaitKind::NextFrame);

    loop.Frame();

    // The next-frame waits c and e overtake the others although a and b began earlier. The rest
    // follow in starting order, with no grouping by kind.
    EXPECT_EQ(trace, (Strings{"c", "e", "a", "b", "d"}));
}

TEST_F(TaskSchedulerTest, WaitUntilAsksOncePerFrameAndEndsWhenItHolds) {
    int asked = 0;
    bool open = false;
    auto body = [&]() -> Task<void> {
        co_await WaitUntil([&] {
            ++asked;
            return open;
        });
    };
    Task<void> task = body();
    // The condition is not tried at the co_await, only in the frame passes: three frames, three
    // calls.
    EXPECT_EQ(asked, 0);
    loop.Frames(3);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(task.IsCompleted());

    open = true;
    loop.Frame();
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(task.IsCompleted());
    loop.Frame();
    // Once the condition has held it is dropped and not asked again.
    EXPECT_EQ(asked, 4);
}

TEST_F(TaskSchedulerTest, AThrowingConditionEndsTheWaitWithItsException) {
    auto body = []() -> Task<void> {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("no key"); });
    };
    Task<void> task = body();
    // The exception does not escape from the frame. It is raised at the co_await inside the body,
    // which does not catch it, so it ends up in the task.
    loop.Frame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

enum class CancelAt { BeforeTheWait, DuringTheWait, AfterTheWait };

// One row of the cancellation table. The suppress flag selects how the body learns of the
// cancellation: as a bool from SuppressCancellationThrow, or as a thrown
// OperationCanceledException.
struct CancelCase {
    const char* name;
    CancelAt when;
    bool suppress;
};

// Combines the existing fixture with a parameter; gtest needs WithParamInterface here because the
// fixture already derives from Test.
class CancelledWaitTest : public TaskSchedulerTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledWaitTest, ACancelledWaitEndsAtTheNextCheckAsCancelled) {
    const CancelCase& c = GetParam();
    for (const WaitKind kind : kAllKinds) {
        // A next-frame wait is over before it can be cancelled during it; a condition that never
        // holds never elapses.
        if ((c.when == CancelAt::DuringTheWait && kind == WaitKind::NextFrame) ||
            (c.when == CancelAt::AfterTheWait && kind == WaitKind::Until)) {
            continue;
        }
        CancellationTokenSource source;
        std::string outcome = "running";
        auto body = [&]() -> Task<void> {
            if (c.suppress) {
                bool canceled = false;
                // Each wait is awaited directly instead of through WaitOf, so the suppression
                // applies to the wait itself and the answer comes back as a value.
                switch (kind) {
                    case WaitKind::Scaled:
                        canceled = co_await Delay(1s, source.Token()).SuppressCancellationThrow();
                        break;
                    case WaitKind::Unscaled:
                        canceled = co_await DelayUnscaled(1s, source.Token()).SuppressCancellationThrow();
                        break;
                    case WaitKind::Real:
                        canceled = co_await DelayRealtime(1s, source.Token()).SuppressCancellationThrow();
                        break;
                    case WaitKind::NextFrame:
                        canceled = co_await NextFrame(source.Token()).SuppressCancellationThrow();
                        break;
                    case WaitKind::Until:
                        canceled = co_await WaitUntil([] { return false; }, source.Token())
                                       .SuppressCancellationThrow();
                        break;
                }
                outcome = canceled ? "canceled" : "elapsed";
                co_return;
            }
            try {
                co_await WaitOf(kind, 1s, source.Token());
                outcome = "elapsed";
            } catch (const OperationCanceledException& e) {
                // Comparing tokens shows that the one handed to the wait is the one the exception
                // carries, which lets a caller tell its own cancellation from someone else's.
                outcome = e.Token() == source.Token() ? "canceled" : "canceled by another token";
            }
        };

        if (c.when == CancelAt::BeforeTheWait) {
            source.Cancel();
        }
        Task<void> task = body();
        EXPECT_EQ(outcome, "running") << Name(kind) << ": a wait never ends inside the co_await";

        if (c.when == CancelAt::AfterTheWait) {
            // Four frames cover the full second of the timed waits; the next-frame wait has ended
            // after the first of them.
            loop.Frames(4, 0.25f);
            ASSERT_EQ(outcome, "elapsed") << Name(kind);
            source.Cancel();
            // A cancellation that comes after the wait has ended must change nothing, even once
            // another frame has run.
            loop.Frame();
            EXPECT_EQ(outcome, "elapsed") << Name(kind);
            continue;
        }
        if (c.when == CancelAt::DuringTheWait) {
            // One frame uses 0.25 s of the 1 s duration, so the wait is certain to be pending when
            // it is cancelled.
            loop.Frame(0.25f);
            ASSERT_EQ(outcome, "running") << Name(kind);
            source.Cancel();
            EXPECT_EQ(outcome, "running") << Name(kind) << ": cancelling resumes nothing inside Cancel";
        }
        loop.Frame(0.25f);
        EXPECT_EQ(outcome, "canceled") << Name(kind);
        // The body deals with the cancellation itself in both forms, so its task completes
        // normally instead of as cancelled.
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
}

// The three moments of cancelling are each run with and without suppression; each row then loops
// over the wait kinds.
INSTANTIATE_TEST_SUITE_P(Cases, CancelledWaitTest,
                         ::testing::Values(CancelCase{"Before", CancelAt::BeforeTheWait, false},
                                           CancelCase{"During", CancelAt::DuringTheWait, false},
                                           CancelCase{"After", CancelAt::AfterTheWait, false},
                                           CancelCase{"BeforeSuppressed", CancelAt::BeforeTheWait, true},
                                           CancelCase{"DuringSuppressed", CancelAt::DuringTheWait, true},
                                           CancelCase{"AfterSuppressed", CancelAt::AfterTheWait, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TaskSchedulerTest, AWaitWithoutACurrentSchedulerFailsTheTask) {
    // The body runs as soon as WaitOf is called, so the scheduler must be missing just for that
    // call. It is put back before the ASSERT, which leaves the test at once on failure. The error
    // lands in the task and is not thrown at the caller.
    TaskScheduler::SetCurrent(nullptr);
    Task<void> task = WaitOf(WaitKind::NextFrame, 0s);
    TaskScheduler::SetCurrent(&loop.scheduler);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

TEST_F(TaskSchedulerTest, ScopedCurrentRestoresThePreviousScheduler) {
    Clock other;
    TaskScheduler second(other);
    {
        // Scopes nest: leaving this one puts back the fixture's scheduler and does not merely
        // clear the current one.
        TaskScheduler::ScopedCurrent use(second);
        EXPECT_EQ(TaskScheduler::Current(), &second);
    }
    EXPECT_EQ(TaskScheduler::Current(), &loop.scheduler);
}

TEST_F(TaskSchedulerTest, RunningTheSchedulerFromInsideATaskIsRefused) {
    auto body = [&]() -> Task<void> {
        co_await NextFrame();
        // Called while the same pass is resuming this task. The nested call is refused with a
        // logged error and returns without throwing, so the body still runs to its end.
        loop.scheduler.RunFrameWaits();
    };
    Task<void> task = body();
    loop.Frame();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RunFrameWaits"));
}

TEST(TaskSchedulerShutdown, PendingTasksEndAsCancelledWithoutRunningTheirBodies) {
    // Taken before any coroutine exists, as the baseline for the leak check at the end.
    const std::size_t blocksBefore = FramePool::BlocksInUse();
    bool bodyRanOn = false;
    std::string awaiterSaw;
    Task<void> waiting;
    Task<void> awaiter;
    auto body = [&]() -> Task<void> {
        try {
            co_await Delay(10s);
        } catch (...) {
            // Catching everything means that even a cancellation thrown into the body would be
            // noticed. Shutdown must end this task without resuming it at all.
            bodyRanOn = true;
        }
        bodyRanOn = true;
    };
    auto watch = [&]() -> Task<void> {
        try {
            // Unlike the other task, this one waits on a task and not on the scheduler, so it is
            // resumed to see the cancellation. Its following NextFrame is then ended without
            // resuming, so ", then ran on" is never added.
            co_await waiting;
            awaiterSaw = "elapsed";
        } catch (const OperationCanceledException&) {
            awaiterSaw = "canceled";
        }
        // A new wait begun during shutdown is ended as well.
        co_await NextFrame();
        awaiterSaw += ", then ran on";
    };
    {
        Clock clock;
        std::optional<TaskScheduler> scheduler(std::in_place, clock);
        TaskScheduler::ScopedCurrent use(*scheduler);
        waiting = body();
        awaiter = watch();
        // No frame has run, so both tasks are still waiting when the scheduler is destroyed. The
        // clock was declared first and outlives it.
        scheduler.reset();
        // A destroyed scheduler must not remain the current one, or a later wait would use a
        // dangling pointer.
        EXPECT_EQ(TaskScheduler::Current(), nullptr);
    }
    EXPECT_FALSE(bodyRanOn);
    EXPECT_EQ(awaiterSaw, "canceled");
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(awaiter.IsCanceled());
    // The tasks were declared outside the block to be inspected after shutdown. Letting go of them
    // frees what they still hold, and a coroutine frame that was not released would leave the
    // block count above the baseline.
    waiting = {};
    awaiter = {};
    EXPECT_EQ(FramePool::BlocksInUse(), blocksBefore);
}

}  // namespace
}  // namespace Zundrel::Engine
