/*
 * Plays sound groups through the audio manager in a stepped world and checks which clip is picked,
 * how loud it is, when it ends and what is reported. A play returns a handle, for asking the
 * manager about that one sound, and the source that voices it. VolumeOf gives a sound's level with
 * its group, while the source's volume also has bus and master in it. Frames last 0.1 s, so clip
 * lengths and fades are counted in steps.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/trace/Trace.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Zundrel::Engine {
namespace {

using Testing::AudioFixture;

class AudioManagerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The numbers below are the base for the volume and timing tests: Door has group volume
        // 0.8 on a bus at 0.5, and its clips last ten frames. Click has full volume on its own bus
        // and lasts two.
        manager.AddBus(SoundBusSettings{"Sfx", 0.5f, {}});
        manager.AddBus(SoundBusSettings{"Ui", 1.0f, {}});
        AddGroup("Door", {{"door1", 1.0f}, {"door2", 1.0f}, {"door3", 1.0f}}, "Sfx", 0.8f);
        AddGroup("Click", {{"click", 0.2f}}, "Ui");
    }
    // The clip a play picked.
    std::string Played(const PlaySoundResult& r) const {
        // A play that failed has no source; the placeholder makes the comparison fail with
        // readable text instead of following a null.
        return r.source ? r.source->clip->name : std::string("<nothing>");
    }
};

TEST_F(AudioManagerTest, RandomVariationsRepeatWithTheSameSeed) {
    std::vector<std::string> first, second;
    for (auto* run : {&first, &second}) {
        // Seeding again at the start of each run is what makes the two runs comparable.
        Random::InitState(42);
        for (int i = 0; i < 12; ++i) {
            const PlaySoundResult r = manager.PlaySound("Door");
            run->push_back(Played(r));
            manager.Stop(r.sound);
        }
    }
    EXPECT_EQ(first, second);
    // The picks are the engine random draws, so the same seed gives the same level every time.
    Random::InitState(42);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        // Range(0, 3) leaves out 3, so the draws 0 to 2 map to door1 to door3. The lists match
        // only if a play takes one draw for its pick; a further draw from the same generator
        // inside PlaySound would shift the sequence.
        expected.push_back("door" + std::to_string(Random::Range(0, 3) + 1));
    }
    EXPECT_EQ(first, expected);
    std::map<std::string, int> counts;
    for (const auto& clip : first) {
        ++counts[clip];
    }
    EXPECT_EQ(counts.size(), 3u) << "twelve draws reach all three variations";
}

TEST_F(AudioManagerTest, InOrderVariationsCycle) {
    auto group = AddGroup("Steps", {{"left", 0.3f}, {"right", 0.3f}, {"scuff", 0.3f}});
    // The manager holds this same object, so a change made here affects later plays. Casting away
    // const is allowed because AddGroup created the group as a non-const object.
    std::const_pointer_cast<SoundGroup>(group)->variationMode = SoundVariationMode::InOrder;
    std::vector<std::string> picks;
    for (int i = 0; i < 7; ++i) {
        picks.push_back(Played(manager.PlaySound("Steps")));
    }
    // Seven plays of three variations make two full rounds and then start the third.
    EXPECT_EQ(picks, (std::vector<std::string>{"left", "right", "scuff", "left", "right", "scuff", "left"}));
}

TEST_F(AudioManagerTest, VolumeIsCallTimesGroupTimesVariationTimesBusTimesMaster) {
    const PlaySoundResult r = manager.PlaySound("Door", {.volume = 0.5f});
    ASSERT_TRUE(r);
    // 0.5 for the call, 0.8 for the group and 0.5 for the bus give 0.2; the master is still at 1.
    EXPECT_NEAR(r.source->volume, 0.5f * 0.8f * 0.5f, 1e-6f);
    manager.SetBusVolume("Sfx", 1.0f);
    manager.SetMasterVolume(0.5f);
    // The new bus and master levels are passed on to a playing source during a step, so the checks
    // follow one.
    Step();
    EXPECT_NEAR(r.source->volume, 0.5f * 0.8f * 1.0f * 0.5f, 1e-6f);
    manager.MuteBus("Sfx");
    Step();
    EXPECT_EQ(r.source->volume, 0.0f);
    EXPECT_TRUE(r.source->isPlaying()) << "a muted bus keeps playing silently";
    manager.UnmuteBus("Sfx");
    manager.FadeBusToVolume("Sfx", 0.0f, 0.4f);
    Step(2);
    // The fade from 1.0 to 0 takes four frames, so two frames bring it halfway. The source is then
    // at 0.5 * 0.8 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(*manager.BusVolume("Sfx"), 0.5f, 1e-5f);
    EXPECT_NEAR(r.source->volume, 0.5f * 0.8f * 0.5f * 0.5f, 1e-5f);
}

TEST_F(AudioManagerTest, SoundEndsAfterItsClipAndItsVoiceIsReused) {
    const PlaySoundResult first = manager.PlaySound("Click");
    ASSERT_TRUE(first);
    EXPECT_TRUE(manager.IsPlaying(first.sound));
    EXPECT_EQ(manager.GroupOf(first.sound), "Click");
    // Two frames cover the 0.2 s clip, so the sound ends by itself and its voice goes back to the
    // pool.
    Step(2);
    EXPECT_FALSE(manager.IsPlaying(first.sound));
    EXPECT_EQ(manager.liveSoundCount(), 0u);
    // Counted while the voice is idle: an unchanged number after the second play shows that no new
    // object was made for it.
    const size_t objects = world.objectCount();
    const PlaySoundResult second = manager.PlaySound("Click");
    EXPECT_EQ(second.source.Get(), first.source.Get()) << "the pooled voice plays again";
    EXPECT_EQ(world.objectCount(), objects);
    // A handle stands for one play, not for the voice. Both plays used the same voice, so a handle
    // that merely pointed to it would report the second sound here, and the Stop below would cut
    // it off.
    EXPECT_FALSE(manager.IsPlaying(first.sound)) << "an old handle does not see the new sound";
    manager.Stop(first.sound);
    EXPECT_TRUE(manager.IsPlaying(second.sound));
}

TEST_F(AudioManagerTest, TheTraceRecordsSoundsStartedAndStopped) {
    TraceCapture trace;
    // Events take their frame number from this clock; the check for frame 2 below depends on it.
    Trace::SetClock(&world.clock);
    const PlaySoundResult click = manager.PlaySound("Click");
    const PlaySoundResult door = manager.PlaySound("Door");
    Step(2);
    manager.Stop(door.sound);
    const auto started = trace.OfKind("sound", "started");
    const auto stopped = trace.OfKind("sound", "stopped");
    ASSERT_EQ(started.size(), 2u);
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_EQ(started[0]["values"]["group"], "Click");
    EXPECT_EQ(started[0]["values"]["clip"], "click");
    EXPECT_EQ(started[1]["values"]["group"], "Door");
    EXPECT_EQ(stopped[0]["values"]["group"], "Click");
    EXPECT_EQ(stopped[0]["values"]["reason"], "ended");
    EXPECT_EQ(stopped[0]["frame"], 2) << "ends after its 0.2 s clip";
    EXPECT_EQ(stopped[1]["values"]["group"], "Door");
    // The door was cut off by Stop, whereas the click ran out, so the two stops carry different
    // reasons.
    EXPECT_EQ(stopped[1]["values"]["reason"], "stopped");
    // The voice value is what ties a stop to its start in the trace.
    EXPECT_EQ(started[0]["values"]["voice"], stopped[0]["values"]["voice"]);
    EXPECT_TRUE(trace.OfKind("sound", "paused").empty()) << "only starts and stops are traced";
    (void)click;
    // The clock belongs to this test's world, so the trace must let go of it before the world is
    // destroyed.
    Trace::SetClock(nullptr);
}

TEST_F(AudioManagerTest, PauseAndUnpauseByBus) {
    const PlaySoundResult door = manager.PlaySound("Door");
    const PlaySoundResult click = manager.PlaySound("Click");
    Step(1);
    manager.PauseBus("Sfx");
    EXPECT_TRUE(manager.IsBusPaused("Sfx"));
    EXPECT_FALSE(door.source->isPlaying());
    EXPECT_TRUE(click.source->isPlaying());
    const PlaySoundResult held = manager.PlaySound("Door");
    EXPECT_TRUE(held.source->isPaused()) << "a paused bus holds new sounds too";
    // Two seconds is longer than either clip, so a sound that still plays afterwards was really
    // held.
    Step(20);
    EXPECT_TRUE(manager.IsPlaying(door.sound));
    // The door ran for one frame before the pause and must stand at 0.1 s throughout.
    EXPECT_NEAR(door.source->time(), 0.1, 1e-4);
    EXPECT_FALSE(manager.IsPlaying(click.sound));
    manager.UnpauseBus("Sfx");
    // Eight more frames take the door from 0.1 to 0.9 s of its 1.0 s clip, so the ninth ends it.
    // The held sound started from 0 and still has a frame to go.
    Step(8);
    EXPECT_TRUE(manager.IsPlaying(door.sound));
    Step();
    EXPECT_FALSE(manager.IsPlaying(door.sound));
    EXPECT_TRUE(manager.IsPlaying(held.sound));
}

TEST_F(AudioManagerTest, PauseEverythingHoldsAllAndKeepsBusPauses) {
    const PlaySoundResult door = manager.PlaySound("Door");
    const PlaySoundResult click = manager.PlaySound("Click");
    manager.PauseBus("Sfx");
    manager.PauseEverything();
    // Five frames would outlast the 0.2 s click if time still ran for it.
    Step(5);
    EXPECT_TRUE(click.source->isPaused());
    // Lifts the global hold alone. The pause on the Sfx bus is kept separately, so the door stays
    // paused and the click goes on.
    manager.UnpauseEverything();
    EXPECT_TRUE(click.source->isPlaying());
    EXPECT_TRUE(door.source->isPaused()) << "still held by its bus";
}

TEST_F(AudioManagerTest, UnknownNamesAreLoggedAndPlayNothing) {
    CaptureSink log;
    EXPECT_FALSE(manager.PlaySound("Nonexistent"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sound group 'Nonexistent': no such group"));
    EXPECT_FALSE(manager.PlaySound(""));
    manager.StopAllOfSound("AlsoMissing");
    EXPECT_TRUE(log.Contains("'AlsoMissing'"));
    manager.PauseBus("NoBus");
    EXPECT_TRUE(log.Contains("bus 'NoBus': no such bus"));
    // An unknown name gives an empty optional and not 0, so a caller can tell it from a silent
    // group or bus.
    EXPECT_FALSE(manager.GroupVolume("Nonexistent").has_value());
    EXPECT_FALSE(manager.BusVolume("NoBus").has_value());

    auto broken = std::make_shared<SoundGroup>();
    broken->name = "Broken";
    // A default variation has no clip, which is found when the group is played.
    broken->variations.push_back(SoundVariation{});
    manager.AddGroup(broken);
    EXPECT_FALSE(manager.PlaySound("Broken"));
    EXPECT_TRUE(log.Contains("sound group 'Broken': variation 0 has no clip"));
    AddGroup("Empty", {});
    EXPECT_FALSE(manager.PlaySound("Empty"));
    EXPECT_TRUE(log.Contains("'Empty' has no variations"));
    AddGroup("Orphan", {{"o", 1.0f}}, "Missing bus");
    EXPECT_TRUE(manager.PlaySound("Orphan")) << "an unknown bus is logged and the sound plays without it";
    EXPECT_TRUE(log.Contains("names an unknown bus 'Missing bus'"));
    // The one live sound is Orphan's; the plays that failed left nothing behind.
    EXPECT_EQ(manager.liveSoundCount(), 1u);
}

TEST_F(AudioManagerTest, ThreeDimensionalSoundsBelongToTheirTransform) {
    SceneObject& door = world.CreateObject("door");
    door.transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    SceneObject& enemy = world.CreateObject("enemy");
    // The three 3D calls differ in what they tie the sound to: the first notes the transform but
    // stays where it began, the second moves with its transform, and the third has a position and
    // no owner.
    const PlaySoundResult at = manager.Play3DSoundAtTransform("Door", door.transform());
    const PlaySoundResult follow = manager.Play3DSoundFollowingTransform("Door", enemy.transform());
    const PlaySoundResult point = manager.Play3DSoundAtPosition("Door", Vector3(5.0f, 0.0f, 0.0f));
    const PlaySoundResult flat = manager.PlaySound("Door");
    EXPECT_EQ(at.source->spatialBlend, 1.0f);
    EXPECT_EQ(flat.source->spatialBlend, 0.0f);
    EXPECT_EQ(point.source->transform().position(), Vector3(5.0f, 0.0f, 0.0f));

    // Both objects move after their sounds have started, and the step then updates the follower;
    // the sound played at the door must stay at x = 1.
    enemy.transform().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    door.transform().SetPosition(Vector3(9.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(follow.source->transform().position(), Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(at.source->transform().position(), Vector3(1.0f, 0.0f, 0.0f)) << "played at, not following";

    std::vector<SoundHandle> onDoor;
    manager.GetSoundsOfTransform(door.transform(), onDoor);
    // Only the first sound counts as the door's: one belongs to the enemy, one to a bare position
    // and one is flat.
    ASSERT_EQ(onDoor.size(), 1u);
    EXPECT_EQ(onDoor[0], at.sound);

    // The group name narrows the stop. The door's sound is from the group "Door", so asking for
    // "Click" finds nothing to stop.
    manager.StopSoundOfTransform("Click", door.transform());
    EXPECT_TRUE(manager.IsPlaying(at.sound)) << "another group on the transform is left alone";
    manager.StopAllSoundsOfTransform(door.transform());
    EXPECT_FALSE(manager.IsPlaying(at.sound));
    EXPECT_TRUE(manager.IsPlaying(point.sound));

    world.Destroy(enemy);
    Step();
    EXPECT_FALSE(manager.IsPlaying(follow.sound)) << "a followed object that goes takes its sound with it";
}

TEST_F(AudioManagerTest, StopAllOfSoundAndFadeOut) {
    const PlaySoundResult a = manager.PlaySound("Door");
    const PlaySoundResult b = manager.PlaySound("Door");
    AddGroup("Hum", {{"hum", 5.0f}}, "Ui");
    const PlaySoundResult c = manager.PlaySound("Hum");
    // The fade lasts four frames and acts on each playing sound of the group. On reaching zero it
    // ends the sounds as well, rather than leaving them silent.
    manager.FadeOutAllOfSound("Door", 0.4f);
    Step(2);
    EXPECT_NEAR(manager.VolumeOf(a.sound), 0.4f, 1e-5f);  // halfway from 0.8 (group volume)
    EXPECT_TRUE(manager.IsPlaying(b.sound));
    Step(2);
    EXPECT_FALSE(manager.IsPlaying(a.sound));
    EXPECT_FALSE(manager.IsPlaying(b.sound));
    EXPECT_TRUE(manager.IsPlaying(c.sound));
    manager.PlaySound("Door");
    manager.StopAllOfSound("Door");
    // The hum is left: its clip lasts 5 s, so it has not run out by now.
    EXPECT_EQ(manager.liveSoundCount(), 1u);
    manager.StopEverything();
    EXPECT_EQ(manager.liveSoundCount(), 0u);
}

// The ambience cross-fade of an audio zone: play silent, fade the one instance to the group's volume.
TEST_F(AudioManagerTest, FadeOneSoundToItsGroupVolume) {
    AddGroup("Rain", {{"rain", 30.0f}}, "Sfx", 0.6f);
    const float groupVolume = *manager.GroupVolume("Rain");
    const PlaySoundResult r = manager.PlaySound("Rain", {.volume = 0.0f, .pitch = 1.0f});
    EXPECT_EQ(manager.VolumeOf(r.sound), 0.0f);
    // The target includes the group's volume. Fading to 0.6 must give 0.6 and not 0.6 * 0.6 =
    // 0.36, so callers can pass GroupVolume as it is.
    manager.FadeSoundToVolume(r.sound, groupVolume, 0.5f);
    Step(5);
    EXPECT_NEAR(manager.VolumeOf(r.sound), 0.6f, 1e-5f);
    EXPECT_NEAR(r.source->volume, 0.6f * 0.5f, 1e-5f) << "then the bus";
    // Halving the group's volume also halves the sound's level from 0.6 to 0.3, although this
    // sound had a fade of its own before.
    manager.FadeGroupToVolume("Rain", 0.3f, 1.0f);
    Step(10);
    EXPECT_NEAR(manager.VolumeOf(r.sound), 0.3f, 1e-5f) << "playing sounds follow their group";
}

TEST_F(AudioManagerTest, PitchComesFromTheGroupUnlessGiven) {
    auto group = AddGroup("Squeak", {{"squeak", 1.0f}});
    auto& g = *std::const_pointer_cast<SoundGroup>(group);
    g.pitchMin = 0.8f;
    g.pitchMax = 1.2f;
    // The pitch is random for each play, so several draws are checked against both ends of the
    // range.
    for (int i = 0; i < 20; ++i) {
        const float pitch = manager.PlaySound("Squeak").source->pitch;
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
    }
    // A pitch given in the call replaces the group's range and isn't clamped to it: 2.0 lies above
    // the maximum of 1.2.
    EXPECT_EQ(manager.PlaySound("Squeak", {.pitch = 2.0f}).source->pitch, 2.0f);
}

TEST_F(AudioManagerTest, DelayedSoundIsScheduled) {
    const PlaySoundResult r = manager.PlaySound("Click", {.delay = 0.5f});
    EXPECT_TRUE(r.scheduled);
    // The handle is live from the call on, so a delayed sound can be queried before it is heard.
    EXPECT_TRUE(manager.IsPlaying(r.sound));
    // Four frames make 0.4 s of the 0.5 s delay, so no start may be reported yet; the fifth frame
    // brings it.
    Step(4);
    EXPECT_TRUE(Seen(SoundEventKind::Started).empty());
    Step(1);
    EXPECT_EQ(Seen(SoundEventKind::Started), (std::vector<std::string>{"click"}));
    EXPECT_EQ(seen.back().group, "Click");
}

TEST_F(AudioManagerTest, ARecycledVoiceLosesItsLowPassFilter) {
    const PlaySoundResult r = manager.PlaySound("Click");
    // The filter sits on the voice's own object, which returns to the pool. It has to come off on
    // reuse, or the next sound would be muffled too.
    r.source->gameObject().AddComponent<AudioLowPassFilter>().cutoffFrequency = 500.0f;
    manager.Stop(r.sound);
    const PlaySoundResult again = manager.PlaySound("Click");
    // The filter check means something only if the very same voice came back.
    ASSERT_EQ(again.source.Get(), r.source.Get());
    EXPECT_EQ(again.source->LowPassCutoff(), AudioLowPassFilter::kNoFiltering);
}

TEST_F(AudioManagerTest, DuckingLowersMusicWhileTheSoundPlays) {
    auto group = AddGroup("Scream", {{"scream", 0.5f}});
    auto& g = *std::const_pointer_cast<SoundGroup>(group);
    g.duckMusic = true;
    g.duckLevel = 0.25f;
    g.duckReleaseTime = 0.4f;
    manager.PlaySound("Scream");
    // The duck takes effect with the play itself, before any frame has run.
    EXPECT_EQ(manager.musicDuckLevel(), 0.25f);
    Step(5);
    EXPECT_EQ(manager.musicDuckLevel(), 0.25f) << "ends this frame; the release starts";
    Step(2);
    // The release climbs from 0.25 to 1 in four frames. After two it is halfway: 0.25 + 0.75 * 0.5
    // = 0.625.
    EXPECT_NEAR(manager.musicDuckLevel(), 0.625f, 1e-5f);
    Step(2);
    EXPECT_EQ(manager.musicDuckLevel(), 1.0f);
}

TEST_F(AudioManagerTest, CustomEventsReachTheirListeners) {
    std::vector<std::string> heard;
    // The transform is null for an event fired without one, so the listener tests it before
    // reading the owner's name.
    manager.customEvents.Add([&](std::string_view name, const Transform* t) {
        heard.push_back(std::string(name) + (t != nullptr ? "@" + t->Owner().name : ""));
    });
    SceneObject& ice = world.CreateObject("ice");
    manager.FireCustomEvent("StartMelting", &ice.transform());
    manager.FireCustomEvent("Melted");
    // An event with an empty name is dropped, which is why two entries are expected from three
    // calls.
    manager.FireCustomEvent("");
    EXPECT_EQ(heard, (std::vector<std::string>{"StartMelting@ice", "Melted"}));
}

TEST_F(AudioManagerTest, ConfigureReadsTheSettingsAsset) {
    AudioManager fresh;
    AudioManagerSettings settings;
    // Copies the fixture's group, so renaming it leaves the original alone. The copy keeps its bus
    // name "Sfx", which the new manager looks up among its own buses, at 0.25 and not the
    // fixture's 0.5.
    auto group = std::make_shared<SoundGroup>(*manager.FindGroup("Door"));
    group->name = "Gate";
    settings.groups.push_back(group);
    settings.buses.push_back(SoundBusSettings{"Sfx", 0.25f, {}});
    settings.masterVolume = 0.5f;
    settings.playlistMasterVolume = 0.75f;
    fresh.Configure(settings);
    EXPECT_NE(fresh.FindGroup("Gate"), nullptr);
    EXPECT_EQ(fresh.BusOfGroup("Gate"), "Sfx");
    EXPECT_EQ(*fresh.BusVolume("Sfx"), 0.25f);
    EXPECT_EQ(fresh.masterVolume(), 0.5f);
    EXPECT_EQ(fresh.playlistMasterVolume(), 0.75f);
    CaptureSink log;
    // Configure works without a world, but playing needs Install first; until then a play is
    // logged and returns nothing.
    EXPECT_FALSE(fresh.PlaySound("Gate")) << "not installed";
    EXPECT_TRUE(log.Contains("not installed"));
}

}  // namespace
}  // namespace Zundrel::Engine
