/*
 * Plays clips on sources and checks when they start, pause and end, how loud they are, and what
 * events and output calls result. The fixture collects sound events in seen, in the order they
 * happen, and Step advances the clock by frames of 0.1 s, so clip lengths turn directly into frame
 * counts. A source's gain is built from its own volume and mute, its mixer group and its distance
 * to the listener. The later tests attach an output and an event handler to watch the same voices
 * from outside.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbZone.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Zundrel::Engine {
namespace {

using Testing::AudioFixture;
using Testing::MakeClip;

class AudioSourceTest : public AudioFixture {
protected:
    // Leaves playOnAwake off so that a sound starts just when a test asks for it, even if the
    // source is enabled again. The world owns the object, so the reference is good until that
    // object is destroyed.
    AudioSource& MakeSource(AssetRef<AudioClip> clip, const char* name = "speaker") {
        SceneObject& o = world.CreateObject(name);
        AudioSource& s = o.AddComponent<AudioSource>();
        s.playOnAwake = false;
        s.clip = std::move(clip);
        return s;
    }
};

// Frames of 0.1 s a clip needs to end: length / pitch, counted from the frame Play was called in.
struct EndCase {
    float length;
    float pitch;
    // The end is noticed on a frame, so the count rounds up: 0.25 s at pitch 1 ends between frames
    // 2 and 3 and gives 3. Even an empty clip takes 1 frame.
    int framesUntilEnd;
};

TEST_F(AudioSourceTest, SoundEndsAfterItsClipLengthOverPitch) {
    const EndCase cases[] = {
        {1.0f, 1.0f, 10}, {0.25f, 1.0f, 3}, {1.0f, 2.0f, 5}, {1.0f, 0.5f, 20}, {0.0f, 1.0f, 1}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch);
        AudioSource& s = MakeSource(MakeClip("beep", c.length));
        s.pitch = c.pitch;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        // For the zero-length clip this is Step(0), so that source must still count as playing
        // right after Play.
        Step(c.framesUntilEnd - 1);
        EXPECT_TRUE(s.isPlaying()) << "still playing one frame before its end";
        Step();
        EXPECT_FALSE(s.isPlaying());
        EXPECT_FALSE(s.hasSound());
        ASSERT_FALSE(seen.empty());
        // Events pile up over all the cases, so the newest one is the one to look at.
        EXPECT_EQ(seen.back().kind, SoundEventKind::Stopped);
        EXPECT_EQ(seen.back().reason, SoundStopReason::Ended);
        // Removing the object here keeps a case's source from lingering into the next, and lets
        // the count after the loop come to 0.
        world.DestroyImmediate(s.gameObject());
    }
    EXPECT_EQ(audio.activeSourceCount(), 0u);
}

TEST_F(AudioSourceTest, LoopingSoundWrapsAndKeepsPlaying) {
    AudioSource& s = MakeSource(MakeClip("hum", 1.0f));
    s.loop = true;
    s.Play();
    Step(25);
    EXPECT_TRUE(s.isPlaying());
    // 2.5 s of a 1 s clip is two full rounds plus 0.5 s. Wrapping is not an end, so it reports no
    // Stopped event.
    EXPECT_NEAR(s.time(), 0.5, 1e-4);
    EXPECT_EQ(Seen(SoundEventKind::Stopped).size(), 0u);
}

TEST_F(AudioSourceTest, TimeRunsUnscaledSoAPausedGameKeepsSounding) {
    AudioSource& s = MakeSource(MakeClip("beep", 1.0f));
    world.clock.timeScale = 0.0f;
    s.Play();
    Step(10);
    EXPECT_FALSE(s.isPlaying()) << "time scale 0 does not hold a sound";
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    AudioSource& s = MakeSource(MakeClip("speech", 1.0f));
    s.Play();
    Step(4);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // A paused sound is still held by its source, so hasSound stays true while isPlaying turns
    // false. Code that looks for a free source has to tell the two apart.
    EXPECT_TRUE(s.hasSound());
    Step(30);
    EXPECT_NEAR(s.time(), 0.4, 1e-4);
    s.UnPause();
    // The sound resumes at 0.4 s, so five frames bring it to 0.9 s and the sixth ends it. The 30
    // paused frames count for nothing.
    Step(5);
    EXPECT_TRUE(s.isPlaying());
    Step();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(seen.size(), 4u);  // started, paused, resumed, stopped
    EXPECT_EQ(seen[1].kind, SoundEventKind::Paused);
    EXPECT_EQ(seen[2].kind, SoundEventKind::Resumed);
}

TEST_F(AudioSourceTest, DelayedPlayStartsLaterAndCountsAsPlaying) {
    AudioSource& s = MakeSource(MakeClip("late", 0.5f));
    s.PlayDelayed(0.3f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(seen.empty()) << "started is reported when the delay is over";
    Step(3);
    ASSERT_EQ(seen.size(), 1u);
    // The 0.3 s delay is over on frame 3, and the 0.5 s clip then runs for five frames more, to
    // frame 8.
    EXPECT_EQ(seen[0].frame, 3);
    Step(5);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndOneShotsLayerOnTop) {
    AudioSource& s = MakeSource(MakeClip("step", 1.0f));
    s.Play();
    Step(5);
    s.PlayOneShot(MakeClip("clink", 0.2f), 0.5f);
    // Play replaces the sound of the earlier Play but leaves the one-shot alone. So the first
    // "step" stops at once, and "clink" stops two frames later when its 0.2 s are up.
    s.Play();
    EXPECT_EQ(s.time(), 0.0);
    Step(2);
    EXPECT_EQ(Seen(SoundEventKind::Started), (std::vector<std::string>{"step", "clink", "step"}));
    EXPECT_EQ(Seen(SoundEventKind::Stopped), (std::vector<std::string>{"step", "clink"}));
    s.Stop();
    EXPECT_FALSE(s.hasSound());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsWithThatReason) {
    AudioSource& a = MakeSource(MakeClip("a", 5.0f), "a");
    AudioSource& b = MakeSource(MakeClip("b", 5.0f), "b");
    a.Play();
    b.Play();
    a.gameObject().SetActive(false);
    world.Destroy(b.gameObject());
    Step();
    // Two starts and two stops. The checks wait for a Step so that they do not depend on Destroy
    // acting at once, and a destroyed source gives the same reason as a disabled one.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].reason, SoundStopReason::Disabled);
    EXPECT_EQ(seen[3].reason, SoundStopReason::Disabled);
    EXPECT_EQ(audio.activeSourceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    // The object is created dormant so that the clip is in place before Awaken enables the source
    // and playOnAwake takes effect.
    SceneObject& o = world.CreateDormant("radio", nullptr, world.CreateScene("level"));
    AudioSource& s = o.AddComponent<AudioSource>();
    s.clip = MakeClip("music", 3.0f);
    world.Awaken(o);
    EXPECT_TRUE(s.isPlaying());
    s.SetEnabled(false);
    s.SetEnabled(true);
    // Enabling again starts the clip again, so playOnAwake follows each enabling and not just the
    // first.
    EXPECT_EQ(Seen(SoundEventKind::Started).size(), 2u);
}

TEST_F(AudioSourceTest, BadCallsAreLoggedAndDoNothing) {
    CaptureSink log;
    AudioSource& noClip = MakeSource(nullptr, "mute box");
    noClip.Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'mute box' has no clip"));
    AudioSource& off = MakeSource(MakeClip("x", 1.0f), "off box");
    off.SetEnabled(false);
    off.Play();
    EXPECT_TRUE(log.Contains("'off box' cannot play 'x'"));
    noClip.PlayOneShot(nullptr);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(audio.activeSourceCount(), 0u);

    // Has to come last, since the checks above need the audio system. A source made from here on
    // finds none in its world and must log that and stay silent.
    audio.Uninstall();
    AudioSource& orphan = MakeSource(MakeClip("y", 1.0f), "orphan");
    orphan.Play();
    EXPECT_TRUE(log.Contains("the world has no audio system"));
    EXPECT_FALSE(orphan.isPlaying());
}

// Gain of a 3D source at a distance from the listener.
struct DistanceCase {
    AudioRolloffMode mode;
    float blend;
    float distance;
    float gain;
};

TEST_F(AudioSourceTest, DistanceAttenuationFollowsRolloffAndBlend) {
    SceneObject& ears = world.CreateObject("camera");
    ears.AddComponent<AudioListener>();
    ASSERT_EQ(audio.listener(), ears.GetComponent<AudioListener>());
    // With minDistance 2 and maxDistance 10, the logarithmic gain is 2 / distance: 1 inside the
    // minimum, 2 / 4 = 0.5 at 4, and held at 2 / 10 = 0.2 beyond the maximum. The linear gain is
    // (10 - distance) / 8, so 0.5 at 6 and 0 from 10 on. The blend mixes that with the
    // unattenuated 1: at 20 with blend 0.5 the gain is halfway between 0 and 1.
    const DistanceCase cases[] = {
        {AudioRolloffMode::Logarithmic, 1.0f, 0.5f, 1.0f},
        {AudioRolloffMode::Logarithmic, 1.0f, 4.0f, 0.5f},
        {AudioRolloffMode::Logarithmic, 1.0f, 100.0f, 0.2f},
        {AudioRolloffMode::Linear, 1.0f, 6.0f, 0.5f},
        {AudioRolloffMode::Linear, 1.0f, 20.0f, 0.0f},
        {AudioRolloffMode::Linear, 0.5f, 20.0f, 0.5f},
        {AudioRolloffMode::Linear, 0.0f, 20.0f, 1.0f},
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " blend " << c.blend);
        AudioSource& s = MakeSource(MakeClip("x", 1.0f));
        s.rolloffMode = c.mode;
        s.spatialBlend = c.blend;
        s.minDistance = 2.0f;
        s.maxDistance = 10.0f;
        s.transform().SetPosition(Vector3(0.0f, 0.0f, c.distance));
        EXPECT_NEAR(s.GainAt(ears.transform().position(), true), c.gain, 1e-5f);
    }
}

TEST_F(AudioSourceTest, LowPassFilterOnTheObjectSetsTheCutoff) {
    AudioSource& s = MakeSource(MakeClip("x", 1.0f));
    EXPECT_EQ(s.LowPassCutoff(), AudioLowPassFilter::kNoFiltering);
    auto& filter = s.gameObject().AddComponent<AudioLowPassFilter>();
    filter.cutoffFrequency = 800.0f;
    EXPECT_EQ(s.LowPassCutoff(), 800.0f);
    filter.SetEnabled(false);
    // A disabled filter counts the same as having none, while its cutoffFrequency keeps its value.
    EXPECT_EQ(s.LowPassCutoff(), AudioLowPassFilter::kNoFiltering);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioSource& world3d = MakeSource(MakeClip("steps", 1.0f), "steps");
    AudioSource& menu = MakeSource(MakeClip("click", 1.0f), "menu");
    menu.ignoreListenerPause = true;
    world3d.Play();
    menu.Play();
    audio.paused = true;
    Step(5);
    // The held source has not lost its sound. It stays at 0 and goes on from there once the pause
    // is lifted, while the menu sound has run its five frames.
    EXPECT_EQ(world3d.time(), 0.0);
    EXPECT_NEAR(menu.time(), 0.5, 1e-4);
    audio.paused = false;
    Step(5);
    EXPECT_NEAR(world3d.time(), 0.5, 1e-4);
    EXPECT_NEAR(audio.dspTime(), 1.0, 1e-4) << "the audio clock ran all along";
}

TEST_F(AudioSourceTest, StrongestReverbZoneAtAPoint) {
    SceneObject& hall = world.CreateObject("hall");
    auto& big = hall.AddComponent<AudioReverbZone>();
    big.minDistance = 2.0f;
    big.maxDistance = 12.0f;
    SceneObject& cave = world.CreateObject("cave");
    cave.transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    auto& small = cave.AddComponent<AudioReverbZone>();
    small.minDistance = 1.0f;
    small.maxDistance = 3.0f;
    float weight = 0.0f;
    // The first zone fades from full at 2 to nothing at 12, so at 7 it weighs (12 - 7) / 10 = 0.5.
    // The second sits at x = 10 and reaches 3, so this point is right at its edge and it adds
    // nothing.
    EXPECT_EQ(audio.StrongestReverbAt(Vector3(7.0f, 0.0f, 0.0f), &weight), &big);
    EXPECT_NEAR(weight, 0.5f, 1e-5f);
    // Half a unit from the second zone's centre is inside its minimum, so it weighs 1 against (12
    // - 10.5) / 10 = 0.15 for the first.
    EXPECT_EQ(audio.StrongestReverbAt(Vector3(10.5f, 0.0f, 0.0f), &weight), &small);
    small.SetEnabled(false);
    EXPECT_EQ(audio.StrongestReverbAt(Vector3(10.5f, 0.0f, 0.0f), &weight), &big);
    EXPECT_EQ(audio.StrongestReverbAt(Vector3(50.0f, 0.0f, 0.0f), &weight), nullptr);
    // With no zone in reach the weight is written as 0, so a value from an earlier call does not
    // linger.
    EXPECT_EQ(weight, 0.0f);
}

// What a device output would be told.
class RecordingOutput final : public IAudioOutput {
public:
    void VoiceStarted(const VoiceView& v) override { started.push_back(v); }
    void VoiceStopped(uint64_t id) override { stopped.push_back(id); }
    void Update(std::span<const VoiceView> voices, const Vector3&, const Quaternion&) override {
        // The span is just a view of the caller's voices, so they are copied to be read after the
        // call.
        last.assign(voices.begin(), voices.end());
        ++updates;
    }
    std::vector<VoiceView> started;
    std::vector<uint64_t> stopped;
    std::vector<VoiceView> last;
    int updates = 0;
};

TEST_F(AudioSourceTest, TheOutputHearsEveryVoiceWithItsGain) {
    RecordingOutput output;
    audio.SetOutput(&output);
    // Unhooks the output however the test ends, since a failed ASSERT returns early. It is
    // declared after output and so destroyed before it, which keeps the audio system from calling
    // an object that is gone.
    struct Detach {
        AudioSystem& system;
        ~Detach() { system.SetOutput(nullptr); }
    } detach{audio};
    SceneObject& ears = world.CreateObject("camera");
    ears.AddComponent<AudioListener>();
    AudioSource& s = MakeSource(MakeClip("engine", 0.3f));
    s.volume = 0.5f;
    s.spatialBlend = 1.0f;
    s.transform().SetPosition(Vector3(0.0f, 0.0f, 4.0f));
    s.minDistance = 2.0f;
    s.Play();
    ASSERT_EQ(output.started.size(), 1u);
    EXPECT_EQ(output.started[0].clip, s.clip.get());
    // Volume 0.5 times the distance gain 2 / 4 gives 0.25. The gain is already worked out when the
    // start is reported, before any frame has run.
    EXPECT_NEAR(output.started[0].gain, 0.25f, 1e-5f);
    Step();
    ASSERT_EQ(output.last.size(), 1u);
    EXPECT_NEAR(output.last[0].time, 0.1, 1e-4);
    s.Pause();
    Step();
    // A paused voice stays in the list with its flag set, so an output can tell it from one that
    // has stopped.
    EXPECT_TRUE(output.last[0].paused);
    s.UnPause();
    Step(2);
    // The pause left the time at 0.1 s, so two more frames reach the clip's 0.3 s. The stop
    // carries the id given at the start, and the voice is out of the list by then.
    EXPECT_EQ(output.stopped, (std::vector<uint64_t>{output.started[0].voiceId}));
    EXPECT_TRUE(output.last.empty());
}

TEST_F(AudioSourceTest, TheFirstEnabledListenerHearsAndMuteSilences) {
    SceneObject& camera = world.CreateObject("camera");
    auto& first = camera.AddComponent<AudioListener>();
    SceneObject& cutscene = world.CreateObject("cutscene camera");
    auto& second = cutscene.AddComponent<AudioListener>();
    EXPECT_EQ(audio.listener(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(audio.listener(), &second);
    second.gameObject().SetActive(false);
    // Disabling the component and deactivating its object both take a listener out of the running,
    // and with none left the result is null.
    EXPECT_EQ(audio.listener(), nullptr);

    AudioSource& s = MakeSource(MakeClip("x", 1.0f));
    s.volume = 0.7f;
    EXPECT_NEAR(s.BaseGain(), 0.7f, 1e-6f);
    s.mute = true;
    EXPECT_EQ(s.BaseGain(), 0.0f);
}

// A stop handler that plays again on the same source must not find its voices torn.
TEST_F(AudioSourceTest, HandlersMayPlayAgainFromAStopEvent) {
    AudioSource& s = MakeSource(MakeClip("tick", 0.1f));
    int replays = 0;
    // Each of the first three stops adds two more sounds while the source is still handling its
    // own: "tick" makes two, and their two stops make four more. With replays at 3 those four end
    // without a follow-up, so the chain finishes within the five frames.
    audio.soundEvents.Add([&](const SoundEvent& e) {
        if (e.kind == SoundEventKind::Stopped && replays < 3) {
            ++replays;
            s.PlayOneShot(MakeClip("tock", 0.1f));
            s.PlayOneShot(MakeClip("tock", 0.1f));
        }
    });
    s.Play();
    Step(5);
    EXPECT_EQ(replays, 3);
    EXPECT_FALSE(s.hasSound());
}

}  // namespace
}  // namespace Zundrel::Engine
