#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audiodevice/AudioDeviceOutput.h"
#include "engine/core/World.h"
#include "tests/app/window/WindowRun.h"

namespace Zundrel::App {
namespace {

using ::testing::HasSubstr;

// A windowed run of the demo with SDL's file-writing audio driver: every voice the trace starts is mixed
// by the device output while it plays, and the mix reaches the device.
TEST(SoundOutputTest, AWindowedRunPlaysTheVoicesTheTraceNames) {
    Testing::RunFolder folder;
    const std::filesystem::path written = folder.Path() / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", written.c_str(), 1);
    std::map<int64_t, std::set<uint64_t>> mixed;  // by frame: the voices the device output holds
    bool sounding = false;
    const Testing::WindowedRun run =
        Testing::RunProject(folder, {"--frames", "150"}, [&](Engine::World& world, int64_t) {
            const auto* device = world.Get<Engine::AudioDeviceOutput>();
            ASSERT_NE(device, nullptr);
            std::set<uint64_t>& voices = mixed[world.clock.frameCount];
            for (uint64_t id = 1; id <= 64; ++id) {
                if (device->mixer().HasVoice(id)) {
                    voices.insert(id);
                }
            }
            // Once something plays, frames take real time as a person's would, so the device plays it.
            sounding = sounding || !voices.empty();
            if (sounding) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("sound: disk, 48000 Hz stereo"));

    int started = 0;
    for (const std::string& line : run.trace) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["kind"] == "sound" && event["name"] == "started") {
            ++started;
            const auto frame = event["frame"].get<int64_t>();
            const auto voice = event["values"]["voice"].get<uint64_t>();
            EXPECT_TRUE(mixed[frame].contains(voice))
                << "voice " << voice << " (" << event["values"]["clip"] << ") at frame " << frame;
        }
    }
    EXPECT_GE(started, 1);  // the menu music

    std::ifstream device(written, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(device)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    double energy = 0.0;
    for (float s : samples) {
        energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(samples.size(), 4800u);
    EXPECT_GT(energy, 1.0) << "the device heard only silence";
}

}  // namespace
}  // namespace Zundrel::App
