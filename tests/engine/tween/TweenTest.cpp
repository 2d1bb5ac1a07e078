/*
 * Advances a TweenManager by hand in steps of 0.1 s and checks values, callbacks and handle state.
 * A tween reads and writes its value through a getter and a setter, or drives a transform, and
 * nothing moves until Advance is called. Most checks use linear easing, so the expected value is
 * simply the elapsed share of the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Tweens the fixture's `value` from whatever it holds to `end`, so tweens made one after
    // another carry on from each other.
    Tween FloatTween(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            // The first argument is scaled time and the second unscaled; passing the same value
            // means the game runs at normal speed.
            tweens.Advance(dt, dt);
        }
    }
    World world;
    TweenManager tweens;
    float value = 0.0f;
};

TEST_F(TweenTest, RunsToTheEndAndCompletesOnce) {
    int completed = 0;
    int killed = 0;
    Tween t = FloatTween(10.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Frames(5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    // One frame more than the second needs, because ten additions of 0.1f need not sum to exactly
    // 1.
    Frames(6);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // an ended handle is inert
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayAndUnscaledTimeDuringPause) {
    float unscaledValue = 0.0f;
    // The delay runs on scaled time too, so the five paused frames do not use it up.
    FloatTween(1.0f, 1.0f).SetDelay(0.5f);
    tweens.To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    for (int i = 0; i < 5; ++i) {
        tweens.Advance(0.0f, 0.1f);  // paused: scaled time stands still
    }
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaledValue, 0.5f, 1e-4f);
    Frames(7);  // 0.5 s of delay, then 0.2 s of play
    EXPECT_NEAR(value, 0.2f, 1e-4f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    int completed = 0;
    Tween a = FloatTween(10.0f, 1.0f).OnComplete([&] { ++completed; });
    Frames(3);
    a.Kill();
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_EQ(completed, 0);
    // Starts from the 3 that the killed tween left behind. Kill(true) then jumps to the end value
    // and completes, where a plain Kill leaves the value where it was.
    Tween b = FloatTween(20.0f, 1.0f).OnComplete([&] { ++completed; });
    Frames(1);
    b.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
    };
    // The endless Yoyo case: 57 frames are 5.7 loops, so five are done and the sixth runs
    // backwards, giving 1 - 0.7 = 0.3.
    const Case cases[] = {
        {LoopType::Restart, 2, 15, 0.5f},      // halfway through the second loop
        {LoopType::Yoyo, 2, 15, 0.5f},         // halfway back
        {LoopType::Yoyo, 2, 21, 0.0f},         // ends at the start
        {LoopType::Incremental, 3, 31, 3.0f},  // each loop adds the change
        {LoopType::Yoyo, -1, 57, 0.3f},        // endless: still going, on a way back
    };
    for (const Case& c : cases) {
        value = 0.0f;
        Tween t = FloatTween(1.0f, 1.0f).SetLoops(c.loops, c.type);
        Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3f) << static_cast<int>(c.type) << " loops " << c.loops;
        // The endless tween would otherwise go on writing to `value`.
        t.Kill();
    }
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertAndCallbacks) {
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> calls;
    Tween seq = tweens.Sequence();
    // Join starts together with the tween appended last, so `b` runs from 0 to 0.5 while `a` runs
    // from 0 to 1. The first callback sits at 1.0, the interval stretches the sequence to 1.5, and
    // the second callback sits there, just ahead of completion.
    seq.Append(tweens.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(tweens.To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("after-a"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Frames(5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 2.0f, 1e-4f);
    EXPECT_TRUE(calls.empty());
    Frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"after-a"}));
    Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"after-a", "end", "complete"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutTouchingIt) {
    SceneObject& o = world.CreateObject("o");
    int killed = 0;
    bool finished = false;
    // Starts as true, so the false checked below can only come from the listener.
    bool completed = true;
    Tween t = tweens.Move(o.transform(), {10, 0, 0}, 1.0f).OnKill([&] { ++killed; });
    t.AddFinishListener([&](bool c) {
        finished = true;
        completed = c;
    });
    Frames(2);
    // The next Advance has to notice the dead target and end the tween. The finish listener still
    // hears of it, with false, so that waiting code is not left hanging.
    world.DestroyImmediate(o);
    Frames(2);  // under ASan a touch of the freed transform would fail here
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(completed);
    EXPECT_EQ(killed, 0) << "user callbacks may touch the dead target";
}

// A slot keeps its listener storage for its next tween: what the killed tween registered never hears
// of the next one; a signal learns how its tween ended, at once for one that has already ended.
TEST_F(TweenTest, FinishSignalsAndListenersBelongToTheirTweenWhenTheSlotIsReused) {
    float value = 0.0f;
    std::vector<std::string> heard;
    Tween first = tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    TaskCompletionSource<bool> firstSignal;
    first.AddFinishSignal(firstSignal);
    first.AddFinishListener([&](bool c) { heard.push_back(c ? "first completed" : "first killed"); });
    first.Kill(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first killed"}));
    ASSERT_TRUE(firstSignal.IsCompleted());
    EXPECT_FALSE(firstSignal.GetTask().Result());

    // Created after the first tween was killed, so it may take over that slot; the list below must
    // not gain a second "first" entry.
    Tween second = tweens.To([&] { return value; }, [&](float v) { value = v; }, 2.0f, 0.1f);
    TaskCompletionSource<bool> secondSignal;
    second.AddFinishSignal(secondSignal);
    second.AddFinishListener([&](bool c) { heard.push_back(c ? "second completed" : "second killed"); });
    Frames(10);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first killed", "second completed"}));
    ASSERT_TRUE(secondSignal.IsCompleted());
    EXPECT_TRUE(secondSignal.GetTask().Result());

    TaskCompletionSource<bool> late;
    second.AddFinishSignal(late);
    ASSERT_TRUE(late.IsCompleted()) << "an ended tween sets it at once";
    // The result is false even though this tween did complete: a late signal only learns that the
    // tween is over.
    EXPECT_FALSE(late.GetTask().Result());
}

TEST_F(TweenTest, KillAllOfATargetAndRelativeMoves) {
    SceneObject& o = world.CreateObject("o");
    o.transform().SetPosition({1, 0, 0});
    // Relative makes the target an offset: (1, 0, 0) + (0, 2, 0) gives (1, 2, 0).
    tweens.Move(o.transform(), {0, 2, 0}, 1.0f).SetRelative().SetEase(Ease::Linear);
    Frames(10);
    EXPECT_TRUE(Math::Approximately(o.transform().position(), {1, 2, 0}, 1e-4f));
    tweens.Scale(o.transform(), {2, 2, 2}, 1.0f);
    tweens.LocalRotate(o.transform(), {0, 90, 0}, 1.0f);
    // Counts only the scale and the rotation, as the move has already ended.
    EXPECT_EQ(tweens.KillAll(o.transform()), 2);
    EXPECT_EQ(tweens.ActiveCount(), 2);  // the killed ones leave the list on the next run
    Frames(1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    SceneObject& o = world.CreateObject("o");
    o.transform().SetEulerAngles({0, 350, 0});
    // From 350 to 10 degrees is 20 degrees forwards through 0, so halfway is 0; the long way round
    // would pass 180.
    tweens.Rotate(o.transform(), Vector3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(o.transform().eulerAngles().y, 0.0f, 0.01f);
}

TEST_F(TweenTest, TweenStartedFromACallbackRunsFromTheNextFrame) {
    float second = 0.0f;
    // The new tween is added while Advance is still running. It must not take part in that same
    // pass, so `second` stays 0 after frame 1 and gets its first 0.1 in frame 2.
    FloatTween(1.0f, 0.1f).OnComplete([&] {
        tweens.To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Frames(1);
    EXPECT_NEAR(second, 0.1f, 1e-4f);
}

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, so an ease placed between these two values is covered
    // automatically.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        const float mid = EvaluateEase(static_cast<Ease>(e), 0.5f);
        // The range is wider than 0 to 1 because some curves overshoot on the way.
        EXPECT_TRUE(mid > -0.5f && mid < 1.5f) << e;
    }
}

}  // namespace
}  // namespace Zundrel::Engine
