/*
 * Checks that a coroutine tied to an object through AsyncOwner stops for good once that object is
 * destroyed. Most tests start a task that runs to its first wait, destroy the owner between
 * frames, drive the loop on and then look at the task's state and at what the coroutine wrote.
 * Owners usually sit in a unique_ptr so that the test picks the moment of destruction. FramePool
 * block counts taken before and after show whether the coroutine frames were released as well.
 */
#include "engine/async/AsyncOwner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/async/FramePool.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"

namespace Zundrel::Engine {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// One value for each kind of wait Patrol can suspend on. A new value also needs a case in Name and
// in Patrol and an entry in the suite's list, or it goes untested.
enum class Await {
    Delay,
    NextFrame,
    EndOfFrame,
    Condition,
    OtherTask,
    SignalElsewhere,
    OwnSignal,
    LiveToken
};

// The text becomes part of a test's name, so it must be unique and made of letters and digits.
const char* Name(Await await) {
    switch (await) {
        case Await::Delay:
            return "Delay";
        case Await::NextFrame:
            return "NextFrame";
        case Await::EndOfFrame:
            return "EndOfFrame";
        case Await::Condition:
            return "Condition";
        case Await::OtherTask:
            return "OtherTask";
        case Await::SignalElsewhere:
            return "SignalElsewhere";
        case Await::OwnSignal:
            return "OwnSignal";
        case Await::LiveToken:
            return "LiveToken";
    }
    return "?";
}

// Has no owner: its first parameter is a plain int. It starts when called and completes on the
// frame that ends its last wait, so a count of 4 needs four frames.
Task<void> FramesOfWork(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
}

// Stands in for a component: core's Component derives from AsyncOwner and cancels its lifetime when
// destroyed. Its members live on the heap so that any touch after destruction shows under ASan.
class Guard : public AsyncOwner {
public:
    // The source is taken by value, so the test's own copy outlives the guard and can still be
    // completed afterwards.
    Guard(Strings* trace, TaskCompletionSource<void> elsewhere) : trace_(trace), elsewhere_(elsewhere) {}
    // Runs before the members are destroyed, so whatever the cancellation sets off still finds
    // them alive.
    ~Guard() { CancelLifetime(); }

    // Waits without any token, as much game code does; catch blocks would touch this too.
    Task<void> Patrol(Await await) {
        // Both ways out of the wait write to the trace, the normal one and the one by exception.
        // An empty trace therefore shows that the coroutine was not resumed at all.
        try {
            switch (await) {
                case Await::Delay:
                    co_await Delay(0.5s);
                    break;
                case Await::NextFrame:
                    co_await NextFrame();
                    break;
                case Await::EndOfFrame:
                    co_await EndOfFrame();
                    break;
                case Await::Condition:
                    // The predicate reads a member through this, so polling it after the guard is
                    // gone would touch freed memory.
                    co_await WaitUntil([this] { return *alarm_; });
                    break;
                case Await::OtherTask:
                    // The inner task is not bound to the guard and may run on; what must stop is
                    // Patrol's wait for it.
                    co_await FramesOfWork(2);
                    break;
                case Await::SignalElsewhere:
                    co_await elsewhere_.GetTask();
                    break;
                case Await::OwnSignal:
                    // This source is a member, so the thing waited for disappears together with
                    // the owner.
                    co_await ownSignal_.GetTask();
                    break;
                case Await::LiveToken:
                    // Passing a token of its own must not replace the binding to the owner's
                    // lifetime.
                    co_await Delay(0.5s, liveToken_.Token());
                    break;
            }
            trace_->push_back(*name_ + " resumed");
        } catch (...) {
            trace_->push_back(*name_ + " caught");
        }
    }

    Task<int> Report() const {
        co_await NextFrame();
        co_return static_cast<int>(name_->size());
    }

