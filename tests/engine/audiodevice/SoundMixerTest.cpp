/*
 * Drives the mixer by hand, without a device, and compares the frames it produces with worked-out
 * values. Each test writes its clips to a temporary folder, tells the mixer about voices through
 * VoiceStarted, VoiceStopped and Update, then pulls a buffer with Mix and looks at left and right
 * apart. Most clips are a constant level or a rising ramp: the level shows the gain at each frame,
 * and the ramp shows which place in the clip is being heard. Changes spread over the next buffer,
 * so the order of calls and the size of each Mix are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audiodevice/SoundMixer.h"
#include "tests/engine/audiodevice/TestSounds.h"

namespace Zundrel::Engine {
namespace {

using Testing::Rms;

// Clips and cache share this rate, so at pitch 1 one output frame stands for one clip frame and a
// test can index its own samples directly.
constexpr int kRate = 48000;

// A mixer at 48 kHz over clips written as 16-bit WAV files at the same rate into a folder of their own.
class SoundMixerTest : public ::testing::Test {
protected:
    std::shared_ptr<AudioClip> Clip(const std::string& name, const std::vector<float>& samples,
                                    int channels = 1) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->file = "sounds/" + name + ".wav";
        // The samples are interleaved, so the length divides by the channels as well: 4800 samples
        // in stereo are 2400 frames, or 0.05 s.
        clip->length = static_cast<float>(samples.size()) / static_cast<float>(channels * kRate);
        Testing::WriteBytes(folder.Path() / clip->file, Testing::WavBytes(kRate, channels, 16, samples));
        return clip;
    }

    static VoiceView View(uint64_t id, const AudioClip& clip, float gain = 1.0f) {
        VoiceView v;
        v.voiceId = id;
        // The view holds a bare pointer, so the caller has to keep the clip alive for as long as
        // the view is used.
        v.clip = &clip;
        v.gain = gain;
        return v;
    }

    // Mixes `frames` frames; left and right apart.
    void Mix(size_t frames) {
        // Two floats per frame, left first; the size of this buffer is what tells the mixer how
        // many frames to produce.
        out.assign(frames * 2, 0.0f);
        mixer.Mix(out);
        left.resize(frames);
        right.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            left[i] = out[i * 2];
            right[i] = out[i * 2 + 1];
        }
    }

    void Update(std::initializer_list<VoiceView> voices, Vector3 ears = Vector3(0.0f),
                Quaternion facing = glm::identity<Quaternion>()) {
        // Copied into a member because the array behind an initializer_list is gone once the
        // calling statement ends.
        views.assign(voices.begin(), voices.end());
        mixer.Update(views, ears, facing);
    }

    static float Peak(const std::vector<float>& samples) {
        float peak = 0.0f;
        for (float s : samples) {
            peak = std::max(peak, std::fabs(s));
        }
        return peak;
    }

    // The order of these three matters: the cache is built from the folder's path and the mixer
    // from the cache. They are destroyed in reverse, so the folder outlasts both.
    Testing::TempFolder folder;
    ClipCache clips{folder.Path(), kRate};
    SoundMixer mixer{clips};
    std::vector<VoiceView> views;
    std::vector<float> out;
    std::vector<float> left;
    std::vector<float> right;
};

struct PanCase {
    const char* name;
    float gain;
    float spatialBlend;
    Vector3 position;
    Quaternion facing;
    // The expected output levels, for a clip that is a constant 0.5.
    float left;
    float right;
};

TEST_F(SoundMixerTest, GainAndPanFromThePositionAroundTheListener) {
    const auto level = Clip("level", std::vector<float>(4800, 0.5f));
    // Half a turn about the vertical axis, which puts a sound at +x on the listener's left.
    const Quaternion turned = glm::angleAxis(glm::radians(180.0f), Vector3(0.0f, 1.0f, 0.0f));
    const Quaternion none = glm::identity<Quaternion>();
    // Without spatial blend the position has no effect, and at full blend a sound to one side
    // leaves the other channel silent. Half blend lies midway: the left channel gets the mean of
    // 0.5 and 0.0, which is 0.25, while the right stays at 0.5.
    const PanCase cases[] = {
        {"2D at half gain", 0.5f, 0.0f, Vector3(-5.0f, 0.0f, 0.0f), none, 0.25f, 0.25f},
        {"3D on the left", 1.0f, 1.0f, Vector3(-5.0f, 0.0f, 0.0f), none, 0.5f, 0.0f},
        {"3D on the right", 1.0f, 1.0f, Vector3(5.0f, 0.0f, 0.0f), none, 0.0f, 0.5f},
        {"3D ahead", 1.0f, 1.0f, Vector3(0.0f, 0.0f, 5.0f), none, 0.5f, 0.5f},
        {"half 3D on the right", 1.0f, 0.5f, Vector3(5.0f, 0.0f, 0.0f), none, 0.25f, 0.5f},
        {"right of a listener turned round", 1.0f, 1.0f, Vector3(5.0f, 0.0f, 0.0f), turned, 0.5f, 0.0f},
    };
    uint64_t id = 0;
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.name);
        VoiceView v = View(++id, *level, c.gain);
        v.spatialBlend = c.spatialBlend;
        v.position = c.position;
        v.loop = true;
        Update({}, Vector3(0.0f), c.facing);  // the listener as it is before the sound starts
        mixer.VoiceStarted(v);
        Update({v}, Vector3(0.0f), c.facing);
        Mix(256);
        for (size_t i = 0; i < 256; ++i) {
            ASSERT_NEAR(left[i], c.left, 1e-3f) << "frame " << i;
            ASSERT_NEAR(right[i], c.right, 1e-3f) << "frame " << i;
        }
        mixer.VoiceStopped(id);
        // A stopped voice fades out over the next buffer; this one takes up that tail so that it
        // doesn't leak into the next case.
        Mix(16);
    }
}

TEST_F(SoundMixerTest, AGainChangeRampsOverOneBuffer) {
    const auto level = Clip("level", std::vector<float>(48000, 0.5f));
    VoiceView v = View(1, *level);
    mixer.VoiceStarted(v);
    // Settles the voice at full gain first, so the ramp below starts from a known 0.5.
    Mix(100);
    v.gain = 0.0f;
    Update({v});
    Mix(100);
    // From 0.5 down to 0 in even steps: no jump a listener hears as a click.
    for (size_t i = 1; i < 100; ++i) {
        EXPECT_LT(left[i], left[i - 1]);
        // 0.5 spread over 100 frames is 0.005 a frame.
        EXPECT_NEAR(left[i - 1] - left[i], 0.005f, 1e-4f);
    }
    EXPECT_NEAR(left.back(), 0.0f, 1e-4f);
    Mix(100);
    // Exactly zero, not merely close: once the ramp has arrived, nothing of the voice may be left.
    EXPECT_EQ(Peak(left), 0.0f);
}

TEST_F(SoundMixerTest, PitchScalesTheLength) {
    const auto level = Clip("level", std::vector<float>(800, 0.5f));
    // The length is 800 divided by the size of the pitch, so 2 gives 400 and 0.5 gives 1600. A
    // pitch of -2 must last as long as one of 2.
    const std::pair<float, size_t> cases[] = {{1.0f, 800}, {2.0f, 400}, {0.5f, 1600}, {-2.0f, 400}};
    uint64_t id = 0;
    for (const auto& [pitch, frames] : cases) {
        SCOPED_TRACE("pitch " + std::to_string(pitch));
        VoiceView v = View(++id, *level);
        v.pitch = pitch;
        mixer.VoiceStarted(v);
        // Longer than the longest case, 1600 frames, so the end of each sound falls inside the
        // buffer.
        Mix(2000);
        // Half the clip's level separates sound from silence; two frames of slack cover the blend
        // at the end of the clip.
        const auto heard =
            static_cast<size_t>(std::count_if(left.begin(), left.end(), [](float s) { return s > 0.25f; }));
        EXPECT_NEAR(static_cast<double>(heard), static_cast<double>(frames), 2.0);
        EXPECT_EQ(Peak(std::vector<float>(left.begin() + static_cast<long>(frames) + 2, left.end())), 0.0f);
        mixer.VoiceStopped(id);
        Mix(1);
    }
}

TEST_F(SoundMixerTest, ALoopWrapsAndAOneTimeSoundEnds) {
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) {
        // Runs from 0 to 0.495 with a different value at each frame, so a wrap at the wrong place
        // shows: frame 250 must be ramp[50], 0.25.
        ramp[i] = static_cast<float>(i) / 200.0f;
    }
    const auto clip = Clip("ramp", ramp);
    VoiceView looped = View(1, *clip);
    looped.loop = true;
    mixer.VoiceStarted(looped);
    Mix(350);
    for (size_t i = 0; i < 350; ++i) {
        ASSERT_NEAR(left[i], ramp[i % 100], 1e-4f) << "frame " << i;
    }
    mixer.VoiceStopped(1);
    Mix(1);

    mixer.VoiceStarted(View(2, *clip));
    Mix(350);
    EXPECT_NEAR(left[99], ramp[99], 1e-4f);
    // Had the sound looped, frame 101 would already be above zero.
    EXPECT_EQ(Peak(std::vector<float>(left.begin() + 100, left.end())), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 1u);  // silent at its end until the audio system stops it
}

TEST_F(SoundMixerTest, PauseHoldsThePlacePlayingResumesFrom) {
    std::vector<float> ramp(48000);
    for (size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<float>(i) / 48000.0f;
    }
    const auto clip = Clip("ramp", ramp);
    VoiceView v = View(1, *clip);
    mixer.VoiceStarted(v);
    Mix(100);
    v.paused = true;
    Update({v});
    Mix(100);  // fades out
    EXPECT_NEAR(left.back(), 0.0f, 1e-4f);
    for (int i = 0; i < 5; ++i) {
        // Several silent buffers go by, which would move the place by 500 frames if a paused voice
        // still advanced.
        Mix(100);
        ASSERT_EQ(Peak(left), 0.0f);
    }
    v.paused = false;
    Update({v});
    Mix(100);  // fades in
    Mix(100);
    for (size_t i = 0; i < 100; ++i) {
        // 100 frames played, 100 faded out and 100 faded in put the place at 300: the clip moves
        // on during both fades but not in the silence between. Neighbouring ramp values differ by
        // 1/48000, so the tolerance of 1e-4 allows an error of four frames at most.
        ASSERT_NEAR(left[i], ramp[300 + i], 1e-4f) << "frame " << i;
    }
}

TEST_F(SoundMixerTest, LowPassDampsHighTonesAndPassesLowOnes) {
    struct FilterCase {
        float tone;
        float cutoff;
        float lowest;  // of the filtered level over the dry one
        float highest;
    };
    // In turn: a tone far above the cutoff, a cutoff so high that the sound must pass almost
    // unchanged, a tone far below the cutoff, and a tone right at it, where the level should drop
    // to around 0.7.
    const FilterCase cases[] = {
        {10000.0f, 500.0f, 0.0f, 0.1f},
        {10000.0f, 22000.0f, 0.999f, 1.001f},
        {100.0f, 5000.0f, 0.95f, 1.01f},
        {2000.0f, 2000.0f, 0.55f, 0.85f},
    };
    uint64_t id = 0;
    for (const FilterCase& c : cases) {
        SCOPED_TRACE("tone " + std::to_string(c.tone) + " cut at " + std::to_string(c.cutoff));
        const std::vector<float> tone = Testing::Sine(c.tone, 0.5f, kRate, 9600);
        // The number in the name gives each tone a file of its own.
        const auto clip = Clip("tone" + std::to_string(id), tone);
        VoiceView v = View(++id, *clip);
        v.lowPassCutoff = c.cutoff;
        mixer.VoiceStarted(v);
        Mix(9600);
        // Past the filter's settling.
        const std::vector<float> settled(left.begin() + 2400, left.end());
        const float ratio = Rms(settled) / Rms(std::vector<float>(tone.begin() + 2400, tone.end()));
        EXPECT_GE(ratio, c.lowest);
        EXPECT_LE(ratio, c.highest);
        mixer.VoiceStopped(id);
        Mix(1);
    }
}

TEST_F(SoundMixerTest, StoppedOrForgottenVoicesFadeOutAndGo) {
    const auto level = Clip("level", std::vector<float>(48000, 0.5f));
    mixer.VoiceStarted(View(1, *level));
    mixer.VoiceStarted(View(2, *level));
    Mix(64);
    // Two voices at 0.5 add up to 1.0.
    EXPECT_NEAR(left[0], 1.0f, 1e-4f);
    mixer.VoiceStopped(1);
    Update({View(1, *level), View(2, *level)});  // a late frame's view does not bring it back
    Mix(64);
    // The fade of voice 1 is over by the last frame, which leaves the 0.5 of voice 2.
    EXPECT_NEAR(left.back(), 0.5f, 1e-3f);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    Update({});  // every playing voice is named each frame: 2 has gone
    Mix(64);
    EXPECT_NEAR(left.back(), 0.0f, 1e-4f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
    Mix(64);
    EXPECT_EQ(Peak(out), 0.0f);
}

TEST_F(SoundMixerTest, AVoiceNamedOnlyByAnUpdateJoinsAndASeekIsFollowed) {
    std::vector<float> ramp(48000);
    for (size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<float>(i) / 48000.0f;
    }
    const auto clip = Clip("ramp", ramp);
    VoiceView v = View(7, *clip);
    // 0.25 s is frame 12000, and ramp[12000] is 0.25. The voice must come in there at full level,
    // without a fade in.
    v.time = 0.25;
    Update({v});
    Mix(10);
    EXPECT_NEAR(left[0], 0.25f, 1e-4f);
    // 0.26 s is frame 12480, while ten mixed frames have brought the mixer to 12010. A gap of 470
    // frames, about 0.01 s, must not move it, or the sound would skip whenever the game's clock
    // and the device's drift apart a little.
    v.time = 0.26;  // an ordinary frame: the mix keeps its own place
    Update({v});
    Mix(10);
    EXPECT_NEAR(left[0], ramp[12010], 1e-4f);
    // About 0.65 s away from the mixer's own place, which must be taken as a seek.
    v.time = 0.9;  // set by the game
    Update({v});
    Mix(10);
    EXPECT_NEAR(left[0], 0.9f, 1e-4f);
}

TEST_F(SoundMixerTest, ClipsWithoutAPlayableFileStaySilentAndAreReportedOnce) {
    // The file exists but its 64 equal bytes have no known header, so opening succeeds and
    // decoding fails.
    Testing::WriteBytes(folder.Path() / "sounds/noise.wav", std::vector<std::byte>(64, std::byte{7}));
    struct BadClip {
        const char* file;
        const char* says;
    };
    // The last two name files outside the clip folder, one by climbing up and one by an absolute
    // path; both must be refused for where they point.
    const BadClip cases[] = {
        {"sounds/missing.wav", "cannot open the file"},
        {"sounds/noise.wav", "neither a WAV nor an Ogg Vorbis file"},
        {"../outside.wav", "stay inside it"},
        {"/etc/passwd", "stay inside it"},
    };
    uint64_t id = 0;
    for (const BadClip& c : cases) {
        SCOPED_TRACE(c.file);
        AudioClip clip;
        clip.name = "broken";
        clip.file = c.file;
        Testing::LoggedWarnings warnings;
        mixer.VoiceStarted(View(++id, clip));
        // A second voice on the same clip must not log a second time, as the single line expected
        // below shows.
        mixer.VoiceStarted(View(++id, clip));
        Mix(64);
        EXPECT_EQ(Peak(out), 0.0f);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find("'broken'"), std::string::npos) << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find(c.file), std::string::npos) << warnings.lines[0];
        EXPECT_NE(warnings.lines[0].find(c.says), std::string::npos) << warnings.lines[0];
    }
    AudioClip fileless;
    fileless.name = "fileless";
    // A clip with no file set is silent without being an error, so nothing may be logged.
    Testing::LoggedWarnings warnings;
    mixer.VoiceStarted(View(++id, fileless));
    Mix(64);
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(SoundMixerTest, SteadyMixingAllocatesNothing) {
    const auto level = Clip("level", std::vector<float>(4800, 0.5f), 2);
    std::vector<VoiceView> playing;
    for (uint64_t id = 1; id <= 8; ++id) {
        // Loop, pan and low-pass are all switched on, so the count covers those paths together.
        VoiceView v = View(id, *level, 0.1f);
        v.loop = true;
        v.spatialBlend = 1.0f;
        v.lowPassCutoff = 1000.0f;
        mixer.VoiceStarted(v);
        playing.push_back(v);
    }
    // Larger than any buffer asked for later: the loop goes up to 800 + 59 * 10 = 1390 frames.
    // This first round may allocate, as the count starts after it.
    std::vector<float> buffer(1600 * 2);
    mixer.Update(playing, Vector3(0.0f), glm::identity<Quaternion>());
    mixer.Mix(buffer);
    const int64_t before = Bench::HeapAllocationCount();
    for (int frame = 0; frame < 60; ++frame) {
        for (VoiceView& v : playing) {
            v.position.x = static_cast<float>(frame);
            v.time += 1.0 / 60.0;
        }
        // Calls the mixer directly, because the fixture's own Update and Mix fill vectors that
        // could allocate and spoil the count.
        mixer.Update(playing, Vector3(0.0f), glm::identity<Quaternion>());
        mixer.Mix(std::span(buffer.data(), static_cast<size_t>(800 + frame * 10) * 2));
    }
    EXPECT_EQ(Bench::HeapAllocationCount() - before, 0);
}

}  // namespace
}  // namespace Zundrel::Engine
