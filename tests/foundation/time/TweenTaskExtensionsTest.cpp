/*
 * Checks DOAsync, which turns a tween into a task that a caller can wait for. In these tests the
 * task ends normally whether the tween completes, is killed, loses its target or is cancelled, so
 * waiting code is always woken. The tests advance the tween manager themselves, and the animated
 * value shows how far the tween got.
 */
#include "foundation/interface/TweenTaskExtensions.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationToken.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Utils {
namespace {

using Engine::CancellationTokenSource;
using Engine::Task;

class DOAsyncTest : public ::testing::Test {
protected:
    // Moves the value from 0 to 10 in one second. With linear easing each 0.1 s step adds 1, which
    // makes the expected value easy to work out.
    Engine::Tween Move() {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
            .SetEase(Engine::Ease::Linear);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            tweens.Advance(0.1f, 0.1f);
        }
    }

    Engine::World world;
    Engine::TweenManager tweens;
    float value = 0.0f;
};

TEST_F(DOAsyncTest, EndsNormallyWhenTheTweenCompletes) {
    Task<> wait = Extensions::DOAsync(Move(), {});
    // 0.9 s is still short of the end; the two further steps pass 1.0 s with room for rounding.
    Frames(9);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(2);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(DOAsyncTest, EndsNormallyWhenSomebodyKillsTheTween) {
    Engine::Tween tween = Move();
    Task<> wait = Extensions::DOAsync(tween, {});
    Frames(3);
    // No step follows the kill, so the task must end inside Kill itself.
    tween.Kill();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(DOAsyncTest, ACancellationKillsTheTweenWhereItStandsAndTheTaskStillEndsNormally) {
    CancellationTokenSource source;
    Engine::Tween tween = Move();
    Task<> wait = Extensions::DOAsync(tween, source.Token());
    Frames(5);
    source.Cancel();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(tween.IsActive());
    // Five steps reach 5, and the value stays there: the kill neither jumps to the end value nor
    // goes back to the start. The ten steps below would have finished a tween that was still
    // alive.
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Frames(10);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(DOAsyncTest, AnAlreadyCancelledTokenReturnsAtOnceAndLeavesTheTweenRunning) {
    CancellationTokenSource source;
    source.Cancel();
    Engine::Tween tween = Move();
    Task<> wait = Extensions::DOAsync(tween, source.Token());
    // With a token cancelled beforehand the task is over at once, but the tween is not killed and
    // still reaches 10. A caller that wants it stopped has to kill it.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    Frames(11);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(DOAsyncTest, ATweenThatAlreadyEndedDoesNotHangTheCaller) {
    Engine::Tween tween = Move();
    // The tween is over before DOAsync sees it, so no later completion could wake the caller; the
    // task must be finished on return.
    tween.Complete();
    Task<> wait = Extensions::DOAsync(tween, {});
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(DOAsyncTest, ATweenWhoseTargetDiesStillWakesTheCaller) {
    Engine::SceneObject& door = world.CreateObject("Door");
    Engine::Tween tween = Move().SetTarget(&door);
    Task<> wait = Extensions::DOAsync(tween, {});
    world.DestroyImmediate(door);
    // The tween is not killed by hand here; the step gives the manager the chance to notice that
    // the target is gone and to end the wait.
    Frames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Zundrel::Utils
