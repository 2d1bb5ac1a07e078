/*
 * Drives an AudioZonesController by raising zone entries on a fake detector, then compares the
 * calls recorded by a fake audio provider with the state of the reverb zones, the pump and the
 * radio. The ambience is judged by those recorded calls. The low-pass filter needs a live source,
 * so one test also plays a sound through the fixture's audio manager. Entries take effect at once,
 * while the fades between ambiences run on as frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/loop/SchedulerPhases.h"
#include "game/audio/zones/AudioZones.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/flow/FakeGameRestarter.h"

namespace Zundrel::Game::Audio {
namespace {

using Lines = std::vector<std::string>;

// The fixture's Enter raises onEnterAudioZone, the one event these tests use. The getters answer
// null and ForceZone does nothing, so the controller has to work from the zone passed with the
// event.
class FakeDetector final : public IA::IZoneDetector {
public:
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken> onEnterZone;
    Engine::Event<IAudioZone*, Engine::CancellationToken> onEnterAudioZone;
    Scene::ZoneTrigger* PreviousZone() const override { return nullptr; }
    Scene::ZoneTrigger* CurrentZone() override { return nullptr; }
    Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return onEnterZone;
    }
    Engine::Event<IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return onEnterAudioZone;
    }
    void ForceZone(Scene::ZoneTrigger*) override {}
    IA::IAIZoneLimits* ZoneLimits() const override { return nullptr; }
};

// Three zones: A (hall), B (cellar, reverb, filtered 3D sounds) and C (hall again, other reverb); the
// pump sounds in both A and B, the radio only in A. Frames of 0.1 s.
class AudioZonesTest : public Engine::Testing::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The clips last 30 s, far beyond the second or two a test steps through, so no sound ends
        // on its own.
        AddGroup("Hall", {{"hall", 30.0f}}, {}, 0.8f);
        AddGroup("Cellar", {{"cellar", 30.0f}}, {}, 0.6f);
        AddGroup("Hum", {{"hum", 30.0f}});
        pump = &world.CreateObject("Pump");
        radio = &world.CreateObject("Radio");
        cellarReverb = &world.CreateObject("CellarReverb").AddComponent<Engine::AudioReverbZone>();
        hallReverb = &world.CreateObject("HallReverb").AddComponent<Engine::AudioReverbZone>();
        a = &Zone("A", "Hall", {pump, radio});
        b = &Zone("B", "Cellar", {pump});
        b->reverbActivated = true;
        b->reverbZone = cellarReverb;
        b->filter3DSounds = true;
        b->lowPassFrequency = 800.0f;
        c = &Zone("C", "Hall", {});
        c->reverbActivated = true;
        c->reverbZone = hallReverb;
        controller = &world.CreateObject("Zones").AddComponent<AudioZonesController>();
        controller->audioProvider = &audio;
        controller->timeAdapter = &time;
        controller->gameRestarter = &restarter;
        // Comes last because it hands over the detector the controller listens to; by then its
        // three services and the zones are ready.
        controller->OnStartGame(detector);
    }
    AudioZone& Zone(const char* name, const char* sound, std::vector<Engine::SceneObject*> objects) {
        AudioZone& zone = world.CreateObject(name).AddComponent<AudioZone>();
        zone.ambientSound = sound;
        for (Engine::SceneObject* o : objects) {
            zone.zone3DSounds.push_back(o);
        }
        return zone;
    }
    // Handlers run inside Invoke, so a test can compare the calls right after entering without
    // stepping a frame.
    void Enter(AudioZone* zone) { detector.onEnterAudioZone.Invoke(zone, {}); }
    Lines Calls() const {
        Lines out;
        for (const auto& call : audio.calls) {
            // The space after the method is always written. A call without a sound name but with
            // an object therefore shows two spaces, as in "StopAll3DSoundOfTransform  Radio".
            out.push_back(call.method + " " + call.sound +
                          (call.transform ? " " + call.transform->Owner().name : ""));
        }
        return out;
    }

    // The controller goes before the services it listens to.
    void TearDown() override { world.DestroyImmediate(controller->gameObject()); }

    Engine::CaptureSink log;
    Testing::FakeAudioProvider audio;
    Utils::Testing::FakeTimeAdapter time;
    Game::Testing::FakeGameRestarter restarter;
    FakeDetector detector;
    Engine::TaskScheduler scheduler{world.clock};
    // Couples the scheduler to the frame loop, so that awaited work such as a fade moves on with
    // each step.
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::SceneObject* pump = nullptr;
    Engine::SceneObject* radio = nullptr;
    Engine::AudioReverbZone* cellarReverb = nullptr;
    Engine::AudioReverbZone* hallReverb = nullptr;
    AudioZone* a = nullptr;
    AudioZone* b = nullptr;
    AudioZone* c = nullptr;
    AudioZonesController* controller = nullptr;
};

TEST_F(AudioZonesTest, EnteringAnotherZoneCrossFadesTheAmbienceOverHalfASecond) {
    Enter(a);
    // Six frames are 0.6 s, just past the half second of a transition.
    Step(6);
    EXPECT_FALSE(controller->DoingTransition());
    Enter(b);
    // The first entry has nothing to fade out, so it adds a single play. On the second one the
    // radio alone is stopped, because B lists the pump as well.
    EXPECT_EQ(Calls(), (Lines{"PlaySound Hall", "StopSoundWithFade Hall", "PlaySound Cellar",
                              "StopAll3DSoundOfTransform  Radio"}));
    EXPECT_EQ(controller->CurrentAmbientSound(), "Cellar");
    EXPECT_TRUE(controller->DoingTransition());
    Step(6);
    EXPECT_FALSE(controller->DoingTransition());
}

TEST_F(AudioZonesTest, ComingBackWithinTheFadeStopsTheReturningSoundAbruptly) {
    Enter(a);
    Step(6);
    Enter(b);
    // Only 0.2 s into the fade, so "Hall" is still dying away when it is wanted again.
    Step(2);
    audio.calls.clear();
    Enter(a);
    // "Hall" is cut off before anything else, since the same sound cannot fade out and start anew
    // at once. "Cellar" then gets the ordinary fade.
    EXPECT_EQ(Calls(), (Lines{"StopSound Hall", "StopSoundWithFade Cellar", "PlaySound Hall"}));
    EXPECT_TRUE(
        log.Contains("TRANSITION INTERRUPTED! StoppingHall abruptly as it needs to be stopped so it can "
                     "be played again now. Continuing the new transition..."));
    // The fade into B starts at 0.6 s and ends at 1.1, the one back into A starts at 0.8 and ends
    // at 1.3. Four frames lead to 1.2, between the two ends, and three more to 1.5.
    Step(4);  // the first fade's time is over; the second still runs
    EXPECT_TRUE(controller->DoingTransition());
    Step(3);
    EXPECT_FALSE(controller->DoingTransition());
}

TEST_F(AudioZonesTest, ReverbAnd3DSoundsFollowTheZone) {
    Enter(a);
    Step(6);
    Enter(c);  // same ambience: no new transition, but the reverb comes on
    EXPECT_EQ(Calls(), (Lines{"PlaySound Hall", "StopAll3DSoundOfTransform  Pump",
                              "StopAll3DSoundOfTransform  Radio"}));
    EXPECT_TRUE(hallReverb->enabled());
    EXPECT_FALSE(radio->activeSelf());  // C owns no 3D sounds
    EXPECT_FALSE(pump->activeSelf());

    Enter(a);
    EXPECT_TRUE(radio->activeSelf());
    EXPECT_TRUE(pump->activeSelf());
    EXPECT_FALSE(hallReverb->enabled());
    // Played on the manager itself, not on the recording provider, so that a live source follows
    // the pump and can receive the filter.
    manager.Play3DSoundFollowingTransform("Hum", pump->transform());
    Step();
    audio.calls.clear();
    Enter(b);  // the pump is shared: it goes on, filtered; the radio stops and sleeps
    EXPECT_EQ(Calls(),
              (Lines{"StopSoundWithFade Hall", "PlaySound Cellar", "StopAll3DSoundOfTransform  Radio"}));
    EXPECT_FALSE(radio->activeSelf());
    EXPECT_TRUE(pump->activeSelf());
    EXPECT_TRUE(cellarReverb->enabled());
    std::vector<Engine::SoundHandle> playing;
    manager.GetSoundsOfTransform(pump->transform(), playing);
    ASSERT_EQ(playing.size(), 1u);
    Engine::SceneObject& source = manager.SourceOf(playing[0])->gameObject();
    ASSERT_NE(source.GetComponent<Engine::AudioLowPassFilter>(), nullptr);
    // The cutoff comes from B's lowPassFrequency.
    EXPECT_EQ(source.GetComponent<Engine::AudioLowPassFilter>()->cutoffFrequency, 800.0f);
    // Leaving B takes the filter component off the source entirely instead of disabling it. The
    // pump's sound keeps playing, so the source is still there to ask.
    Enter(a);
    EXPECT_EQ(source.GetComponent<Engine::AudioLowPassFilter>(), nullptr);
    EXPECT_FALSE(cellarReverb->enabled());
}

TEST_F(AudioZonesTest, TheGameEndFadesTheAmbienceAndStopsListening) {
    Enter(b);
    Step(6);
    audio.calls.clear();
    restarter.onEndGame.Invoke();
    EXPECT_EQ(Calls(), Lines{"StopSoundWithFade Cellar"});
    EXPECT_FALSE(cellarReverb->enabled());
    // An entry after the end adds no call: the count stays at the one fade recorded above.
    Enter(a);
    EXPECT_EQ(audio.calls.size(), 1u);
}

}  // namespace
}  // namespace Zundrel::Game::Audio
