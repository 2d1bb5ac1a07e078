/*
 * Exercises DelayedCall, which holds one pending callback and runs it after a scaled delay.
 * FrameDriver supplies the clock and the current scheduler, and its default frame is 0.25 s, so
 * delays translate directly into frame counts. Scheduling again, cancelling or destroying the
 * holder must each drop the call that was pending.
 */
#include "engine/async/DelayedCall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "FrameDriver.h"

namespace Zundrel::Engine {
namespace {

using namespace std::chrono_literals;

TEST(DelayedCallTest, CallsOnceAfterItsScaledDelayAndStandsStillWhilePaused) {
    Testing::FrameDriver driver;
    DelayedCall call;
    int calls = 0;
    call.Schedule(1.0s, [&] { ++calls; });
    driver.Frames(3);  // 0.75 s
    driver.clock.timeScale = 0.0f;
    driver.Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(call.Pending());
    driver.clock.timeScale = 1.0f;
    driver.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.Pending());
    driver.Frames(8);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCallTest, CancelAndRescheduleDropTheEarlierCall) {
    Testing::FrameDriver driver;
    DelayedCall call;
    int first = 0;
    int second = 0;
    call.Schedule(0.5s, [&] { ++first; });
    call.Cancel();
    EXPECT_FALSE(call.Pending());
    driver.Frames(4);
    EXPECT_EQ(first, 0);

    call.Schedule(0.5s, [&] { ++first; });
    driver.Frames(1);
    // The first call would be due one frame from now. Replacing it restarts the wait: three frames
    // give 0.75 s, the fourth reaches 1.0 s.
    call.Schedule(1.0s, [&] { ++second; });
    driver.Frames(3);  // the first call's time has passed
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    driver.Frames(1);
    EXPECT_EQ(second, 1);
}

TEST(DelayedCallTest, ACallMayScheduleTheNextAndAGoneHolderIsNeverCalled) {
    Testing::FrameDriver driver;
    DelayedCall call;
    int calls = 0;
    // A named std::function lets the callback schedule itself again by reference.
    std::function<void()> again = [&] {
        if (++calls < 3) {
            call.Schedule(0.25s, again);
        }
    };
    call.Schedule(0.25s, again);
    driver.Frames(5);
    EXPECT_EQ(calls, 3);

    bool called = false;
    auto holder = std::make_unique<DelayedCall>();
    holder->Schedule(0.25s, [&] { called = true; });
    // A copy does not take over the pending call.
    const DelayedCall copy(*holder);
    EXPECT_FALSE(copy.Pending());
    holder.reset();
    driver.Frames(3);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Zundrel::Engine
