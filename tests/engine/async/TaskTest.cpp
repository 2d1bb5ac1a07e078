/*
 * Drives coroutines that return a Task through their whole life: start, suspension, result, fault,
 * cancellation and release. A test calls a coroutine, which runs at once up to its first wait,
 * then steps the fixture's frame driver so that NextFrame waits resume, and reads the task's state
 * or the captured log. Lambda coroutines are kept in named locals, because a suspended body reads
 * its captures through the lambda object. The pool counters show whether coroutine frames are
 * given back.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/async/FramePool.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {
namespace {

using Strings = std::vector<std::string>;

class TaskTest : public ::testing::Test {
protected:
    // Time stands still between calls to Frame or Frames, so a NextFrame wait stays suspended
    // until the test steps.
    Testing::FrameDriver loop;
    CaptureSink log;
};

Task<int> Answer() {
    co_return 42;
}

Task<int> AnswerNextFrame() {
    co_await NextFrame();
    co_return 42;
}

// With frames at 0 the exception is thrown during the call itself; with 2 it is thrown in the
// second frame step. The message is taken by value because the coroutine may still need it after
// the caller's argument has gone.
Task<void> JamAfterFrames(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    throw std::runtime_error(message);
}

TEST_F(TaskTest, RunsSynchronouslyUntilItsFirstWait) {
    Strings trace;
    auto body = [&]() -> Task<void> {
        trace.push_back("start");
        co_await NextFrame();
        trace.push_back("resumed");
    };

    Task<void> task = body();
    trace.push_back("returned");
    EXPECT_EQ(trace, (Strings{"start", "returned"}));
    EXPECT_FALSE(task.IsCompleted());

    loop.Frame();
    EXPECT_EQ(trace, (Strings{"start", "returned", "resumed"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ATaskWithoutWaitsIsCompleteWhenItReturns) {
    Task<int> task = Answer();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, ResultsTravelThroughAwaits) {
    // Both operands give 42, so the sum is 84. Answer() is complete when it returns and
    // AnswerNextFrame() waits once, so one frame is enough whichever operand is evaluated first.
    auto outer = []() -> Task<int> { co_return co_await AnswerNextFrame() + co_await Answer(); };
    Task<int> task = outer();
    EXPECT_FALSE(task.IsCompleted());
    loop.Frame();
    EXPECT_EQ(task.Result(), 84);
}

TEST_F(TaskTest, ExceptionsTravelToTheAwaiter) {
    // With 0 the inner task has already faulted when it is awaited; with 2 the fault arrives while
    // outer is suspended. Three frames cover both.
    for (const int frames : {0, 2}) {
        std::string caught;
        auto outer = [&]() -> Task<void> {
            try {
                co_await JamAfterFrames(frames, "door jammed");
            } catch (const std::runtime_error& e) {
                caught = e.what();
            }
        };
        Task<void> task = outer();
        loop.Frames(3);
        EXPECT_EQ(caught, "door jammed") << "after " << frames << " frames";
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
    // Rethrowing into an awaiter counts as reading the fault, so releasing the inner tasks logs
    // nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TaskTest, ResultRethrowsAFaultAndRefusesARunningTask) {
    Task<void> running = JamAfterFrames(1, "later");
    // Result does not wait for a running task: it throws logic_error. After the fault it rethrows
    // the stored runtime_error, a type unrelated to logic_error, so the two checks can't be
    // mistaken for each other.
    EXPECT_THROW(running.Result(), std::logic_error);

    loop.Frame();
    ASSERT_TRUE(running.IsFaulted());
    EXPECT_THROW(running.Result(), std::runtime_error);

    // A default-constructed Task stands for no coroutine, so it has neither a state to wait for
    // nor a result.
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.Result(), std::logic_error);
}

TEST_F(TaskTest, AwaitingAnEmptyTaskFails) {
    // The error is raised at the co_await inside outer and not caught there, so it is stored as
    // outer's fault instead of leaving the call.
    auto outer = []() -> Task<void> { co_await Task<void>(); };
    Task<void> task = outer();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

TEST_F(TaskTest, ThrowingOperationCanceledEndsTheTaskAsCanceled) {
    CancellationTokenSource source;
    source.Cancel();
    auto body = [&]() -> Task<void> {
        // The source is cancelled already, but the token is checked after this wait. So inner is
        // still running when outer awaits it, and the cancellation reaches an awaiter that is
        // suspended.
        co_await NextFrame();
        source.Token().ThrowIfCancellationRequested();
    };
    Task<void> inner = body();
    bool sawCancel = false;
    auto outer = [&]() -> Task<void> {
        try {
            co_await inner;
        } catch (const OperationCanceledException& e) {
            sawCancel = e.Token() == source.Token();
        }
    };
    Task<void> task = outer();

    loop.Frame();

    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(sawCancel);
}

// With framesBeforeEnd at 0 the body ends before Forget is even called; with 2 it ends after the
// handle has been given up. Both paths must treat a fault alike.
struct ForgetCase {
    const char* name;
    int framesBeforeEnd;
    enum { Succeed, Fault, Cancel } outcome;
    bool logged;
};

class ForgetTest : public TaskTest, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(ForgetTest, OnlyFaultsReachTheLog) {
    const ForgetCase& c = GetParam();
    auto body = [&]() -> Task<void> {
        for (int i = 0; i < c.framesBeforeEnd; ++i) {
            co_await NextFrame();
        }
        if (c.outcome == ForgetCase::Fault) {
            throw std::runtime_error("guard lost the key");
        }
        if (c.outcome == ForgetCase::Cancel) {
            throw OperationCanceledException();
        }
    };

    body().Forget();
    // The condition groups as (no frames and logged) ? 1 : 0. FaultAtOnce must have its entry by
    // now, while FaultLater still has none and gets it in the second frame below.
    EXPECT_EQ(log.Count(LogLevel::Error), c.framesBeforeEnd == 0 && c.logged ? 1u : 0u);
    loop.Frames(c.framesBeforeEnd);

    EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1u : 0u);
    if (c.logged) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "guard lost the key"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForgetTest,
                         ::testing::Values(ForgetCase{"FaultAtOnce", 0, ForgetCase::Fault, true},
                                           ForgetCase{"FaultLater", 2, ForgetCase::Fault, true},
                                           ForgetCase{"CancelAtOnce", 0, ForgetCase::Cancel, false},
                                           ForgetCase{"CancelLater", 2, ForgetCase::Cancel, false},
                                           ForgetCase{"SucceedLater", 2, ForgetCase::Succeed, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TaskTest, AFaultSomebodyReadIsNotLogged) {
    {
        Task<void> task = JamAfterFrames(1, "read by the caller");
        loop.Frame();
        // Fetching the exception marks the fault as read, so releasing the task at the end of the
        // block stays quiet.
        EXPECT_NE(task.Exception(), nullptr);
    }
    {
        Task<void> task = JamAfterFrames(1, "never read");
        loop.Frame();
        // Asking for the state does not count as reading the fault. It is logged when the last
        // handle goes, which is why both tasks live in inner blocks that close before the log is
        // checked.
        EXPECT_TRUE(task.IsFaulted());
    }
    EXPECT_FALSE(log.Contains("read by the caller"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "never read"));
}

TEST_F(TaskTest, DroppingTheHandleWhileSuspendedLetsTheTaskRunOn) {
    const std::size_t blocksBefore = FramePool::BlocksInUse();
    int steps = 0;
    auto body = [&]() -> Task<void> {
        co_await NextFrame();
        ++steps;
        co_await NextFrame();
        ++steps;
    };
    { Task<void> dropped = body(); }
    // The suspended coroutine keeps its own frame alive without a handle. It gives the block back
    // when it finishes, so the count returns to its starting value after the second frame.
    EXPECT_GT(FramePool::BlocksInUse(), blocksBefore);

    loop.Frames(2);

    EXPECT_EQ(steps, 2);
    EXPECT_EQ(FramePool::BlocksInUse(), blocksBefore);
}

TEST_F(TaskTest, EveryAwaiterOfOneTaskResumesInTheOrderItAwaited) {
    Task<int> shared = AnswerNextFrame();
    Strings trace;
    auto waiter = [&](std::string name) -> Task<void> {
        // Awaiting a named task leaves its result in place, so all three waiters and the Result
        // call below can read the same 42.
        const int value = co_await shared;
        trace.push_back(name + "=" + std::to_string(value));
    };
    Task<void> a = waiter("a");
    Task<void> b = waiter("b");
    Task<void> c = waiter("c");

    loop.Frame();

    EXPECT_EQ(trace, (Strings{"a=42", "b=42", "c=42"}));
    EXPECT_EQ(shared.Result(), 42);
}

TEST_F(TaskTest, MoveOnlyResultsReachTheAwaiter) {
    auto make = []() -> Task<std::unique_ptr<int>> {
        co_await NextFrame();
        co_return std::make_unique<int>(7);
    };
    int got = 0;
    auto take = [&]() -> Task<void> {
        // A unique_ptr can't be copied, so the await has to move it out of the finished task. That
        // is allowed here because the temporary from make() is the sole handle.
        std::unique_ptr<int> value = co_await make();
        got = *value;
    };
    Task<void> task = take();
    loop.Frame();
    EXPECT_EQ(got, 7);
}

TEST_F(TaskTest, AnAwaitedTemporaryGivesUpItsResultOnlyWhenNobodyElseHoldsIt) {
    auto make = []() -> Task<std::string> {
        co_await NextFrame();
        co_return std::string(64, 'x');
    };
    Task<std::string> kept = make();
    std::string viaCopy;
    // The temporary shares its result with kept. If the await moved the string out merely because
    // it was given a temporary, kept could lose its 64 characters, which the last check would
    // show.
    auto readCopy = [&]() -> Task<void> { viaCopy = co_await Task<std::string>(kept); };
    Task<void> task = readCopy();
    loop.Frame();
    EXPECT_EQ(viaCopy, std::string(64, 'x'));
    EXPECT_EQ(kept.Result(), std::string(64, 'x'));
}

TEST_F(TaskTest, CompletionWaitsWithoutThrowingOrReadingTheFault) {
    Task<void> failing = JamAfterFrames(1, "left for the owner");
    bool resumed = false;
    auto watcher = [&]() -> Task<void> {
        // Completion resumes the watcher when failing ends, however it ends, and rethrows nothing,
        // so the watcher itself succeeds.
        co_await failing.Completion();
        resumed = true;
    };
    Task<void> task = watcher();
    loop.Frame();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Drops the handle while the fault is still unread; this release is what writes the log entry.
    failing = {};
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left for the owner"));
}

TEST_F(TaskTest, SteadyStartAndFinishReusesPooledFrames) {
    auto shortLived = []() -> Task<int> {
        co_await NextFrame();
        co_return 1;
    };
    // Warm-up fills the pool classes these frames use.
    std::vector<Task<int>> warm;
    // Eight frames alive at once are more than the two each round below needs.
    for (int i = 0; i < 8; ++i) {
        warm.push_back(shortLived());
    }
    loop.Frame();
    warm.clear();
    // Both baselines are read after the warm tasks have ended and been released, so they don't
    // count them.
    const std::size_t heapBefore = FramePool::HeapAllocations();
    const std::size_t blocksBefore = FramePool::BlocksInUse();

    // Runs 100 tasks, two at a time. A block lost in some round would show in BlocksInUse, and one
    // not reused would end in a new heap allocation.
    for (int round = 0; round < 50; ++round) {
        Task<int> a = shortLived();
        Task<int> b = shortLived();
        loop.Frame();
        ASSERT_EQ(a.Result() + b.Result(), 2);
    }

    EXPECT_EQ(FramePool::HeapAllocations(), heapBefore);
    EXPECT_EQ(FramePool::BlocksInUse(), blocksBefore);
}

}  // namespace
}  // namespace Zundrel::Engine
