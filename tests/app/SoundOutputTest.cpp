/*
 * Drives the runner in a window with SDL's disk audio driver and compares three records of the
 * same sound. A callback notes, by frame number, which voices the device output's mixer holds; the
 * trace file names the voices that started and their frames; the raw file holds what reached the
 * device. The driver's environment variables must be set before the run opens audio, and both
 * files are read only once the run has returned.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "app/RunnerOptions.h"
#include "engine/audiodevice/AudioDeviceOutput.h"
#include "engine/core/World.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;

// A windowed run of the demo with SDL's file-writing audio driver: every voice the trace starts is
// mixed by the device output while it plays, and the mix reaches the device.
TEST(SoundOutputTest, AWindowedRunPlaysTheVoicesTheTraceNames) {
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("zundrel-sound-run-" + std::to_string(random()));
    fs::create_directories(folder);
    const fs::path written = folder / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", written.c_str(), 1);
    const Engine::Result<RunnerOptions> options = ParseOptions(
        {"--data", (Zundrel::Testing::SourceDir() / "data").string(), "--frames", "150", "--trace",
         (folder / "trace.jsonl").string(), "--user-data", (folder / "user").string()});
    ASSERT_TRUE(options.Ok()) << options.Error();
    ASSERT_FALSE(options.Value().headless);

    std::map<int64_t, std::set<uint64_t>> mixed;  // by frame: the voices the device output holds
    bool sounding = false;
    std::ostringstream out;
    std::ostringstream err;
    const int code = App::Run(options.Value(), out, err, [&](Engine::World& world, int64_t) {
        const auto* device = world.Get<Engine::AudioDeviceOutput>();
        ASSERT_NE(device, nullptr);
        // Indexing creates the frame's entry even when no voice sounds, and a repeated call for
        // one frame number adds to the same set.
        std::set<uint64_t>& voices = mixed[world.clock.frameCount];
        // The mixer is asked about one id at a time, so a voice numbered above 64 would go unseen
        // here and fail the trace comparison below.
        for (uint64_t id = 1; id <= 64; ++id) {
            if (device->mixer().HasVoice(id)) {
                voices.insert(id);
            }
        }
        // Once something plays, frames take real time as in a window, so the device plays it.
        sounding = sounding || !voices.empty();
        if (sounding) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(code, 0) << err.str();

    int started = 0;
    std::ifstream trace(folder / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["kind"] == "sound" && event["name"] == "started") {
            ++started;
            const auto frame = event["frame"].get<int64_t>();
            const auto voice = event["values"]["voice"].get<uint64_t>();
            // A frame the callback did not record gives an empty set here, so the check fails
            // instead of throwing.
            EXPECT_TRUE(mixed[frame].contains(voice))
                << "voice " << voice << " (" << event["values"]["clip"] << ") at frame " << frame;
        }
    }
    EXPECT_GE(started, 1);  // the menu music

    std::ifstream device(written, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(device)), std::istreambuf_iterator<char>());
    // Integer division drops a trailing partial sample: 10 bytes make 2 floats and the last 2
    // bytes are left out of the copy.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    double energy = 0.0;
    for (float s : samples) {
        // Squaring keeps positive and negative samples from cancelling out. Pure silence sums to
        // 0, while 200 samples at 0.1 already reach about 2, past the threshold of 1.
        energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(samples.size(), 4800u);
    EXPECT_GT(energy, 1.0) << "the device heard only silence";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace Zundrel::App
