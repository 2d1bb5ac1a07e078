/*
 * These tests check movers that run between the begin and end events of a level timer, here a saw
 * sliding to a point and back and a wheel turning. The fixture sets up the saw completely before
 * making it live and steps one frame, so it is listening before any event is raised. Each test
 * then invokes the timer's events itself, steps whole frames and compares the position or angle
 * with the value worked out from speed and elapsed time.
 */
#include "game/world/movers/TimerMovers.h"

#include <gtest/gtest.h>

#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

// A saw that slides from its rest point at the origin to (4, 0, 0) while the level's timer runs; the
// timer's events are raised by hand.
class TimerMoversTest : public Testing::WorldFixture {
protected:
    TimerMoversTest() {
        Engine::SceneObject& far = Object("Far");
        far.transform().SetPosition({4, 0, 0});
        Engine::SceneObject& saw = Dormant("Saw");
        mover = &saw.AddComponent<DoMovementWhileTimer>();
        mover->gameTimer = timer;
        mover->animDuration = 2.0f;
        mover->goToTransform = &far;
        mover->initialTransform = &rest;
        mover->ctProvider = &tokens;
        mover->timeAdapter = &time;
        Live(saw);
        Frames(1);
    }

    float X() const { return mover->transform().position().x; }
    // Seconds in frames of 0.1 s.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f)); }

    Utils::Testing::FakeTimeAdapter time;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    // This and the rest object are made by member initialisers, which run before the constructor
    // body, so both exist when the body hands them to the mover.
    Timer::GameTimer* timer = &Object("Timer").AddComponent<Timer::GameTimer>();
    Engine::SceneObject& rest = Object("Rest");
    DoMovementWhileTimer* mover = nullptr;
};

// A leg of 4 units takes 2 s, so the saw moves 2 units a second: x is 2, then 4, then 2 again on
// the way back.
TEST_F(TimerMoversTest, ALegLastsItsDurationAtTheStartingSpeedAndTheEndOfTheRunSendsItBack) {
    timer->OnTimerBegin.Invoke(30.0f);
    Seconds(1);
    EXPECT_NEAR(X(), 2.0f, 0.05f);
    Seconds(1);
    EXPECT_NEAR(X(), 4.0f, 0.05f);
    Seconds(1);
    EXPECT_NEAR(X(), 2.0f, 0.05f);

    // At 4 units a second the remaining 2 units take 0.5 s, and another 0.5 s brings the saw out
    // to 2 again.
    mover->AddSpeed(1.0f);  // time scale 2
    Seconds(0.5f);
    EXPECT_NEAR(X(), 0.0f, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(X(), 2.0f, 0.05f);
    // The end resets the speed and sends the saw home quickly: from 2 it is at 1 after 0.1 s and
    // at the rest point by 0.3 s, where it stays.
    timer->OnTimerEnd.Invoke();
    EXPECT_FLOAT_EQ(mover->Speed(), 1.0f);
    Seconds(0.1f);
    EXPECT_NEAR(X(), 1.0f, 0.05f);
    Seconds(0.2f);
    EXPECT_NEAR(X(), 0.0f, 0.01f);
    Seconds(2);
    EXPECT_NEAR(X(), 0.0f, 0.01f);
}

TEST_F(TimerMoversTest, APauseHoldsTheMovementForItsGameTimeThenItGoesOnFromThere) {
    timer->OnTimerBegin.Invoke(30.0f);
    Seconds(1);
    mover->PauseMovementForSeconds(3.0f);
    Seconds(2.9f);
    EXPECT_NEAR(X(), 2.0f, 0.05f);
    // The first 0.1 s uses up the pause and the last second covers the 2 units left. The wide
    // tolerance allows for one frame of travel, 0.2 units.
    Seconds(1.1f);
    EXPECT_NEAR(X(), 4.0f, 0.25f);
}

// A single end must stop everything. Had the second begin started another run, that run would
// still carry the saw away from the origin, which the two checks a second apart would show.
TEST_F(TimerMoversTest, ASecondBeginDuringARunStartsNothingAndTheNextRunStartsAtTheNewSpeed) {
    timer->OnTimerBegin.Invoke(30.0f);
    Seconds(1);
    timer->OnTimerBegin.Invoke(30.0f);
    timer->OnTimerEnd.Invoke();
    Seconds(1);
    EXPECT_NEAR(X(), 0.0f, 0.01f);
    Seconds(1);
    EXPECT_NEAR(X(), 0.0f, 0.01f) << "no second run was left moving";

    mover->SetSpeed(2.0f);
    timer->OnTimerBegin.Invoke(30.0f);
    EXPECT_FLOAT_EQ(mover->InitialSpeed(), 2.0f);
    Seconds(2);  // a leg of 2 x 2 s, at time scale 1 until the speed changes
    EXPECT_NEAR(X(), 2.0f, 0.05f);
}

// There are no expectations on purpose: the events are raised after the mover is gone, and a
// handler left behind would be called on a destroyed component.
TEST_F(TimerMoversTest, ADestroyedMoverLeavesNoHandlerOnTheTimer) {
    timer->OnTimerBegin.Invoke(30.0f);
    Seconds(1);
    world.Destroy(mover->gameObject());
    Frames(1);
    timer->OnTimerEnd.Invoke();
    timer->OnTimerBegin.Invoke(30.0f);
    Frames(1);
}

// Half of 180 degrees over half of 60 s is 3 degrees a second, giving 45 at 15 s and 90 at 30 s.
// The wheel does not stop at the half: at 50 s it stands at 150, and the end event turns it back
// to 0 within 0.3 s.
TEST_F(TimerMoversTest, TheRotorTurnsHalfItsAngleEachHalfRunAndGoesOnUntilTheEnd) {
    Engine::SceneObject& wheel = Dormant("Wheel");
    auto& rotor = wheel.AddComponent<DoRotateAlongTimer>();
    rotor.gameTimer = timer;
    rotor.goToRotation = {0, 0, 180};
    rotor.ctProvider = &tokens;
    Live(wheel);
    Frames(1);
    const auto z = [&] { return wheel.transform().eulerAngles().z; };

    timer->OnTimerBegin.Invoke(60.0f);
    Seconds(15);
    EXPECT_NEAR(z(), 45.0f, 0.5f);
    Seconds(15);
    EXPECT_NEAR(z(), 90.0f, 0.5f);
    timer->OnTimerBegin.Invoke(60.0f);  // starts nothing more
    Seconds(20);
    EXPECT_NEAR(z(), 150.0f, 0.5f);
    timer->OnTimerEnd.Invoke();
    Seconds(0.3f);
    EXPECT_NEAR(z(), 0.0f, 0.5f);
    Seconds(1);
    EXPECT_NEAR(z(), 0.0f, 0.5f);
}

}  // namespace
}  // namespace Zundrel::Game::Environment
