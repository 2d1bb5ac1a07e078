/*
 * Runs the CutsceneManager, one Cutscene, its CutsceneSubtitles and a timeline together on
 * simulated frames, with the views, input, pause and localization faked. A play goes from the
 * manager through the cutscene to its director; the timeline's signals reach the subtitles
 * component, which passes the translated texts to the subtitle view. Fakes and event handlers
 * write to one shared journal stamped with unscaled time, so a test can compare the order across
 * objects as well as the moments. With frames of 0.1 s, the expected times follow from counting
 * frames.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineSignal.h"
#include "engine/tween/Tween.h"
#include "game/cutscenes/manager/CutsceneManager.h"
#include "game/cutscenes/subtitles/CutsceneSubtitles.h"
#include "game/cutscenes/timeline/Cutscene.h"
#include "game/input/interface/ICutsceneInputView.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/framework/Fakes.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/ISubtitleView.h"

namespace Zundrel::Game::Cutscenes {
namespace {

using Lines = std::vector<std::string>;

// What happened, each line led by the unscaled time it happened at.
struct Journal {
    void Note(const std::string& what) {
        char at[16];
        // One decimal matches the frame length, so the small errors of adding 0.1 many times do
        // not show in the text. Unscaled time keeps running while the game is paused.
        std::snprintf(at, sizeof at, "%.1f ", world->clock.unscaledTime);
        lines.push_back(at + what);
    }
    const Engine::World* world = nullptr;
    Lines lines;
};

std::string Secs(float s) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

// Stands in for the button that skips a cutscene: Skip raises the event as a press would. Showing
// and hiding complete at once, so whoever awaits them goes on without spending a frame.
class FakeSkipView final : public Views::View, public Views::Input::ICutsceneInputView {
public:
    using View::Hide;
    using View::Show;
    Journal* journal = nullptr;
    void Skip() override { onSkip_.Invoke(); }
    Engine::Event<>& OnSkip() override { return onSkip_; }
    Engine::Task<> Show(Engine::CancellationToken) override {
        journal->Note("skip view shown");
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(Engine::CancellationToken) override {
        journal->Note("skip view hidden");
        return Engine::CompletedTask();
    }

private:
    Engine::Event<> onSkip_;
};

// Notes each subtitle with its slot and length instead of drawing it, and completes at once. The
// colours are dropped.
class FakeSubtitleView final : public Views::View, public Views::ISubtitleView {
public:
    Journal* journal = nullptr;
    // Keeps the token of every line shown, so a test can ask later whether the cutscene has
    // cancelled it.
    std::vector<Engine::CancellationToken> tokens;
    Engine::Task<> HideSubtitles(Engine::CancellationToken) override {
        journal->Note("subtitles hidden");
        return Engine::CompletedTask();
    }
    Engine::Task<> ShowMainSubtitle(const std::string& s, float d, Engine::CancellationToken t,
                                    Engine::Color) override {
        return Line("main", s, d, t);
    }
    Engine::Task<> ShowSecondarySubtitle(const std::string& s, float d, Engine::CancellationToken t,
                                         Engine::Color) override {
        return Line("secondary", s, d, t);
    }
    Engine::Task<> ShowTopSubtitle(const std::string& s, float d, Engine::CancellationToken t,
                                   Engine::Color) override {
        return Line("top", s, d, t);
    }

private:
    // The three slots meet here, so their journal lines share one form, such as: main 'Run.' 0.60.
    // The quotes let a test pick out subtitle texts by searching for a quote mark.
    Engine::Task<> Line(const char* line, const std::string& s, float d, Engine::CancellationToken t) {
        journal->Note(std::string(line) + " '" + s + "' " + Secs(d));
        tokens.push_back(t);
        return Engine::CompletedTask();
    }
};

// Notes the crosshair's hides and shows in the journal.
class FakeCanvasRoot final : public Zundrel::Testing::FakeCanvasRoot {
public:
    void HideCenterPoint() override { journal->Note("centre hidden"); }
    void ShowCenterPoint() override { journal->Note("centre shown"); }
    Journal* journal = nullptr;
};

Engine::SignalMarker Marker(double time, std::string name) {
    Engine::SignalMarker m;
    m.time = time;
    m.signal = std::move(name);
    return m;
}

// A level with one 10 s cutscene "Intro" (title, two lines and one secondary line on its signals), a
// skip view and a subtitle view; frames of 0.1 s.
class CutscenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.world = &world;
        tweens.Install(world, loop);
        localization.table = {{"intro_title", "The Night"},
                              {"line1", "Who is there?"},
                              {"line2", "Run."},
                              {"side1", "(steps)"}};

        timeline->path = "cutscenes/intro.json";
        timeline->duration = 10.0;
        Engine::TimelineTrack track;
        // The director's binding in SetUp uses this same name to connect the track with the
        // subtitles object.
        track.name = "Subtitles";
        track.kind = Engine::TimelineTrackKind::Signal;
        // EndSubtitles comes at 9.9, just before the end, so a play that fades out a second early
        // stops before reaching it.
        track.markers = {Marker(0.0, "StartSubtitles"), Marker(1.0, "ShowSubtitle"),
                         Marker(2.0, "ShowSecondarySubtitle"), Marker(4.0, "ShowSubtitle"),
                         Marker(9.9, "EndSubtitles")};
        timeline->tracks.push_back(std::move(track));

        Engine::SceneObject& object = world.CreateObject("IntroCutscene", nullptr, &scene);
        director = &object.AddComponent<Engine::PlayableDirector>();
        director->playableAsset = timeline;
        Engine::SceneObject& subtitleObject = world.CreateObject("IntroSubtitles", &object, &scene);
        subtitles = &subtitleObject.AddComponent<CutsceneSubtitles>();
        subtitles->cutsceneTitle = "intro_title";
        subtitles->subtitles = {{"line1"}, {"line2"}};
        subtitles->secondarySubtitles = {{"side1"}};
        subtitles->settings = &settings;
        subtitles->localizationService = &localization;
        subtitles->canvasRoot = &canvas;
        auto& receiver = subtitleObject.AddComponent<Engine::SignalReceiver>();
        for (const char* method :
             {"StartSubtitles", "ShowSubtitle", "ShowSecondarySubtitle", "EndSubtitles"}) {
            // Each signal bears the name of the method it calls, so one string fills both places.
            receiver.reactions.push_back({method, {}, method});
        }
        director->bindings.push_back({"Subtitles", &subtitleObject});

        cutscene = &object.AddComponent<Cutscene>();
        cutscene->cutsceneAnimation = director;
        cutscene->cutSceneName = "Intro";
        cutscene->canSkip = true;
        cutscene->subtitles = subtitles;
        cutscene->timeAdapter = &time;
        // The handles are kept because these lambdas capture the fixture; TearDown takes them off
        // again.
        beginHandle = cutscene->OnCutsceneBegin().Add([this] { journal.Note("cutscene begin"); });
        endHandle = cutscene->OnEndCutscene().Add([this] { journal.Note("cutscene end"); });
        skipHandle = cutscene->OnCutsceneSkip().Add([this] { journal.Note("cutscene skip"); });

        Engine::SceneObject& views = world.CreateObject("Views", nullptr, &scene);
        skipView = &views.AddComponent<FakeSkipView>();
        skipView->journal = &journal;
        subtitleView = &views.AddComponent<FakeSubtitleView>();
        subtitleView->journal = &journal;
        input.views.push_back(skipView);
        canvas.views.push_back(subtitleView);
        canvas.journal = &journal;

        Engine::SceneObject& managerObject = world.CreateObject("CutsceneManager", nullptr, &scene);
        // The manager's object sleeps until the cutscene list, the colours and the services are
        // in, so that it wakes with all of them set.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<CutsceneManager>();
        manager->cutscenes = {cutscene};
        manager->defaultSkyboxColor = {0.1f, 0.1f, 0.1f, 1.0f};
        cutscene->skyboxColor = {0.9f, 0.5f, 0.2f, 1.0f};
        manager->settings = &settings;
        manager->gameInputControllerManager = &input;
        manager->canvasRoot = &canvas;
        manager->pauseController = &pause;
        manager->timeAdapter = &time;
        // Waking the manager also puts the cutscene's object to sleep; the first test finds it
        // inactive before any play.
        managerObject.SetActive(true);
        handles.push_back(manager->OnCutsceneBegin().Add([this] { journal.Note("manager begin"); }));
        // The pause and the active state are read inside the handler, so the line shows what had
        // already been undone when the end was announced, not what holds after the play.
        handles.push_back(manager->OnCutsceneEnd().Add([this] {
            journal.Note("manager end, paused " + std::to_string(pause.paused) + ", active " +
                         std::to_string(cutscene->gameObject().activeSelf()));
        }));
        handles.push_back(manager->OnCutsceneSkip().Add([this] { journal.Note("manager skip"); }));
    }
    void TearDown() override {
        cutscene->OnCutsceneBegin().Remove(beginHandle);
        cutscene->OnEndCutscene().Remove(endHandle);
        cutscene->OnCutsceneSkip().Remove(skipHandle);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    // The play runs up to its first wait before this returns, so the pause, the skybox and the
    // first journal lines can be checked without a frame. The default fade ends it 1 s before the
    // timeline does.
    Engine::Task<> Play(float fadeOut = 1.0f, bool keepActive = false, bool showGame = true) {
        Engine::Task<> play = manager->PlayCutscene("Intro", fadeOut, keepActive, showGame, {});
        return play;
    }
    // The journal lines holding `text`.
    Lines With(const std::string& text) const {
        Lines out;
        for (const std::string& l : journal.lines) {
            if (l.find(text) != std::string::npos) {
                out.push_back(l);
            }
        }
        return out;
    }

    Engine::CaptureSink log;
    Journal journal;
    // The loop, the scheduler and the pause controller are built on this world or its clock, so it
    // is declared before them and destroyed after them.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::Scene& scene = world.CreateScene("Level");
    Zundrel::Testing::FakeSettings settings;
    Localization::Testing::FakeLocalizationService localization;
    Utils::Testing::FakeTimeAdapter time;
    Testing::FakePauseController pause{world.clock};
    Input::Testing::FakeGameInputControllerManager input;
    FakeCanvasRoot canvas;
    std::shared_ptr<Engine::TimelineAsset> timeline = std::make_shared<Engine::TimelineAsset>();
    Engine::PlayableDirector* director = nullptr;
    CutsceneSubtitles* subtitles = nullptr;
    Cutscene* cutscene = nullptr;
    FakeSkipView* skipView = nullptr;
    FakeSubtitleView* subtitleView = nullptr;
    CutsceneManager* manager = nullptr;
    // Separate from the manager's handles below, since TearDown removes these one by one from
    // their own events.
    Engine::EventHandle beginHandle, endHandle, skipHandle;
    std::vector<Engine::EventHandle> handles;
};

TEST_F(CutscenesTest, PlayHidesTheGameAroundTheTimelineAndEndsAtTheFadeOut) {
    EXPECT_FALSE(cutscene->gameObject().activeSelf());
    Engine::Task<> play = Play(1.0f);
    EXPECT_TRUE(manager->IsPlaying());
    EXPECT_TRUE(cutscene->gameObject().activeSelf());
    EXPECT_TRUE(pause.paused);
    EXPECT_EQ(manager->LastCutscenePlayedName(), "Intro");
    EXPECT_EQ(manager->SkyboxColor(), cutscene->skyboxColor);
    // The game is paused, yet the cutscene plays on unscaled time.
    Frames(89);
    // The play ends one fade-out before the timeline does, at 10 - 1 = 9 s. Eighty-nine frames
    // make 8.9 s, and two more pass that mark.
    EXPECT_FALSE(play.IsCompleted());
    Frames(2);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(pause.paused);
    // One pause and one unpause, each called with false.
    EXPECT_EQ(pause.unpauseCalls, std::vector<bool>{false});
    EXPECT_EQ(pause.pauseCalls, std::vector<bool>{false});
    EXPECT_EQ(manager->SkyboxColor(), manager->defaultSkyboxColor);
    // A line lasts 0.15 s for each character: 13 * 0.15 = 1.95 for "Who is there?", 7 * 0.15 =
    // 1.05 and 4 * 0.15 = 0.60. The title gets a flat 6 s and appears at 0.1, because its marker
    // at 0 fires in the first frame. At the end the game is unpaused and the object asleep before
    // the manager's event, and the cutscene's own end follows the crosshair's return.
    EXPECT_EQ(journal.lines, (Lines{"0.0 skip view shown", "0.0 centre hidden", "0.0 manager begin",
                                    "0.0 cutscene begin", "0.1 top 'The Night' 6.00",
                                    "1.0 main 'Who is there?' 1.95", "2.0 secondary '(steps)' 1.05",
                                    "4.0 main 'Run.' 0.60", "9.0 manager end, paused 0, active 0",
                                    "9.0 centre shown", "9.0 cutscene end", "9.0 skip view hidden"}));
    EXPECT_EQ(input.calls, (Lines{"HideInput", "ShowInput"}));
}

TEST_F(CutscenesTest, GameTimeCutsceneLeavesThePauseAloneAndStretchesWithIt) {
    cutscene->useGameTime = true;
    Engine::Task<> play = Play(0.0f);
    EXPECT_TRUE(pause.pauseCalls.empty());
    Frames(50);
    world.clock.timeScale = 0.0f;  // someone else pauses the game for 2 s
    // Twenty frames at scale 0 add nothing to the game time, so the timeline is held for 2 s of
    // unscaled time.
    Frames(20);
    world.clock.timeScale = 1.0f;
    Frames(49);
    // The frames at full scale count alone: 50 + 49 make 9.9 s of the 10 s, and with no fade-out
    // the play needs all ten. Three more frames reach 10.2.
    EXPECT_FALSE(play.IsCompleted());
    Frames(3);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(pause.pauseCalls.empty());
    EXPECT_TRUE(pause.unpauseCalls.empty());
}

TEST_F(CutscenesTest, DarkerSettingSwitchesFogOffOnlyForCutscenesWithoutFog) {
    struct Case {
        bool darker;
        bool fog;
        bool fogWhilePlaying;
    };
    // Fog goes off just when the darker setting is on and the cutscene asks for none; either one
    // alone leaves it as it was.
    for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.darker) + std::to_string(c.fog));
        settings.darker = c.darker;
        cutscene->fog = c.fog;
        // Set anew for each case, so the check after the play shows the value being restored and
        // not one left over from the round before.
        world.settings.fog = true;
        Engine::Task<> play = Play(0.0f);
        Frames(5);
        EXPECT_EQ(world.settings.fog, c.fogWhilePlaying);
        // With the five frames above this makes 10.5 s, past the end of a play without fade-out.
        Frames(100);
        ASSERT_TRUE(play.IsCompleted());
        EXPECT_TRUE(world.settings.fog);
    }
}

TEST_F(CutscenesTest, SkipEndsThePlayAtOnceAndJumpsNearTheEnd) {
    struct Case {
        int framesBeforeSkip;
        bool skipToEnd;
        double timeAfter;
        float leftAfter;
    };
    // Skipping to the end jumps to half a second before it: 10 - 0.5 = 9.5. At 9.8 s that would
    // mean going back, so the time stays and 0.2 s remain. Without the jump the timeline stays at
    // 3.0, but the time left still becomes 0.5.
    for (const Case c : {Case{30, true, 9.5, 0.5f}, Case{98, true, 9.8, 0.2f}, Case{30, false, 3.0, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.framesBeforeSkip) + (c.skipToEnd ? " to end" : " in place"));
        journal.lines.clear();
        cutscene->skipToEnd = c.skipToEnd;
        // Kept active, so that the director's time and the time left can still be read once the
        // play has completed.
        Engine::Task<> play = Play(0.0f, true, true);
        Frames(c.framesBeforeSkip);
        // The press travels from the view through the manager to the cutscene, and the play is
        // complete when the call returns, with no frame in between.
        skipView->Skip();
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_TRUE(cutscene->Skipped());
        EXPECT_NEAR(director->time(), c.timeAfter, 1e-4);
        EXPECT_NEAR(cutscene->LeftTime(), c.leftAfter, 1e-4);
        skipView->Skip();  // a second skip changes nothing
        // Four lines hold the word: the view shown and hidden, and the skip of the manager and of
        // the cutscene. A second skip that counted would add to them.
        EXPECT_EQ(With("skip").size(), 4u);
        EXPECT_EQ(With("skip view hidden").size(), 1u);
        // Puts the kept cutscene back to sleep, so the next case starts as the first did.
        manager->StopCutscene("Intro");
        EXPECT_FALSE(cutscene->gameObject().activeSelf());
    }
    Lines order;
    for (const std::string& line : With("skip")) {
        // Cuts off the time stamp, leaving the bare order. The journal is cleared in each round,
        // so these are the lines of the last case.
        order.push_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_EQ(order, (Lines{"skip view shown", "manager skip", "cutscene skip", "skip view hidden"}));
}

TEST_F(CutscenesTest, SkipWithoutToEndCountsTheLastHalfSecondFromTheSkip) {
    cutscene->skipToEnd = false;
    Engine::Task<> play = Play(0.0f, true, true);
    Frames(30);
    // Skips the cutscene directly, bypassing the view and the manager, and the play has still
    // completed two frames later.
    cutscene->Skip();
    Frames(2);
    // The count starts at 0.5 with the skip and loses 0.1 per frame: 0.5 - 2 * 0.1 = 0.3, although
    // the timeline itself has 7 s to go.
    EXPECT_NEAR(cutscene->LeftTime(), 0.3f, 1e-4);
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(CutscenesTest, KeepActiveAndNoShowLeaveTheLastFrameAndTheGameHidden) {
    Engine::Task<> play = Play(1.0f, true, false);
    // 9.5 s, half a second past the end of this play at 9.
    Frames(95);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(cutscene->gameObject().activeSelf());
    EXPECT_EQ(manager->SkyboxColor(), cutscene->skyboxColor);
    // The two arguments act apart: keepActive leaves the object and its skybox in place, and
    // showGame at false leaves the input and the crosshair hidden. The cutscene's end is announced
    // all the same.
    EXPECT_EQ(input.calls, Lines{"HideInput"});
    EXPECT_TRUE(With("centre shown").empty());
    EXPECT_EQ(With("cutscene end").size(), 1u);
    // Stopping is what finally puts the object to sleep and brings the default skybox back after a
    // kept play.
    manager->StopCutscenes();
    EXPECT_FALSE(cutscene->gameObject().activeSelf());
    EXPECT_EQ(manager->SkyboxColor(), manager->defaultSkyboxColor);
}

TEST_F(CutscenesTest, NothingPlaysWithoutASkipViewOrAMatchingName) {
    // The missing view is noticed before anything has changed: no pause, no active object, no
    // event, and a task that is already complete.
    input.views.clear();
    Engine::Task<> play = Play();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(cutscene->gameObject().activeSelf());
    EXPECT_TRUE(pause.pauseCalls.empty());
    Engine::Task<> missing = manager->PlayCutscene("Outro", 1.0f, false, true, {});
    EXPECT_TRUE(missing.IsCompleted());
    EXPECT_TRUE(log.Contains("No se ha encontrado la cutscene Outro"));
    // Covers both attempts, as neither the missing view nor the unknown name leaves a trace in the
    // journal.
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(CutscenesTest, SubtitlesOffShowOnlyTheTitleAndTheEndStillCancelsTheLines) {
    settings.subtitles = false;
    Engine::Task<> play = Play(0.0f);
    Frames(105);
    ASSERT_TRUE(play.IsCompleted());
    // Searching for the quote mark finds every subtitle text, so this shows that the title alone
    // was sent to the view.
    EXPECT_EQ(With("'"), Lines{"0.1 top 'The Night' 6.00"});
    EXPECT_TRUE(With("subtitles hidden").empty());
    ASSERT_EQ(subtitleView->tokens.size(), 1u);
    // The view was never told to hide its subtitles, yet the title's token is cancelled by the
    // end, which is how a text still on screen learns to go.
    EXPECT_TRUE(subtitleView->tokens[0].IsCancellationRequested());
}

TEST_F(CutscenesTest, PausedSubtitlesKeepTheLineThatWasDue) {
    Engine::Task<> play = Play(0.0f);
    Frames(5);
    subtitles->SetPaused(true);
    // From 0.5 s to 1.5 s, across the marker at 1.0. The paused component lets that signal go by
    // without moving on to the next line.
    Frames(10);  // the first show signal passes
    subtitles->SetPaused(false);
    subtitles->ShowSubtitle();
    // The call by hand at 1.5 s shows the first line, not the second, so nothing was lost to the
    // pause. The index moves to 1 only now.
    EXPECT_EQ(With("main"), Lines{"1.5 main 'Who is there?' 1.95"});
    EXPECT_EQ(subtitles->CurrentSubtitleID(), 1);
    skipView->Skip();  // a skip hides the lines at once
    EXPECT_EQ(With("subtitles hidden").size(), 1u);
    EXPECT_TRUE(play.IsCompleted());
}

}  // namespace
}  // namespace Zundrel::Game::Cutscenes
