#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/RunnerOptions.h"
#include "engine/core/World.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Frames measured: the first day's play after the player has the controls (the key taken and dropped,
// the joysticks, the pause screen, the walk to the gun and the shots).
constexpr int64_t kFirstMeasured = 1640;
constexpr int64_t kLastMeasured = 2400;

fs::path Source() {
    const char* root = std::getenv("ZUNDREL_SOURCE_DIR");
    return fs::path(root != nullptr ? root : ".");
}

// The demo played by its script, in a shown window (1280x720 frames, every pass, vsync where the display
// has it) or headless; the whole frame's time (step, drawing, showing) from one frame's end to the next.
void DemoFrames(benchmark::State& state, bool window) {
    std::random_device random;
    const fs::path user = fs::temp_directory_path() / ("zundrel-bench-window-" + std::to_string(random()));
    std::vector<std::string> arguments = {
        "--data",      (Source() / "data").string(),
        "--input",     (Source() / "data" / "input" / "Demo.input").string(),
        "--frames",    std::to_string(kLastMeasured),
        "--user-data", user.string()};
    if (!window) {
        arguments.push_back("--headless");
    }
    Engine::Result<RunnerOptions> options = ParseOptions(arguments);
    if (!options) {
        state.SkipWithError(options.Error().c_str());
        return;
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        frameMs.clear();
        Clock::time_point last;
        std::ostringstream out;
        std::ostringstream err;
        const int code = Run(options.Value(), out, err, [&](Engine::World&, int64_t frame) {
            const Clock::time_point now = Clock::now();
            if (frame > kFirstMeasured) {
                frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            }
            last = now;
        });
        if (code != 0) {
            state.SkipWithError(("the run failed: " + err.str()).c_str());
            break;
        }
    }
    std::error_code ignored;
    fs::remove_all(user, ignored);
    if (frameMs.empty()) {
        return;
    }
    double total = 0.0;
    for (const double ms : frameMs) {
        total += ms;
    }
    std::sort(frameMs.begin(), frameMs.end());
    const double mean = total / static_cast<double>(frameMs.size());
    state.counters["ms_per_frame"] = mean;
    state.counters["fps"] = 1000.0 / mean;
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["worst_ms"] = frameMs.back();
    state.counters["frames"] = static_cast<double>(frameMs.size());
}

void BM_DemoFramesInTheWindow(benchmark::State& state) {
    DemoFrames(state, true);
}
void BM_DemoFramesHeadless(benchmark::State& state) {
    DemoFrames(state, false);
}

// One play of the frames each: a run boots the whole game.
BENCHMARK(BM_DemoFramesInTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoFramesHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zundrel::App

BENCHMARK_MAIN();
