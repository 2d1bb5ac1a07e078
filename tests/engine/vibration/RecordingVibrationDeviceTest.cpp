/*
 * Exercises a vibration device that keeps a list of requests instead of buzzing. Accepted requests
 * are stamped with the clock's frame and unscaled time, appended to the records and announced
 * through OnRecorded, while requests that would buzz nothing end as warnings. The last case
 * reaches the device through the world's interface lookup.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/vibration/RecordingVibrationDevice.h"

namespace Zundrel::Engine {
namespace {

TEST(RecordingVibrationDevice, RecordsEachFormWithTheClock) {
    Clock clock;
    RecordingVibrationDevice device(&clock);
    std::vector<VibrationKind> heard;
    device.OnRecorded.Add([&](const VibrationRecord& r) { heard.push_back(r.kind); });

    device.Vibrate();
    // Moves the clock to frame 1 at 0.5 seconds, so the first record keeps frame 0 and the later
    // ones carry the new stamp.
    clock.BeginFrame(0.5f, 0.5);
    device.Vibrate(250);
    const std::array<int, 4> pattern{100, 200, 50, 300};
    device.Vibrate(pattern);
    device.Cancel();

    ASSERT_EQ(device.records().size(), 4u);
    // Cancel adds a record but is no vibration, hence four records and a count of 3.
    EXPECT_EQ(device.vibrationCount(), 3);
    const auto& r = device.records();
    EXPECT_EQ(r[0].kind, VibrationKind::OneShot);
    EXPECT_EQ(r[0].durationMilliseconds, RecordingVibrationDevice::kOneShotMilliseconds);
    EXPECT_EQ(r[0].frame, 0);
    EXPECT_EQ(r[1].durationMilliseconds, 250);
    EXPECT_EQ(r[1].frame, 1);
    EXPECT_DOUBLE_EQ(r[1].unscaledTime, 0.5);
    // A pattern alternates off and on times from index 0, so the duration is 200 + 300 = 500 and
    // the pauses of 100 and 50 are left out.
    EXPECT_EQ(r[2].durationMilliseconds, 500) << "on-times are the odd entries";
    EXPECT_EQ(r[2].pattern, (std::vector<int>{100, 200, 50, 300}));
    EXPECT_EQ(heard, (std::vector<VibrationKind>{VibrationKind::OneShot, VibrationKind::Duration,
                                                 VibrationKind::Pattern, VibrationKind::Cancel}));
    device.Clear();
    EXPECT_TRUE(device.records().empty());
    EXPECT_EQ(device.vibrationCount(), 0);
}

TEST(RecordingVibrationDevice, VibrationsThatBuzzNothingAreLoggedAndNotRecorded) {
    CaptureSink log;
    RecordingVibrationDevice device;
    device.Vibrate(0);
    device.Vibrate(-5);
    const std::array<int, 2> silent{100, 0};
    device.Vibrate(silent);
    // The on-time of 100 would buzz, yet one negative entry is enough to reject the whole pattern.
    const std::array<int, 2> negative{-1, 100};
    device.Vibrate(negative);
    EXPECT_EQ(device.vibrationCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
}

// Vibrating from inside the handler nests the calls: the first Vibrate comes from the test and
// handler calls 1 to 19 add one more apiece, giving 20 records before the condition stops it.
TEST(RecordingVibrationDevice, HandlersMayVibrateAgain) {
    RecordingVibrationDevice device;
    int calls = 0;
    device.OnRecorded.Add([&](const VibrationRecord& r) {
        EXPECT_EQ(r.kind, VibrationKind::OneShot);
        if (++calls < 20) {
            device.Vibrate();
        }
    });
    device.Vibrate();
    EXPECT_EQ(device.vibrationCount(), 20);
}

TEST(RecordingVibrationDevice, InstallMakesItTheWorldsDevice) {
    World world;
    EXPECT_EQ(world.Get<IVibrationDevice>(), nullptr);
    RecordingVibrationDevice device(&world.clock);
    InstallVibration(world, device);
    world.Get<IVibrationDevice>()->Vibrate();
    EXPECT_EQ(device.vibrationCount(), 1);
}

}  // namespace
}  // namespace Zundrel::Engine
