/*
 * Drives a timer with quarter-second frames and checks what reaches its listeners: begin, tick,
 * cancel and end events, digits on text labels, and components that switch objects or reset a
 * score. The fixture wakes one timer and records its events in order, so a test starts a run,
 * steps frames and compares the list. A run needs frames to advance, and its task completes one
 * frame after the tick that reaches the duration. The last test needs no timer and checks objects
 * that light up with a score.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/flow/interface/GameScore.h"
#include "game/flow/interface/GameTimer.h"
#include "game/flow/minigames/ScoreShowers.h"
#include "game/flow/minigames/TimerReactions.h"
#include "tests/game/flow/minigames/MinigamesFixture.h"

namespace Zundrel::Game::Timer {
namespace {

class GameTimerTest : public Testing::MinigamesFixture {
public:
    GameTimerTest() {
        Engine::SceneObject& object = Dormant("Timer");
        timer = &object.AddComponent<GameTimer>();
        Wake(object);
        // The handlers are added before any run, so the recorded list also holds the begin event
        // raised inside InitTimer itself. The time is cut to an int, which turns 30.0 into "Begin
        // 30".
        timer->OnTimerBegin.Add(
            [this](float time) { events.push_back("Begin " + std::to_string(int(time))); });
        timer->OnTimerEnd.Add([this] { events.push_back("End"); });
        timer->OnTimerCanceled.Add([this] { events.push_back("Canceled"); });
        timer->OnTick.Add([this](float) { ++ticks; });
        Frames(1);  // the first frame has no length
    }
    // A row of labels showing the timer.
    DoShowTextNumbersAlongTimer& MakeDisplay(size_t labelCount) {
        Engine::SceneObject& object = Dormant("Display");
        auto& display = object.AddComponent<DoShowTextNumbersAlongTimer>();
        display.gameTimer = timer;
        for (size_t i = 0; i < labelCount; ++i) {
            Engine::SceneObject& label = Dormant("Digit" + std::to_string(i), &object);
            display.codeLabels.emplace_back(&label.AddComponent<Engine::Text>());
        }
        // Waking comes last, so the display has its timer and labels set when it awakes.
        Wake(object);
        return display;
    }
    // Joins the labels into one string and writes an empty label as "_", so two cleared labels
    // read "__" and can't be mistaken for missing ones.
    static std::string Shown(const DoShowTextNumbersAlongTimer& display) {
        std::string text;
        for (const auto& label : display.codeLabels) {
            text += label->text.empty() ? "_" : label->text;
        }
        return text;
    }

    GameTimer* timer = nullptr;
    std::vector<std::string> events;
    int ticks = 0;
};

TEST_F(GameTimerTest, ThirtySecondRunCountsDownOnTwoLabelsAndClearsThemAtTheEnd) {
    auto& display = MakeDisplay(2);
    EXPECT_EQ(display.format, "00");
    std::vector<std::string> seen;  // the labels at every tick, in order
    // Added after the display was woken, so the display has already written its labels for a tick
    // when this handler reads them.
    timer->OnTick.Add([&](float) { seen.push_back(Shown(display)); });

    Engine::Task<> run = timer->InitTimer(30.0f, tokens.GetToken());
    Frames(119);
    ASSERT_EQ(seen.size(), 119u);
    EXPECT_EQ(seen.front(), "30");
    EXPECT_EQ(seen[2], "30");      // 0.75 s
    EXPECT_EQ(seen[3], "29");      // 1 s
    EXPECT_EQ(seen.back(), "01");  // 29.75 s
    Frames(1);
    EXPECT_EQ(seen.back(), "00");  // exactly 30 s
    // The tick at exactly 30 s shows "00" but doesn't finish the run. The next frame ends it
    // without another tick, hence 120 ticks in 121 frames.
    EXPECT_FALSE(run.IsCompleted());
    Frames(1);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Shown(display), "__");
    EXPECT_EQ(events, (std::vector<std::string>{"Begin 30", "End"}));
    EXPECT_EQ(ticks, 120);
}

// One row for the label test. With a positive total the labels count down, showing the whole part
// of the total minus the whole seconds elapsed: 30 and 29.5 give 30 - 29 = 1, shown as "01". With
// a zero or negative total they count up, so 7.9 on three labels gives "007". Digits that don't
// fit are dropped from the right: 100 on two labels is "10".
struct FormatCase {
    float totalTime;
    float time;
    size_t labels;
    const char* shown;
};

TEST_F(GameTimerTest, LabelsShowWholeSecondsZeroPaddedAndCutToTheirNumber) {
    const FormatCase cases[] = {
        {30.0f, 0.9f, 2, "30"}, {30.0f, 29.5f, 2, "01"}, {100.0f, 0.5f, 2, "10"}, {5.0f, 0.2f, 3, "005"},
        {0.0f, 7.9f, 3, "007"}, {0.0f, 123.4f, 2, "12"}, {-1.0f, 61.0f, 2, "61"}, {9.5f, 0.0f, 1, "9"},
    };
    for (const FormatCase& c : cases) {
        auto& display = MakeDisplay(c.labels);
        // The timer never runs here; these two direct calls stand in for its begin and tick, which
        // allows times that no frame would land on.
        display.InitTimer(c.totalTime);
        display.UpdateTimer(c.time);
        EXPECT_EQ(Shown(display), c.shown) << "total " << c.totalTime << ", time " << c.time;
        world.DestroyImmediate(display.gameObject());
    }
}

TEST_F(GameTimerTest, StopOrACancelledTokenEndsTheRunAndTheCallerResumes) {
    Engine::Task<> stopped = timer->InitTimer(10.0f, tokens.GetToken());
    Frames(4);
    timer->StopTimer();
    Frames(1);
    EXPECT_TRUE(stopped.IsCompletedSuccessfully());
    // StopTimer adds "Canceled" before "End", while a cancelled token, checked below, yields "End"
    // alone. Either way the task completes successfully, so an awaiting caller carries on without
    // an exception.
    EXPECT_EQ(events, (std::vector<std::string>{"Begin 10", "Canceled", "End"}));

    events.clear();
    Engine::CancellationTokenSource source;
    Engine::Task<> canceled = timer->InitTimer(0.0f, source.Token());
    Frames(40);  // no duration: it runs until cancelled
    EXPECT_FALSE(canceled.IsCompleted());
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(canceled.IsCompletedSuccessfully());
    EXPECT_EQ(events, (std::vector<std::string>{"Begin 0", "End"}));

    events.clear();
    ticks = 0;
    // The source is still cancelled from the run above, so this start is refused: the task is
    // complete at once and no event or tick follows.
    Engine::Task<> refused = timer->InitTimer(10.0f, source.Token());
    EXPECT_TRUE(refused.IsCompleted());
    Frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ticks, 0);
}

TEST_F(GameTimerTest, PauseFreezesTheTimeWhileTicksGoOnAndASecondStartResumes) {
    Engine::Task<> run = timer->InitTimer(3.0f, tokens.GetToken());
    Frames(2);
    timer->PauseTimer();
    const float frozen = timer->CurrentTime();
    const int before = ticks;
    Frames(8);
    EXPECT_FLOAT_EQ(timer->CurrentTime(), frozen);
    // Ticks continue during a pause, so a listener can't take a tick as proof that time has moved.
    EXPECT_EQ(ticks, before + 8);

    // A second start during the run only resumes it and ends at once; the run keeps its 3 s.
    Engine::Task<> second = timer->InitTimer(100.0f, tokens.GetToken());
    EXPECT_TRUE(second.IsCompleted());
    Frames(1);
    EXPECT_GT(timer->CurrentTime(), frozen);
    // Scaled time stops with the game.
    world.clock.timeScale = 0.0f;
    const float paused = timer->CurrentTime();
    Frames(4);
    EXPECT_FLOAT_EQ(timer->CurrentTime(), paused);
    world.clock.timeScale = 1.0f;
    // Two frames before the pause and one after resuming make 0.75 s. Nine more reach 3 s and a
    // tenth ends the run, so twelve leave a margin.
    Frames(12);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(events, (std::vector<std::string>{"Begin 3", "End"}));
}

TEST_F(GameTimerTest, TimerDestroyedMidRunIgnoresItsTokenLater) {
    Engine::CancellationTokenSource source;
    Engine::Task<> run = timer->InitTimer(10.0f, source.Token());
    Frames(2);
    world.DestroyImmediate(timer->gameObject());
    source.Cancel();  // would reach the destroyed timer through its cancel handler
    Frames(2);
    // Rules out only a successful end; whether the task is cancelled or still pending is left
    // open.
    EXPECT_FALSE(run.IsCompletedSuccessfully());
}

TEST_F(GameTimerTest, ReactionsSwitchObjectsAndResetAtBeginAndEnd) {
    Engine::SceneObject& root = Dormant("Challenge");
    Engine::SceneObject& barrier = Dormant("Barrier", &root);
    Engine::SceneObject& reward = Dormant("Reward", &root);
    reward.SetActive(false);
    auto& score = root.AddComponent<Score::GameScore>();
    auto& resetable = reward.AddComponent<Testing::FakeResetable>();
    auto& onBegin = root.AddComponent<SetObjectsActiveOnTimerBegins>();
    onBegin.gameTimer = timer;
    onBegin.objects = {&barrier};
    onBegin.setActive = false;
    auto& onEnd = root.AddComponent<SetObjectsActiveOnTimerEnds>();
    // setActive keeps its default here, and the checks below expect both objects to be switched
    // on.
    onEnd.gameTimer = timer;
    onEnd.objects = {&reward, &barrier};
    auto& resetScore = root.AddComponent<ResetGameScoreOnTimerEnds>();
    resetScore.gameTimer = timer;
    resetScore.gameScore = &score;
    auto& reset = root.AddComponent<ResetOnTimerEnds>();
    reset.gameTimer = timer;
    reset.resetable = &reward;
    Wake(root);
    std::vector<int> totals;
    score.OnUpdateScore.Add([&totals](int total) { totals.push_back(total); });

    Engine::Task<> run = timer->InitTimer(1.0f, tokens.GetToken());
    // The barrier is already off before any frame runs, because the begin event is raised within
    // the InitTimer call.
    EXPECT_FALSE(barrier.activeSelf());
    score.AddScore(2);
    // Four frames make the full second and the fifth ends the run.
    Frames(5);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(barrier.activeSelf());
    EXPECT_TRUE(reward.activeSelf());
    EXPECT_EQ(score.Score(), 0);
    // The reset is announced as an update too, so listeners see 2 and then 0.
    EXPECT_EQ(totals, (std::vector<int>{2, 0}));
    EXPECT_EQ(resetable.resets, 1);
}

TEST_F(GameTimerTest, ScoreObjectsShowTheScoreOnlyFromTheFirstUpdate) {
    Engine::SceneObject& root = Dormant("Lights");
    auto& score = root.AddComponent<Score::GameScore>();
    auto& shower = root.AddComponent<Score::ObjectsScoreShower>();
    shower.gameScore = &score;
    std::vector<Engine::SceneObject*> on;
    std::vector<Engine::SceneObject*> off;
    for (int i = 0; i < 5; ++i) {
        on.push_back(&Dormant("On" + std::to_string(i), &root));
        shower.objectsToShowScore.emplace_back(on.back());
        off.push_back(&Dormant("Off" + std::to_string(i), &root));
        shower.objectsToHideScore.emplace_back(off.back());
    }
    Wake(root);
    const auto pattern = [](const std::vector<Engine::SceneObject*>& objects) {
        std::string text;
        for (const Engine::SceneObject* o : objects) {
            text += o->activeSelf() ? '1' : '0';
        }
        return text;
    };
    EXPECT_EQ(pattern(on), "11111");
    EXPECT_EQ(pattern(off), "11111");

    score.AddScore(3);
    // A score of 3 turns on the first three objects of one list and turns off the first three of
    // the other.
    EXPECT_EQ(pattern(on), "11100");
    EXPECT_EQ(pattern(off), "00011");
    score.ResetScore();
    EXPECT_EQ(pattern(on), "00000");
    EXPECT_EQ(pattern(off), "11111");

    // Removes only the shower and keeps the score. Had its handler stayed subscribed, a score of 5
    // would turn the pattern into "11111".
    world.DestroyImmediate(shower);
    score.AddScore(5);
    EXPECT_EQ(pattern(on), "00000");
}

}  // namespace
}  // namespace Zundrel::Game::Timer
