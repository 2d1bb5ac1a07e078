/*
 * Checks the components that turn checkable events into sounds by comparing the calls that reach a
 * recording audio provider, not anything audible. A test adds a component to a sleeping object,
 * fills in its fields and wakes it through Start, then achieves or fails events by name. Component
 * and test share one CheckableEventsProvider, so both sides meet at the same named event. The
 * random set is the exception: the test calls it directly and counts what it played.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/audio/reactions/SoundReactions.h"
#include "tests/game/audio/FakeAudioProvider.h"

namespace Zundrel::Game::Audio {
namespace {

using Lines = std::vector<std::string>;

class SoundReactionsTest : public ::testing::Test {
protected:
    // "<method> <sound> <object>" for each call, the object left out when there is none.
    Lines Calls() const {
        Lines out;
        for (const auto& call : audio.calls) {
            out.push_back(call.method + (call.sound.empty() ? "" : " " + call.sound) +
                          (call.transform != nullptr ? " " + call.transform->Owner().name : ""));
        }
        return out;
    }
    template <class T>
    T& Add(const char* objectName) {
        // The object is put to sleep before the component is added, so the component wakes in
        // Start, with its services and the test's own fields already in place.
        Engine::SceneObject& object = world.CreateObject(objectName);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        component.audioProvider = &audio;
        // Decided at compile time, so a T without the checkableEventsProvider field still
        // compiles.
        if constexpr (std::is_base_of_v<CheckableSoundReaction, T>) {
            component.checkableEventsProvider = &events;
        }
        return component;
    }
    void Start(Engine::Component& component) {
        component.gameObject().SetActive(true);
        // Activation alone wakes the component; the frame gives it its start as well, which
        // playOnStart relies on.
        loop.Step(0.1f);
    }
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> Event(const char* name) {
        return events.GetCheckableEvent(name);
    }

    Engine::CaptureSink log;
    Testing::FakeAudioProvider audio;
    CheckableEvents::CheckableEventsProvider events;
    // Declared after the audio and event providers, so it is destroyed before them and its
    // components never outlive the services they point to.
    Engine::World world;
    Engine::FrameLoop loop{world};
};

TEST_F(SoundReactionsTest, PlayOrStopFollowsTheEventEitherWayRound) {
    struct Case {
        bool inverse;
        bool playOnStart;
        Lines expected;
    };
    // In the plain case achieving plays and failing stops. With inverse and playOnStart the sound
    // starts by itself, achieving stops it and failing plays it again, which makes three calls.
    const Case cases[] = {
        {false, false, {"Play3DSoundFollowingTransform Hum Machine", "StopAll3DSoundOfTransform Machine"}},
        {true,
         true,
         {"Play3DSoundFollowingTransform Hum Machine", "StopAll3DSoundOfTransform Machine",
          "Play3DSoundFollowingTransform Hum Machine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inverse ? "inverse" : "plain");
        audio.calls.clear();
        auto& reaction = Add<PlayOrStopSoundOnAchieveOrFailCheckableEvent>("Machine");
        reaction.soundName = "Hum";
        reaction.eventToCheckName = "Power";
        reaction.inverseEnabled = c.inverse;
        reaction.playOnStart = c.playOnStart;
        Start(reaction);
        Event("Power")->Achieve();
        Event("Power")->Fail();
        EXPECT_EQ(Calls(), c.expected);
        // A destroyed reaction has to drop its subscription: the achieve below must reach nobody.
        // Otherwise the first round's machine would also answer in the second round, since both
        // use the event "Power".
        world.DestroyImmediate(reaction.gameObject());
        audio.calls.clear();
        Event("Power")->Achieve();
        EXPECT_TRUE(audio.calls.empty());
    }
}

TEST_F(SoundReactionsTest, FollowingSoundReplacesItselfAndTakesANewName) {
    auto& reaction = Add<PlaySoundAndFollowOnAchieveCheckableEvent>("Radio");
    reaction.soundName = "Song";
    reaction.eventToCheckName = "RadioOn";
    // The changer is handed no pointer to the reaction, just a place on the same object and an
    // event of its own. That object still sleeps, so the changer's fields too are set before it
    // wakes.
    auto& changer = reaction.gameObject().AddComponent<ChangeSoundNameOnAchieveCheckableEvent>();
    changer.checkableEventsProvider = &events;
    changer.newAudioName = "Static";
    changer.eventToCheckName = "RadioBroken";
    Start(reaction);
    Event("RadioOn")->Achieve();
    // Changing the name makes no call by itself. The four lines come from the two "RadioOn"
    // achievements, each a stop followed by a play, and the stop is sent even the first time, when
    // nothing plays yet.
    Event("RadioBroken")->Achieve();
    Event("RadioOn")->Achieve();
    EXPECT_EQ(Calls(),
              (Lines{"StopAll3DSoundOfTransform Radio", "Play3DSoundFollowingTransform Song Radio",
                     "StopAll3DSoundOfTransform Radio", "Play3DSoundFollowingTransform Static Radio"}));
    audio.calls.clear();
    // Changed while the reaction is running, which shows that the flag is read at each event and
    // not once at the start.
    reaction.stopSoundsInTheSameTransform = false;
    Event("RadioOn")->Achieve();
    EXPECT_EQ(Calls(), (Lines{"Play3DSoundFollowingTransform Static Radio"}));
}

TEST_F(SoundReactionsTest, AchievedEventPlaysWhereTheObjectStandsOrIn2D) {
    auto& drawer = Add<PlaySoundOnAchieveCheckableEvent>("Drawer");
    drawer.soundName = "DrawerOpen";
    drawer.eventToCheckName = "DrawerOpened";
    drawer.transform().SetPosition({1.0f, 2.0f, 3.0f});
    Start(drawer);
    Event("DrawerOpened")->Achieve();
    drawer.playIn3D = false;
    Event("DrawerOpened")->Achieve();
    // The positional call carries no transform, so its line has no object name; the position is
    // compared separately below.
    ASSERT_EQ(Calls(), (Lines{"Play3DSoundAtPosition DrawerOpen", "PlaySound DrawerOpen"}));
    EXPECT_EQ(audio.calls[0].position, (Engine::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(SoundReactionsTest, RandomSetDrawsFiftyThirtyTwentyOnASeededGenerator) {
    // A fixed seed repeats the same draws on every run, so the tolerances below cannot pass one
    // time and fail the next.
    Engine::Random::InitState(5);
    auto& set = Add<RandomizableSetOfSoundsBehaviour>("Rats");
    set.soundsPrevalent = {"Squeak1", "Squeak2"};
    set.soundsMedium = {"Scratch"};
    set.soundsRare = {"Scream"};
    Start(set);
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i) {
        set.PlayRandomSound(set.transform());
    }
    for (const std::string& s : audio.Played()) {
        ++counts[s];
    }
    EXPECT_EQ(audio.calls.size(), 2000u);
    EXPECT_EQ(audio.calls[0].method, "CheckSoundBarrierAndPlay3DSoundFollowingTransform");
    // Shares of 50, 30 and 20 percent of 2000 draws are 1000, 600 and 400. The standard deviations
    // are about 22, 20 and 18, so each tolerance is more than three of them wide.
    EXPECT_NEAR(counts["Squeak1"] + counts["Squeak2"], 1000, 80);
    EXPECT_NEAR(counts["Scratch"], 600, 70);
    EXPECT_NEAR(counts["Scream"], 400, 60);
    EXPECT_GT(counts["Squeak1"], 0);
    EXPECT_GT(counts["Squeak2"], 0);

    // An empty chosen list plays nothing, and so does a zero probability.
    audio.calls.clear();
    set.soundsMedium.clear();
    set.soundsRare.clear();
    for (int i = 0; i < 200; ++i) {
        set.PlayRandomSound();
    }
    // The draws that land on the emptied lists stay silent and do not fall back to the prevalent
    // one: half of 200 is 100, where a fallback would give 200.
    EXPECT_NEAR(static_cast<int>(audio.calls.size()), 100, 30);
    audio.calls.clear();
    set.probabilityToPlay = 0.0f;
    for (int i = 0; i < 50; ++i) {
        set.PlayRandomSound();
    }
    EXPECT_TRUE(audio.calls.empty());
}

}  // namespace
}  // namespace Zundrel::Game::Audio
