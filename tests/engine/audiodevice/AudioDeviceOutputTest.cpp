/*
 * Runs a real SDL audio output against drivers that need no sound hardware. Each test picks the
 * driver through environment variables, opens the output, then calls Update in a loop so that
 * mixed frames keep flowing to the device. The first test lets the disk driver write the stream to
 * a file and measures the sound in it after the output has closed; the second checks which driver
 * names open at all. The variables belong to the whole process, so they have to be set before Open
 * and stay set while the output lives.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audiodevice/AudioDeviceOutput.h"
#include "tests/engine/audiodevice/TestSounds.h"

namespace Zundrel::Engine {
namespace {

// The process's SDL driver choice for one test.
class AudioDriver {
public:
    explicit AudioDriver(const char* name, const std::filesystem::path& file = {}) {
        setenv("SDL_AUDIODRIVER", name, 1);
        if (!file.empty()) {
            // The disk driver takes the path of its output file from this variable.
            setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        }
    }
    ~AudioDriver() {
        // Both variables are removed rather than put back to earlier values, so the next test
        // starts with no driver chosen.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

// Feeds the output one frame's update every 10 ms of real time for `seconds`, as a running game would.
void PlayFor(AudioDeviceOutput& output, const std::vector<VoiceView>& voices, double seconds,
             uint32_t* mostWaiting = nullptr) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The bound is real time, not a count of updates, because the device drains the queue at its
    // own pace however long each sleep takes.
    while (std::chrono::steady_clock::now() < end) {
        output.Update(voices, Vector3(0.0f), glm::identity<Quaternion>());
        if (mostWaiting != nullptr) {
            *mostWaiting = std::max(*mostWaiting, output.framesWaiting());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(AudioDeviceOutputTest, TheVoicesReachTheDeviceThroughTheDiskDriver) {
    Testing::TempFolder folder;
    const std::filesystem::path written = folder.Path() / "device.raw";
    AudioClip clip;
    clip.name = "tone";
    clip.file = "tone.wav";
    clip.length = 1.0f;
    // 22050 frames at 22050 Hz make one second, which matches clip.length.
    Testing::WriteBytes(folder.Path() / clip.file,
                        Testing::WavBytes(22050, 1, 16, Testing::Sine(441.0f, 0.8f, 22050, 22050)));
    VoiceView voice;
    voice.voiceId = 1;
    voice.clip = &clip;
    voice.gain = 0.5f;
    voice.loop = true;
    voice.spatialBlend = 1.0f;
    voice.position = Vector3(4.0f, 0.0f, 0.0f);  // to the right: the left channel stays silent
    uint32_t mostWaiting = 0;
    uint64_t queued = 0;
    {
        // Declared before the output, so it is destroyed after it and the variables outlast the
        // device. The end of this block also closes the output before the file is read.
        AudioDriver driver("disk", written);
        Result<std::unique_ptr<AudioDeviceOutput>> opened = AudioDeviceOutput::Open(folder.Path());
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        const std::unique_ptr<AudioDeviceOutput> output = std::move(opened).Value();
        EXPECT_EQ(output->driver(), "disk");
        output->VoiceStarted(voice);
        PlayFor(*output, {voice}, 0.4, &mostWaiting);
        EXPECT_EQ(output->mixer().voiceCount(), 1u);
        queued = output->framesQueued();
    }
    // The queue is topped up, never left to grow: what was handed over is about the time played.
    const auto queueFrames =
        static_cast<uint32_t>(AudioDeviceOutput::kSampleRate * AudioDeviceOutput::kQueueSeconds);
    EXPECT_LE(mostWaiting, queueFrames);
    // For 0.4 s of play, anything from 0.3 s to 0.7 s plus one full queue passes, which leaves
    // room for a slow machine and for the first filling.
    EXPECT_GE(queued, static_cast<uint64_t>(0.3 * AudioDeviceOutput::kSampleRate));
    EXPECT_LE(queued, static_cast<uint64_t>(0.7 * AudioDeviceOutput::kSampleRate) + queueFrames);

    const std::vector<std::byte> bytes = Testing::ReadBytes(written);
    // The raw file is read as interleaved stereo floats, so samples[0] is left and samples[1] is
    // right.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // At least 0.1 s must have been written, times two for the channels, or the levels below would
    // say little.
    ASSERT_GT(samples.size(), static_cast<size_t>(0.1 * AudioDeviceOutput::kSampleRate) * 2);
    // The sine at 0.8 x 0.5, all on the right.
    EXPECT_NEAR(Testing::Rms(samples, 1, 2), 0.4f / std::sqrt(2.0f), 0.05f);
    EXPECT_LT(Testing::Rms(samples, 0, 2), 1e-4f);
}

TEST(AudioDeviceOutputTest, DriversThatRunOrNot) {
    struct DriverCase {
        const char* driver;
        bool opens;
    };
    for (const DriverCase c : {DriverCase{"dummy", true}, DriverCase{"no-such-driver", false}}) {
        SCOPED_TRACE(c.driver);
        AudioDriver driver(c.driver);
        Result<std::unique_ptr<AudioDeviceOutput>> opened = AudioDeviceOutput::Open(".");
        EXPECT_EQ(opened.Ok(), c.opens) << opened.Error();
        if (opened.Ok()) {
            uint32_t mostWaiting = 0;
            // With no voices at all the output must still queue frames: silence is handed over
            // like any other sound.
            PlayFor(*opened.Value(), {}, 0.1, &mostWaiting);
            EXPECT_GT(opened.Value()->framesQueued(), 0u);
        } else {
            EXPECT_NE(opened.Error().find("no-such-driver"), std::string::npos) << opened.Error();
        }
    }
}

}  // namespace
}  // namespace Zundrel::Engine
