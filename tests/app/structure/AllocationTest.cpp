#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "bench/support/AllocationCounter.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "tests/app/structure/WalkScript.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App::Testing {
namespace {

// Counts what a run logs and traces, allocating nothing itself: a frame that logs or traces is an event
// (a selection, a pose line, a death) and may allocate; every other frame must not.
class EventCounter final : public Engine::TraceSink, public Engine::LogSink {
public:
    void Write(const Engine::TraceEvent& event) override {
        ++events;
        if (event.kind == "player" && event.name == "pose") {
            ++poses;
        } else if (event.kind == "player" && (event.name == "BendDown" || event.name == "StandUp")) {
            ++postures;
        } else if (event.kind == "checkable" && event.name == "Achieve") {
            ++interactions;
        } else if (event.kind == "items" && (event.name == "Selected" || event.name == "Unselected")) {
            selected = event.name == "Selected";
        }
    }
    void Write(const Engine::LogRecord&) override { ++events; }

    std::int64_t events = 0;
    std::int64_t poses = 0;
    std::int64_t postures = 0;      // BendDown, StandUp
    std::int64_t interactions = 0;  // an achieved checkable event: the drawer opened
    bool selected = false;          // an item is in view and selected
};

struct Frame {
    std::int64_t allocations = 0;
    std::int64_t events = 0;
    std::int64_t poses = 0;
};

struct CountedRun {
    int code = -1;
    std::string err;
    std::vector<Frame> frames;  // by frame number, from 1
};

// Plays `script` headless for `frameCount` frames on a user-data folder of its own, noting each frame's
// allocations, events and poses; `afterFrame` runs after each frame's note, with the counter still installed.
CountedRun PlayCounted(const std::string& script, int frameCount, EventCounter& counter,
                       const std::function<void(int64_t frame)>& afterFrame = {}) {
    Engine::Testing::TempDirectory folder;
    std::ofstream(folder / "script.input") << script;

    RunnerOptions options;
    options.dataFolder = Zundrel::Testing::SourceDir() / "data";
    options.headless = true;
    options.frames = frameCount;
    options.userData = (folder / "user").string();
    options.inputScript = (folder / "script.input").string();

    CountedRun run;
    run.frames.resize(static_cast<size_t>(frameCount) + 1);
    Engine::Trace::AddSink(&counter);
    Engine::Log::AddSink(&counter);
    std::int64_t allocations = Bench::HeapAllocationCount();
    std::int64_t events = 0;
    std::int64_t poses = 0;
    std::ostringstream out;
    std::ostringstream err;
    run.code = App::Run(options, out, err, [&](Engine::World&, int64_t frame) {
        const std::int64_t now = Bench::HeapAllocationCount();
        run.frames[static_cast<size_t>(frame)] = {now - allocations, counter.events - events,
                                                  counter.poses - poses};
        allocations = now;
        events = counter.events;
        poses = counter.poses;
        if (afterFrame) {
            afterFrame(frame);
        }
    });
    Engine::Log::RemoveSink(&counter);
    Engine::Trace::RemoveSink(&counter);
    run.err = err.str();
    return run;
}

// The frames from `first` to `last` that neither traced nor logged, and those of them that allocated
// (" frame:allocations" each).
struct SteadyFrames {
    std::vector<int> frames;
    std::string allocating;
};

SteadyFrames Steady(const CountedRun& run, int first, int last) {
    SteadyFrames steady;
    for (int f = first; f <= last; ++f) {
        const Frame& frame = run.frames[static_cast<size_t>(f)];
        if (frame.events > 0) {
            continue;
        }
        steady.frames.push_back(f);
        if (frame.allocations != 0) {
            steady.allocating += " " + std::to_string(f) + ":" + std::to_string(frame.allocations);
        }
    }
    return steady;
}

// The walk of the first day (WalkScript.h); the guard catches the player well after the frames measured.
constexpr int kWarmUpUntil = kWalkFromFrame + 200;
constexpr int kMeasuredFrames = 300;

TEST(AllocationTest, SteadyFramesOfAGameDayAllocateNothing) {
    EventCounter counter;
    const CountedRun run = PlayCounted(kWalkScript, kWarmUpUntil + kMeasuredFrames, counter);
    ASSERT_EQ(run.code, 0) << run.err;

    const SteadyFrames steady = Steady(run, kWarmUpUntil + 1, kWarmUpUntil + kMeasuredFrames);
    std::int64_t walked = 0;
    for (int f = kWarmUpUntil + 1; f <= kWarmUpUntil + kMeasuredFrames; ++f) {
        walked += run.frames[static_cast<size_t>(f)].poses;
    }
    EXPECT_TRUE(steady.allocating.empty())
        << "frames that allocated (frame:allocations):" << steady.allocating;
    // Not a vacuous pass: most frames are steady ones, and the player did walk through them.
    EXPECT_GE(static_cast<int>(steady.frames.size()), kMeasuredFrames * 3 / 4);
    EXPECT_GT(walked, 0);
}

// Crouching and standing (the posture task and the height tween of the capsule), holding the drawer in
// view (the selection ray, its prompt) and opening it, once the same kinds of act have run once: the
// player takes the key and drops it, switches to the keyboard and crouches and stands, then opens the
// drawer, crouches and stands again. Frames that trace or log are events and may allocate; the frames
// between them (the tweens, the selection held) must not.
constexpr int kStanceWarmUpUntil = 1540;
constexpr int kStanceFrames = 1780;
const std::string kStanceScript = kToFirstDayScript +
                                  "frame 1300 touch 2 began 140 540\n"  // take the key
                                  "frame 1302 touch 2 ended 140 540\n"
                                  "frame 1390 touch 2 began 240 540\n"  // drop it
                                  "frame 1392 touch 2 ended 240 540\n"
                                  "frame 1400 key down F1\n"
                                  "frame 1401 key up F1\n"
                                  "frame 1450 key down C\n"
                                  "frame 1451 key up C\n"
                                  "frame 1500 key down Space\n"
                                  "frame 1501 key up Space\n"
                                  "frame 1560 key down E\n"  // open the drawer
                                  "frame 1561 key up E\n"
                                  "frame 1630 key down C\n"
                                  "frame 1631 key up C\n"
                                  "frame 1680 key down Space\n"
                                  "frame 1681 key up Space\n";

TEST(AllocationTest, ACrouchAStandASelectionAndAnInteractionAllocateNothingAfterWarmUp) {
    EventCounter counter;
    std::vector<bool> selected(static_cast<size_t>(kStanceFrames) + 1, false);
    std::int64_t postures = 0;
    std::int64_t interactions = 0;
    const CountedRun run = PlayCounted(kStanceScript, kStanceFrames, counter, [&](int64_t frame) {
        if (frame > kStanceWarmUpUntil) {
            postures += counter.postures;
            interactions += counter.interactions;
        }
        counter.postures = 0;
        counter.interactions = 0;
        selected[static_cast<size_t>(frame)] = counter.selected;
    });
    ASSERT_EQ(run.code, 0) << run.err;

    const SteadyFrames steady = Steady(run, kStanceWarmUpUntil + 1, kStanceFrames);
    int steadySelected = 0;
    for (int f : steady.frames) {
        steadySelected += selected[static_cast<size_t>(f)] ? 1 : 0;
    }
    EXPECT_TRUE(steady.allocating.empty())
        << "frames that allocated (frame:allocations):" << steady.allocating;
    // Not a vacuous pass: the measured frames saw the crouch, the stand and the drawer opening.
    EXPECT_EQ(postures, 2);
    EXPECT_GE(interactions, 1);
    EXPECT_GE(static_cast<int>(steady.frames.size()), (kStanceFrames - kStanceWarmUpUntil) * 3 / 4);
    EXPECT_GE(steadySelected, 100) << "the drawer stays selected through most of them";
}

}  // namespace
}  // namespace Zundrel::App::Testing
