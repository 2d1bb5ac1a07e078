/*
 * Drives the cutscene, playable, door and hiding reactions against fakes on a simulated game
 * clock, and checks what they do and when. Fakes write timed lines to one shared journal, so a
 * test can compare a whole sequence of calls with a literal list. Calling a reaction starts it at
 * once; it then goes on as Seconds or Frames steps the world, so state is checked between steps.
 * Expected times fall on tenths of a second: a wait of 0.35 s ends at 0.40, and a wait of 0 still
 * costs 0.10.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Camera.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/interaction/reactions/cutscenes/DoorOnCutsceneReactions.h"
#include "game/interaction/reactions/cutscenes/PlayCutsceneOnEndHidding.h"
#include "game/interaction/reactions/cutscenes/PlayCutsceneOnInteract.h"
#include "game/interaction/reactions/cutscenes/PlayPlayableOnInteract.h"
#include "game/interaction/reactions/hiding/HideOnEnterPlace.h"
#include "game/player/interface/IItemsSelector.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/cutscenes/FakeCutscene.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Interaction {
namespace {

// What happened, each line led by the game time it happened at.
class Journal {
public:
    // The clock is read at the call, so a line carries the time its step began. Until the fixture
    // sets world the stamp is 0.00.
    void Note(const std::string& what) {
        char at[16];
        std::snprintf(at, sizeof at, "%.2f ", world != nullptr ? world->clock.time : 0.0);
        lines.push_back(at + what);
    }
    const Engine::World* world = nullptr;
    Testing::Lines lines;
};

// %g drops trailing zeros and float noise, so 1.0f prints as 1 and 0.35f as 0.35, which is how the
// expected lines spell them.
std::string Secs(float s) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

// Fades take their seconds of game time; a cancelled one ends as cancelled.
class FakeTransition final : public Views::ISceneTransitionView {
public:
    explicit FakeTransition(Journal& journal) : journal_(journal) {}
    Engine::Event<>& OnShow() override { return onShow_; }
    Engine::Event<>& OnHide() override { return onHide_; }
    void SetHighLight(bool) override {}
    Engine::Task<> Show(Engine::CancellationToken token) override { return Fade("Show", 0.2f, token); }
    Engine::Task<> Show(float seconds, Engine::CancellationToken token) override {
        return Fade("Show", seconds, token);
    }
    Engine::Task<> Show(IWindow*, Engine::CancellationToken token) override {
        return Fade("Show", 0.2f, token);
    }
    Engine::Task<> Hide(Engine::CancellationToken token) override { return Fade("Hide", 0.2f, token); }
    Engine::Task<> Hide(float seconds, Engine::CancellationToken token) override {
        return Fade("Hide", seconds, token);
    }
    Engine::Task<> ShowTitle(const std::string&, const std::string&, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }

private:
    // The note is written before the wait and nothing marks the end of a fade, so whether a caller
    // waited shows in its next line. After Show(0.35) at 0.00, a next line at 0.40 means it
    // waited, one at 0.00 that it did not.
    Engine::Task<> Fade(std::string what, float seconds, Engine::CancellationToken token) {
        journal_.Note(what + "(" + Secs(seconds) + ")");
        co_await Engine::Delay(Engine::Seconds(seconds), token);
    }
    Journal& journal_;
    Engine::Event<> onShow_, onHide_;
};

class FakeCutscene final : public Cutscenes::Testing::FakeCutscene {
public:
    // left is a fixed number standing for the time remaining; the manager's 3 s play does not run
    // it down. With 1.5 here, a closing fade set to 2 s comes out as Show(1.5).
    FakeCutscene(Engine::Transform& t, std::string name, float timeLeft)
        : Cutscenes::Testing::FakeCutscene(t, std::move(name)) {
        gamePlay = true;
        left = timeLeft;
    }
};

// Each cutscene plays for three seconds of game time.
class FakeCutsceneManager final : public Cutscenes::ICutsceneManager {
public:
    explicit FakeCutsceneManager(Journal& journal) : journal_(journal) {}
    std::vector<Cutscenes::ICutscene*> cutscenes;
    const std::vector<Cutscenes::ICutscene*>& Cutscenes() const override { return cutscenes; }
    // Any name plays, listed in cutscenes or not, so an unknown one also takes 3 s. A fade of 2
    // with keep off and show on gives "Play Intro 2 shown". A cancelled delay leaves the coroutine
    // before the End line is written.
    Engine::Task<> PlayCutscene(const std::string& name, float fade, bool keep, bool show,
                                Engine::CancellationToken token) override {
        journal_.Note("Play " + name + " " + Secs(fade) + (keep ? " kept" : "") + (show ? " shown" : ""));
        co_await Engine::Delay(Engine::Seconds(3.0), token);
        journal_.Note("End " + name);
    }
    bool IsPlaying() const override { return false; }
    Engine::Event<>& OnCutsceneBegin() override { return events_[0]; }
    Engine::Event<>& OnCutsceneSkip() override { return events_[1]; }
    Engine::Event<>& OnCutsceneEnd() override { return events_[2]; }
    void StopCutscene(const std::string& name) override { journal_.Note("Stop " + name); }
    void StopCutscenes() override {}
    Engine::Task<> PlayCutscene(Cutscenes::ICutscene*, float, bool, bool,
                                Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    const std::string& LastCutscenePlayedName() const override { return last_; }

private:
    Journal& journal_;
    Engine::Event<> events_[3];
    std::string last_;
};

class FakeSelector final : public Player::IItemsSelector {
public:
    explicit FakeSelector(Journal& journal) : journal_(journal) {}
    ISelectable* ItemSelected() const override { return nullptr; }
    const Engine::RaycastHit& LastHit() const override { return hit_; }
    Engine::Event<>& OnItemSelected() override { return selected_; }
    Engine::Event<>& OnItemUnselected() override { return unselected_; }
    void UnselectItem() override {}
    void Begin() override {}
    void Stop() override { journal_.Note("Selector.Stop"); }
    void SelectItem(ISelectable*) override {}

private:
    Journal& journal_;
    Engine::RaycastHit hit_;
    Engine::Event<> selected_, unselected_;
};

// The door of the reactions' object; it notes how it was asked to move.
class FakeDoor final : public Engine::Component, public IOpenClose {
public:
    bool open = false;
    Testing::Lines calls;
    bool IsOpen() const override { return open; }
    void SetRotationOpen(Engine::Vector3) override {}
    void SetRotationClosed(Engine::Vector3) override {}
    void SetPositionOpen(Engine::Vector3) override {}
    void SetPositionClosed(Engine::Vector3) override {}
    Engine::Event<>& OnStartInteraction() override { return events_[0]; }
    Engine::Event<>& OnEndInteraction() override { return events_[1]; }
    Engine::Event<>& OnOpen() override { return events_[2]; }
    Engine::Event<>& OnClose() override { return events_[3]; }
    // The door changes state and finishes within the call, so open is already right when the
    // caller goes on. The flags are spelled into the line: updateMotion without doAnimation gives
    // "SetClosed motion", a door that snaps.
    Engine::Task<> SetClosed(bool updateMotion, bool doAnimation) override {
        calls.push_back(std::string("SetClosed") + (updateMotion ? " motion" : "") +
                        (doAnimation ? " animated" : ""));
        open = false;
        return Engine::CompletedTask();
    }
    Engine::Task<> SetOpen(bool updateMotion, bool doAnimation) override {
        calls.push_back(std::string("SetOpen") + (updateMotion ? " motion" : "") +
                        (doAnimation ? " animated" : ""));
        open = true;
        return Engine::CompletedTask();
    }

private:
    Engine::Event<> events_[4];
};

// Kept in a base listed before InteractionWorld, so the fakes are built before the world and
// destroyed after it. Components in the world hold raw pointers to them.
struct Services {
    // Must stay first: the fakes below take a reference to it in their initializers, and members
    // are built in order of declaration.
    Journal journal;
    FakeTransition transition{journal};
    FakeCutsceneManager manager{journal};
    FakeSelector selector{journal};
    Player::Testing::FakePlayerCamera camera;
    Player::Testing::FakePlayer player;
    Utils::Testing::FakeTimeAdapter time;
    CheckableEvents::CheckableEventsProvider events;
};

// The intro of a level: "Intro" plays for 3 s and has 1.5 s left when its play ends.
class CutsceneReactionsTest : public ::testing::Test,
                              protected Services,
                              protected Testing::InteractionWorld {
protected:
    CutsceneReactionsTest() {
        Engine::SceneObject& cameraObject = Object("GameCamera");
        camera.camera = &cameraObject.AddComponent<Engine::Camera>();
        player.playerCamera = &camera;
        player.itemsSelector = &selector;
        intro = std::make_unique<FakeCutscene>(Object("Intro").transform(), "Intro", 1.5f);
        manager.cutscenes.push_back(intro.get());
        Engine::SceneObject& button = Object("Button");
        play = &button.AddComponent<PlayCutsceneOnInteract>();
        play->cutsceneName = "Intro";
        play->cutsceneManager = &manager;
        play->transitionView = &transition;
        play->player = &player;
        lamp = &Object("Lamp");
        play->objectsToDisableOnStartCutscene = {lamp};
        reward = &Object("Reward");
        reward->SetActive(false);
        play->objectsToActiveOnEndCutscene = {reward};
        // Set here because Services, which holds the journal, is built before the world exists.
        journal.world = &world;
    }
    bool CameraOn() const { return camera.camera->gameObject().activeSelf(); }

    std::unique_ptr<FakeCutscene> intro;
    PlayCutsceneOnInteract* play = nullptr;
    Engine::SceneObject* lamp = nullptr;
    Engine::SceneObject* reward = nullptr;
};

// The two early checks sit on either side of the switch at 0.40. At 0.20 the screen is not yet
// black, so the game camera is still on, though the lamp is already off; at 0.50 the cutscene has
// taken over.
TEST_F(CutsceneReactionsTest,
       ByDefaultTheScreenFadesToBlackTheCutsceneFadesInAndTheGameComesBackBehindBlack) {
    Engine::Task<> run = play->DoOnInteract({});
    Seconds(0.2);
    EXPECT_TRUE(CameraOn());
    EXPECT_FALSE(lamp->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(CameraOn());
    Seconds(4.0);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(reward->activeSelf());
    // Play and Hide(1) share a time, because the picture fades in while the cutscene runs. The
    // play ends at 0.40 + 3 = 3.40, and the instant Show(0) costs one step before the last Hide.
    EXPECT_EQ(journal.lines,
              (Testing::Lines{"0.00 Selector.Stop", "0.00 Show(0.35)", "0.40 Play Intro 0 shown",
                              "0.40 Hide(1)", "3.40 End Intro", "3.40 Show(0)", "3.50 Hide(1)"}));
}

// The rows show that endFadeOutTime reaches the manager as it stands, while the closing screen
// fade stops at the 1.5 s left; that a kept cutscene is stopped only after the closing fade; and
// that without doTransition the screen is not called at all.
TEST_F(CutsceneReactionsTest, TheClosingFadeTheKeptCutsceneAndTheScreenFollowTheSettings) {
    struct Case {
        const char* name;
        float endFadeOutTime;
        bool keep;
        bool doTransition;
        bool awaitStartFadeIn;
        Testing::Lines expected;
    };
    const Case cases[] = {
        {"a closing fade over the time left",
         2.0f,
         false,
         true,
         true,
         {"0.00 Show(0.35)", "0.40 Play Intro 2 shown", "0.40 Hide(1)", "3.40 End Intro", "3.40 Show(1.5)",
          "4.90 Hide(1)"}},
        {"a kept cutscene stopped after the fade",
         0.0f,
         true,
         true,
         true,
         {"0.00 Show(0.35)", "0.40 Play Intro 0 kept shown", "0.40 Hide(1)", "3.40 End Intro", "3.40 Show(0)",
          "3.50 Stop Intro", "3.50 Hide(1)"}},
        {"no screen at all", 0.0f, false, false, true, {"0.00 Play Intro 0 shown", "3.00 End Intro"}},
        {"no wait for the opening fade",
         0.0f,
         false,
         true,
         false,
         {"0.00 Show(0.35)", "0.00 Play Intro 0 shown", "0.00 Hide(1)", "3.00 End Intro", "3.00 Show(0)",
          "3.10 Hide(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        play->endFadeOutTime = c.endFadeOutTime;
        play->keepCutsceneActive = c.keep;
        play->doTransition = c.doTransition;
        play->awaitStartFadeIn = c.awaitStartFadeIn;
        // The clock is not reset between cases, so times are taken relative to this moment.
        const double start = world.clock.time;
        play->DoOnInteract({}).Forget();
        // Long enough for each case: the latest last fade starts at 4.90 and takes 1 s, ending at
        // 5.90. A run cut short could spill lines into the next case.
        Seconds(6.0);
        Testing::Lines relative;
        for (const std::string& line : journal.lines) {
            if (line.find("Selector") != std::string::npos) {
                continue;
            }
            char at[16];
            // stod reads the leading time and stops at the space. Rounding to hundredths removes
            // the error left by subtracting two clock values.
            double since = std::round((std::stod(line) - start) * 100.0) / 100.0;
            since = since == 0.0 ? 0.0 : since;  // no "-0.00"
            std::snprintf(at, sizeof at, "%.2f", since);
            relative.push_back(at + line.substr(line.find(' ')));
        }
        EXPECT_EQ(relative, c.expected);
        EXPECT_TRUE(CameraOn());
    }
}

// The fake manager plays the unknown name too, so the play still ends at 3.40. With no cutscene to
// give a time left, the closing fade takes one step instead of the 2 s set here; otherwise the
// last Hide would come at 5.40.
TEST_F(CutsceneReactionsTest, ANameThatNamesNoCutsceneIsLoggedAndTheGameStillComesBack) {
    play->cutsceneName = "Missing";
    play->endFadeOutTime = 2.0f;
    Engine::Task<> run = play->DoOnInteract({});
    Seconds(5.0);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no cutscene named 'Missing'"));
    EXPECT_EQ(journal.lines.back(), "3.50 Hide(1)");
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(reward->activeSelf());
}

// Cancels 1 s in, while the play is waiting. The camera must come back even so, but the steps
// after the play are skipped: no End line, no closing Show and no reward, so the last line is
// still the one from 0.40.
TEST_F(CutsceneReactionsTest, ACancellationDuringTheCutsceneGivesTheCameraBackAndStopsTheRest) {
    Engine::CancellationTokenSource source;
    Engine::Task<> run = play->DoOnInteract(source.Token());
    Seconds(1.0);
    EXPECT_FALSE(CameraOn());
    source.Cancel();
    Seconds(4.0);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(CameraOn());
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(journal.lines.back(), "0.40 Hide(1)");
}

// The first run has no gameplaySnapshot, so the mixer stays on Cinema after the play has ended;
// the second has one and returns to Game.
TEST_F(CutsceneReactionsTest, TheMixerMovesToEachSetSnapshot) {
    Engine::AudioSystem audioSystem;
    audioSystem.Install(world, loop);
    auto mixer = std::make_shared<Engine::AudioMixerAsset>();
    mixer->name = "Sfx";
    mixer->parameters = {{"Volume", 0.0f}};
    mixer->snapshots = {{"Game", {{"Volume", 0.0f}}}, {"Cinema", {{"Volume", -10.0f}}}};
    play->cutsceneSnapshot = {mixer, "Cinema"};
    play->doTransition = false;
    play->DoOnInteract({}).Forget();
    Frames(1);
    EXPECT_EQ(audioSystem.Mixer(mixer)->currentSnapshot(), "Cinema");
    Seconds(3.5);
    EXPECT_EQ(audioSystem.Mixer(mixer)->currentSnapshot(), "Cinema");
    play->gameplaySnapshot = {mixer, "Game"};
    play->DoOnInteract({}).Forget();
    Seconds(3.5);
    EXPECT_EQ(audioSystem.Mixer(mixer)->currentSnapshot(), "Game");
    // The audio system is a local installed into the fixture's world and loop, which outlive it,
    // so it is taken out before it goes.
    audioSystem.Uninstall();
}

// The wait follows the timeline's duration and not the director's state. Stopping the director at
// 0.5 s changes nothing: at 1.8 s the task still runs; at 2.1 s the 2 s have passed, the event is
// achieved and the sequence is switched off.
TEST_F(CutsceneReactionsTest, APlayableEndsAfterItsDurationInGameTimeAndAchievesItsEvent) {
    Engine::SceneObject& sequence = Object("Sequence");
    auto& director = sequence.AddComponent<Engine::PlayableDirector>();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->duration = 2.0;
    director.playableAsset = timeline;
    sequence.SetActive(false);
    auto& playable = Object("Lever").AddComponent<PlayPlayableOnInteract>();
    playable.cutsceneAnimation = &director;
    playable.eventToAchieveOnFinishPlayable = "LeverPulled";
    playable.disableCutSceneOnFinish = true;
    playable.timeAdapter = &time;
    playable.checkableEventsProvider = &events;

    Engine::Task<> run = playable.DoOnInteract({});
    EXPECT_TRUE(sequence.activeSelf());
    Seconds(0.5);
    director.Stop();
    Seconds(1.3);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(events.GetCheckableEvent("LeverPulled")->Achieved());
    Seconds(0.3);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(events.GetCheckableEvent("LeverPulled")->Achieved());
    EXPECT_FALSE(sequence.activeSelf());
}

// The rows also fix when a door is left alone: opening skips a door already open, while closing on
// end is asked even of a closed door. No line says animated, since the door must jump to its
// place.
TEST_F(CutsceneReactionsTest, DoorsSnapOpenOrClosedAtTheirCutscenesBeginOrEnd) {
    struct Case {
        const char* name;
        const char* cutscene;
        bool startOpen;
        Testing::Lines expected;
    };
    const Case cases[] = {
        {"close on begin", "Intro", true, {"SetClosed motion"}},
        {"open on end", "Intro", false, {"SetOpen motion"}},
        {"open on end of an open door", "Intro", true, {}},
        {"close on end of a closed door", "Intro", false, {"SetClosed motion"}},
        {"a name that matches nothing", "Other", true, {}},
    };
    // The index picks the reaction: 0 and 4 close on begin, 1 and 2 open on end, 3 closes on end.
    // Rows and branches must be kept in step.
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Created dormant so that the door, the name and the manager are in place before Awaken
        // brings the reaction to life.
        Engine::SceneObject& object = world.CreateDormant("Door", nullptr, scene);
        auto& door = object.AddComponent<FakeDoor>();
        door.open = c.startOpen;
        DoorOnCutsceneBase* reaction = nullptr;
        if (i == 0 || i == 4) {
            reaction = &object.AddComponent<CloseOnBeginCutscene>();
        } else if (i < 3) {
            reaction = &object.AddComponent<OpenOnEndCutscene>();
        } else {
            reaction = &object.AddComponent<CloseOnEndCutscene>();
        }
        reaction->cutsceneName = c.cutscene;
        reaction->cutsceneManager = &manager;
        world.Awaken(object);
        Frames(1);
        intro->onBegin.Invoke();
        intro->onEnd.Invoke();
        EXPECT_EQ(door.calls, c.expected);
        world.DestroyImmediate(object);
    }
}

// Without repeatEachTime the guard is not yet up when the second end follows the first at once, so
// the count is 2 and not 1. The third end comes 0.5 s after the plays are over and adds one only
// with the setting.
TEST_F(CutsceneReactionsTest, TheEndOfHidingPlaysTheCutsceneOnceUnlessItRepeats) {
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat ? "each time" : "once");
        journal.lines.clear();
        auto& wardrobe = Object("Wardrobe").AddComponent<HideOnEnterPlace>();
        Engine::SceneObject& object = world.CreateDormant("Peek", nullptr, scene);
        auto& peek = object.AddComponent<PlayCutsceneOnEndHidding>();
        peek.hideOnEnterPlace = &wardrobe;
        peek.cutsceneName = "Intro";
        peek.repeatEachTime = repeat;
        peek.cutsceneManager = &manager;
        peek.ctProvider = &tokens;
        world.Awaken(object);
        Frames(1);
        // Two ends while the first cutscene plays both start one; a later one only when it repeats.
        wardrobe.OnEndHidding().Invoke();
        wardrobe.OnEndHidding().Invoke();
        Seconds(3.5);
        wardrobe.OnEndHidding().Invoke();
        Seconds(3.5);
        EXPECT_EQ(std::count_if(journal.lines.begin(), journal.lines.end(),
                                [](const std::string& line) { return line.ends_with("Play Intro 0 shown"); }),
                  repeat ? 3 : 2);
    }
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