    std::unique_ptr<std::string> name_ = std::make_unique<std::string>("guard");
    std::unique_ptr<bool> alarm_ = std::make_unique<bool>(false);
    Strings* trace_;
    TaskCompletionSource<void> elsewhere_;
    TaskCompletionSource<void> ownSignal_;
    CancellationTokenSource liveToken_;
};

// Relies on AsyncOwner's own destructor: members are gone before it runs, so nothing may resume
// synchronously while they go.
class LazyGuard : public AsyncOwner {
public:
    // The increment goes through a heap pointer, so resuming after destruction would be a write to
    // freed memory.
    Task<void> Wait() {
        co_await signal_.GetTask();
        ++*count_;
    }
    // Members go in reverse order, signal_ before count_, and the base class destructor runs after
    // both.
    std::unique_ptr<int> count_ = std::make_unique<int>(0);
    TaskCompletionSource<void> signal_;
};

class AsyncOwnerTest : public ::testing::Test {
protected:
    Testing::FrameDriver loop;
};

class DestroyedOwnerTest : public AsyncOwnerTest, public ::testing::WithParamInterface<Await> {};

TEST_P(DestroyedOwnerTest, ATaskOfADestroyedOwnerNeverResumesAndItsAwaiterSeesCancellation) {
    Strings trace;
    TaskCompletionSource<void> elsewhere;
    // Counted before the first coroutine is created, so the same number at the end means that all
    // frames made here are gone.
    const std::size_t blocksBefore = FramePool::BlocksInUse();
    auto guard = std::make_unique<Guard>(&trace, elsewhere);
    Task<void> patrol = guard->Patrol(GetParam());
    std::string awaiterSaw = "running";
    // The lambda needs a name: its captures live in the closure object, which has to outlast the
    // suspended coroutine.
    auto watcher = [&]() -> Task<void> {
        try {
            co_await patrol;
            awaiterSaw = "elapsed";
        } catch (const OperationCanceledException&) {
            awaiterSaw = "canceled";
        }
    };
    Task<void> watch = watcher();
    // Another task goes on with the frame loop.
    Task<void> bystander = FramesOfWork(4);

    // Patrol is suspended at its wait here, and the watcher is suspended on Patrol.
    guard.reset();
    // Enough frames for the timed and per-frame waits to come due, had they still been pending.
    loop.Frames(3);
    // Completes the outside signal after the guard's death, which would wake Patrol if it were
    // still waiting there.
    elsewhere.TrySetResult();
    loop.Frame();

    EXPECT_EQ(trace, Strings{}) << Name(GetParam());
    EXPECT_EQ(awaiterSaw, "canceled") << Name(GetParam());
    EXPECT_TRUE(patrol.IsCanceled());
    // Three frames and one more match its four waits, so cancelling one owner's tasks leaves the
    // others running.
    EXPECT_TRUE(bystander.IsCompletedSuccessfully());
    // Task handles keep their frames in the pool, so they are dropped before the blocks are
    // counted.
    patrol = {};
    watch = {};
    bystander = {};
    EXPECT_EQ(FramePool::BlocksInUse(), blocksBefore) << "frames of abandoned tasks are freed";
}

INSTANTIATE_TEST_SUITE_P(Waits, DestroyedOwnerTest,
                         ::testing::Values(Await::Delay, Await::NextFrame, Await::EndOfFrame,
                                           Await::Condition, Await::OtherTask, Await::SignalElsewhere,
                                           Await::OwnSignal, Await::LiveToken),
                         [](const auto& testInfo) { return std::string(Name(testInfo.param)); });

// The counterpart to the destruction tests: with the guard alive the same coroutine does write its
// trace, so an empty trace there carries meaning.
TEST_F(AsyncOwnerTest, ALiveOwnerResumesNormally) {
    Strings trace;
    Guard guard(&trace, TaskCompletionSource<void>());
    Task<void> patrol = guard.Patrol(Await::Delay);
    loop.Frames(2);
    EXPECT_EQ(trace, Strings{"guard resumed"});
}

TEST_F(AsyncOwnerTest, AnExplicitTokenStillCancelsInsideALiveOwner) {
    Strings trace;
    Guard guard(&trace, TaskCompletionSource<void>());
    Task<void> patrol = guard.Patrol(Await::LiveToken);
    // Cancelling a token the coroutine passed itself arrives as an exception it can catch, while
    // the end of its owner does not resume it.
    guard.liveToken_.Cancel();
    loop.Frame();
    EXPECT_EQ(trace, Strings{"guard caught"});
}

TEST_F(AsyncOwnerTest, ConstMemberCoroutinesAreBoundToo) {
    Strings trace;
    auto guard = std::make_unique<Guard>(&trace, TaskCompletionSource<void>());
    Task<int> report = guard->Report();
    guard.reset();
    loop.Frame();
    EXPECT_TRUE(report.IsCanceled());
}

TEST_F(AsyncOwnerTest, TheOwnersLifetimeIsCancelledByItsBaseDestructorToo) {
    const std::size_t blocksBefore = FramePool::BlocksInUse();
    auto guard = std::make_unique<LazyGuard>();
    // The token is fetched first because it is still queried once the guard has been destroyed.
    const CancellationToken lifetime = guard->LifetimeToken();
    Task<void> wait = guard->Wait();

    guard.reset();
    // Checked before a frame runs: the request is made during destruction, not on the next update.
    EXPECT_TRUE(lifetime.IsCancellationRequested());
    loop.Frame();

    EXPECT_TRUE(wait.IsCanceled());
    wait = {};
    EXPECT_EQ(FramePool::BlocksInUse(), blocksBefore);
}

TEST_F(AsyncOwnerTest, LambdasHaveNoOwnerAndRunOn) {
    auto guard = std::make_unique<LazyGuard>();
    int after = 0;
    // Captures no owner and takes no parameter, so the end of an unrelated guard does not affect
    // it.
    auto free = [&]() -> Task<void> {
        co_await NextFrame();
        ++after;
    };
    Task<void> task = free();
    guard.reset();
    loop.Frame();
    EXPECT_EQ(after, 1);
}

TEST_F(AsyncOwnerTest, BindToLifetimeBindsALambda) {
    Strings trace;
    auto guard = std::make_unique<Guard>(&trace, TaskCompletionSource<void>());
    Guard* raw = guard.get();
    auto lambda = [raw]() -> Task<void> {
        // Has to come before the wait it protects. Past that wait the raw pointer is used without
        // a check, which holds only because the coroutine does not resume once the guard is gone.
        co_await BindToLifetime(*raw);
        co_await NextFrame();
        raw->trace_->push_back(*raw->name_);
    };
    Task<void> task = lambda();
    guard.reset();
    loop.Frame();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(trace, Strings{});
}

TEST_F(AsyncOwnerTest, BindingASecondLifetimeStopsOnEither) {
    auto a = std::make_unique<LazyGuard>();
    auto b = std::make_unique<LazyGuard>();
    // Copied out because b.reset() sets b itself to null while the coroutine still refers to the
    // object.
    LazyGuard* rawB = b.get();
    auto lambda = [&, rawB]() -> Task<void> {
        co_await BindToLifetime(*a);
        co_await BindToLifetime(*rawB);
        co_await NextFrame();
        ++*rawB->count_;
    };
    Task<void> task = lambda();
    // Ends only the owner bound second, while a stays alive, so the later binding must count
    // without replacing the earlier one.
    b.reset();
    loop.Frame();
    EXPECT_TRUE(task.IsCanceled());
}

// The first parameter of a free coroutine counts as its owner too: the coroutine uses it.
Task<void> Inspect(const Guard& guard, int* seen) {
    // The guard is held by reference and read after this wait, so resuming without it would read a
    // destroyed object.
    co_await NextFrame();
    *seen = static_cast<int>(guard.name_->size());
}

TEST_F(AsyncOwnerTest, AFreeCoroutineIsBoundToAnOwnerPassedFirst) {
    Strings trace;
    auto guard = std::make_unique<Guard>(&trace, TaskCompletionSource<void>());
    int seen = 0;
    Task<void> task = Inspect(*guard, &seen);
    guard.reset();
    loop.Frame();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(seen, 0);
}

// Declares no copy operations, so copying goes through those of AsyncOwner.
struct Plain : AsyncOwner {
    int value = 0;
};

TEST_F(AsyncOwnerTest, ACopyGetsALifetimeOfItsOwn) {
    Plain original;
    // Copy construction here and the assignment after it both have to leave the copy with its own
    // lifetime.
    auto copy = std::make_unique<Plain>(original);
    *copy = original;
    EXPECT_FALSE(copy->LifetimeToken() == original.LifetimeToken());
    // Ending the copy must not cancel tasks that belong to the original.
    copy.reset();
    EXPECT_FALSE(original.LifetimeToken().IsCancellationRequested());
}

}  // namespace
}  // namespace Zundrel::Engine
