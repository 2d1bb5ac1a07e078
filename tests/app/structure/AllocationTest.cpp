#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "bench/support/AllocationCounter.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App::Testing {
namespace {

namespace fs = std::filesystem;

// Counts what a run logs and traces, allocating nothing itself: a frame that logs or traces is an event
// (a selection, a pose line, a death) and may allocate; every other frame must not.
class EventCounter final : public Engine::TraceSink, public Engine::LogSink {
public:
    void Write(const Engine::TraceEvent& event) override {
        ++events;
        if (event.kind == "player" && event.name == "pose") {
            ++poses;
        }
    }
    void Write(const Engine::LogRecord&) override { ++events; }

    std::int64_t events = 0;
    std::int64_t poses = 0;
};

struct Frame {
    std::int64_t allocations = 0;
    std::int64_t events = 0;
    std::int64_t poses = 0;
};

// The demo's first day, played by a script of its own: it plays from the menu (play, the route, start),
// skips the introduction (its button at the top right), and from when the player has the controls it walks
// (walking joystick held forward and right) while it looks around (look joystick held right), so the loop,
// the movement, the camera, the selection ray and the interaction prompts all run every frame. The guard
// catches the player well after the frames measured.
constexpr int kWarmUpUntil = 1477;
constexpr int kMeasuredFrames = 300;
constexpr const char* kScript =
    "frame 100 touch 6 began 960 610\n"
    "frame 102 touch 6 ended 960 610\n"
    "frame 130 touch 6 began 960 680\n"
    "frame 132 touch 6 ended 960 680\n"
    "frame 150 touch 6 began 1650 150\n"
    "frame 152 touch 6 ended 1650 150\n"
    "frame 400 touch 5 began 1840 1000\n"
    "frame 402 touch 5 ended 1840 1000\n"
    "frame 1277 touch 0 began 160 150\n"
    "frame 1278 touch 0 moved 220 250\n"
    "frame 1279 touch 1 began 660 150\n"
    "frame 1280 touch 1 moved 690 150\n";

TEST(AllocationTest, SteadyFramesOfAGameDayAllocateNothing) {
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("zundrel-alloc-" + std::to_string(random()));
    fs::create_directories(folder);
    std::ofstream(folder / "walk.input") << kScript;

    RunnerOptions options;
    options.dataFolder = Zundrel::Testing::SourceDir() / "data";
    options.headless = true;
    options.frames = kWarmUpUntil + kMeasuredFrames;
    options.userData = (folder / "user").string();
    options.inputScript = (folder / "walk.input").string();

    EventCounter counter;
    Engine::Trace::AddSink(&counter);
    Engine::Log::AddSink(&counter);
    std::vector<Frame> frames(static_cast<size_t>(*options.frames) + 1);
    std::int64_t allocations = Bench::HeapAllocationCount();
    std::int64_t events = 0;
    std::int64_t poses = 0;
    std::ostringstream out;
    std::ostringstream err;
    const int code = App::Run(options, out, err, [&](Engine::World&, int64_t frame) {
        const std::int64_t now = Bench::HeapAllocationCount();
        frames[static_cast<size_t>(frame)] = {now - allocations, counter.events - events,
                                              counter.poses - poses};
        allocations = now;
        events = counter.events;
        poses = counter.poses;
    });
    Engine::Log::RemoveSink(&counter);
    Engine::Trace::RemoveSink(&counter);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    ASSERT_EQ(code, 0) << err.str();

    int steady = 0;
    std::int64_t walked = 0;
    std::string allocating;
    for (int f = kWarmUpUntil + 1; f <= kWarmUpUntil + kMeasuredFrames; ++f) {
        const Frame& frame = frames[static_cast<size_t>(f)];
        walked += frame.poses;
        if (frame.events > 0) {
            continue;
        }
        ++steady;
        if (frame.allocations != 0) {
            allocating += " " + std::to_string(f) + ":" + std::to_string(frame.allocations);
        }
    }
    EXPECT_TRUE(allocating.empty()) << "frames that allocated (frame:allocations):" << allocating;
    // Not a vacuous pass: most frames are steady ones, and the player did walk through them.
    EXPECT_GE(steady, kMeasuredFrames * 3 / 4);
    EXPECT_GT(walked, 0);
}

}  // namespace
}  // namespace Zundrel::App::Testing
