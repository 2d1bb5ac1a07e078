/*
 * Checks the waits of the time adapter: how they count game time, what a pause does to them and
 * how a cancellation ends them. A wait is a task that finishes while frames run, because the
 * phases object connects the scheduler to the frame loop; without stepped frames it stays open.
 * Tests change the clock's time scale to pause the game, then count frames of 0.1 s to find the
 * one in which the wait ends. The last test covers the behaviour that moves an object into the
 * persistent scene.
 */
#include "foundation/time/TimeAdapter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "foundation/time/KeepAcrossScenesBehaviour.h"

namespace Zundrel::Utils {
namespace {

using namespace std::chrono_literals;
using Engine::CancellationToken;
using Engine::CancellationTokenSource;
using Engine::Task;

class TimeAdapterTest : public ::testing::Test {
protected:
    // Frames of 0.1 s of real time; scaled time follows the clock's time scale.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }

    Engine::World world;
    Engine::FrameLoop loop{world};
    // The scheduler reads the world's clock, and the phases need both the scheduler and the loop,
    // so these members must keep this order.
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    TimeAdapter& time = world.CreateObject("Time").AddComponent<TimeAdapter>();
};

// Every timed form with a 1000 ms wait; token forms get a token that is never cancelled.
struct WaitForm {
    // Shown by SCOPED_TRACE when a check fails, since the forms share one test body.
    std::string name;
    std::function<Task<>(ITimeAdapter&, CancellationToken)> start;
};

// The forms without a token ignore the one passed in, so that all four can be called the same way.
const WaitForm kOneSecondWaits[] = {
    {"milliseconds", [](ITimeAdapter& t, CancellationToken) { return t.Delay(1000); }},
    {"span", [](ITimeAdapter& t, CancellationToken) { return t.Delay(TimeSpan(1000ms)); }},
    {"milliseconds with token", [](ITimeAdapter& t, CancellationToken ct) { return t.Delay(1000, ct); }},
    {"span with token", [](ITimeAdapter& t, CancellationToken ct) { return t.Delay(TimeSpan(1s), ct); }},
};

TEST_F(TimeAdapterTest, WaitsCountScaledTimeAndStandStillDuringAPause) {
    for (const WaitForm& form : kOneSecondWaits) {
        SCOPED_TRACE(form.name);
        CancellationTokenSource source;
        Task<> wait = form.start(time, source.Token());
        // 0.3 s pass before the pause. The 50 paused frames add nothing, 6 more bring the sum to
        // 0.9 s and the seventh to 1.0 s.
        Frames(3);
        world.clock.timeScale = 0.0f;
        Frames(50);  // five seconds of real time in the pause
        EXPECT_FALSE(wait.IsCompleted());
        // Also needed for the next form in the loop, which would otherwise start in a pause.
        world.clock.timeScale = 1.0f;
        Frames(6);
        EXPECT_FALSE(wait.IsCompleted()) << "0.9 s of unpaused time";
        Frames(1);
        EXPECT_TRUE(wait.IsCompletedSuccessfully()) << "1.0 s of unpaused time";
    }
}

TEST_F(TimeAdapterTest, AWaitStartedDuringAPauseBeginsWithThePauseEnd) {
    world.clock.timeScale = 0.0f;
    Task<> wait = time.Delay(500);
    // 2 s of real time pass without using up any of the 500 ms; the wait then takes 5 unpaused
    // frames, as if it had begun when the pause ended.
    Frames(20);
    world.clock.timeScale = 1.0f;
    Frames(4);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

// The two token forms differ in how they end: the milliseconds form ends cancelled, and reading
// its result throws, while the span form ends normally. A caller of the span form must look at the
// token to tell a cancelled wait from one that ran its full time.
TEST_F(TimeAdapterTest, ACancelledWaitEndsAtTheNextFrameAsItsFormSays) {
    struct Case {
        std::string name;
        std::function<Task<>(ITimeAdapter&, CancellationToken)> start;
        bool endsCancelled;
    };
    const Case cases[] = {
        {"milliseconds with token raises the cancellation",
         [](ITimeAdapter& t, CancellationToken ct) { return t.Delay(500, ct); }, true},
        {"span with token ends normally",
         [](ITimeAdapter& t, CancellationToken ct) { return t.Delay(TimeSpan(500ms), ct); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource source;
        Task<> wait = c.start(time, source.Token());
        Frames(1);
        source.Cancel();
        EXPECT_FALSE(wait.IsCompleted()) << "a cancelled wait ends at a frame check, not inside Cancel";
        // This frame is only the second, 0.2 s into a 0.5 s wait, so the time alone cannot have
        // ended it.
        Frames(1);
        ASSERT_TRUE(wait.IsCompleted()) << "0.2 s of a 0.5 s wait";
        if (c.endsCancelled) {
            EXPECT_TRUE(wait.IsCanceled());
            EXPECT_THROW(wait.Result(), Engine::OperationCanceledException);
        } else {
            EXPECT_TRUE(wait.IsCompletedSuccessfully());
        }
    }
}

TEST_F(TimeAdapterTest, AnAlreadyCancelledTokenStillEndsAtTheFirstFrameCheck) {
    CancellationTokenSource source;
    source.Cancel();
    // Both waits last 10 s, so ending after one frame can come only from the token. Even a token
    // cancelled beforehand does not end them inside the Delay call.
    Task<> throwing = time.Delay(10000, source.Token());
    Task<> quiet = time.Delay(TimeSpan(10s), source.Token());
    EXPECT_FALSE(throwing.IsCompleted());
    EXPECT_FALSE(quiet.IsCompleted());
    Frames(1);
    EXPECT_TRUE(throwing.IsCanceled());
    EXPECT_TRUE(quiet.IsCompletedSuccessfully());
}

TEST_F(TimeAdapterTest, CancellationDuringAPauseStillEndsTheWait) {
    CancellationTokenSource source;
    Task<> wait = time.Delay(TimeSpan(1s), source.Token());
    world.clock.timeScale = 0.0f;
    Frames(3);
    // Game time stands still here, so the wait must check its token in each frame and not only
    // when time moves on.
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(TimeAdapterTest, ZeroAndNegativeDurationsEndAtTheFirstFrameCheck) {
    Task<> zero = time.Delay(0);
    // A negative duration behaves like zero: it still needs one frame check and does not finish
    // inside the call.
    Task<> negative = time.Delay(-250);
    Task<> zeroSpan = time.Delay(TimeSpan(0s));
    EXPECT_FALSE(zero.IsCompleted());
    Frames(1);
    EXPECT_TRUE(zero.IsCompletedSuccessfully());
    EXPECT_TRUE(negative.IsCompletedSuccessfully());
    EXPECT_TRUE(zeroSpan.IsCompletedSuccessfully());
}

TEST_F(TimeAdapterTest, YieldEndsAtTheEndOfTheFrameAlsoDuringAPause) {
    // Yield counts no time, so a time scale of 0 does not hold it back.
    world.clock.timeScale = 0.0f;
    Task<> yield = time.Yield();
    EXPECT_FALSE(yield.IsCompleted());
    Frames(1);
    EXPECT_TRUE(yield.IsCompletedSuccessfully());
}

TEST_F(TimeAdapterTest, KeepAcrossScenesMovesItsObjectToThePersistentScene) {
    Engine::Scene& level = world.CreateScene("Level");
    // The launcher is placed in the level explicitly, so finding it in the persistent scene shows
    // that the behaviour moved it.
    Engine::SceneObject& launcher = world.CreateObject("Launcher", nullptr, &level);
    launcher.AddComponent<KeepAcrossScenesBehaviour>();
    Frames(1);
    // Compares addresses, because the object must be in that very scene and not in one that looks
    // the same.
    EXPECT_EQ(&launcher.scene(), &world.persistentScene());
}

}  // namespace
}  // namespace Zundrel::Utils
