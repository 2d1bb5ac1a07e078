/*
 * Tests a whole tutorial run: how it narrows the level, plays its steps one after another, and
 * puts everything back however it ends. The fixture builds a level whose starting state is the
 * opposite of the narrowed one, so both changes can be seen. Tests start the run with
 * PlayGameSequence, finish the scripted steps with Press, and end it through an event, a kill, a
 * quit, a fault or a cancelled token. The shared journal shows which steps began, and the messages
 * and sounds show whether the ending was played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFakes.h"
#include "engine/physics/Collider.h"
#include "game/tutorial/Tutorial.h"

namespace Zundrel::Game::Tutorial::Testing {
namespace {

// A level with two steps, a door to switch off, a chair whose collider goes off, a sign to switch on and
// an event failed when the tutorial begins.
class TutorialTest : public ::testing::Test, protected TutorialWorld {
protected:
    // Steps, level objects and the achieved event are prepared before the tutorial is made,
    // because its lists refer to them. The tutorial is injected and filled but not played, so a
    // test can still change a field first.
    TutorialTest() {
        localization.table = {{"start", "Welcome"}, {"end", "Well done"}};
        messages = &Object("Messages").AddComponent<FakeMessageView>();
        canvas.views.push_back(messages);
        for (const char* name : {"Walk", "Look"}) {
            ScriptedStep& step = Object(name).AddComponent<ScriptedStep>();
            step.journal = &journal;
            step.player = player;
            step.Start();
            steps.push_back(&step);
        }
        door = &Object("Door").AddComponent<FakeInteractable>();
        Engine::SceneObject& chair = Object("Chair");
        chairCollider = &chair.AddComponent<Engine::BoxCollider>();
        // The tutorial is given the chair object, not the collider; the collider is found through
        // this selectable's list.
        chair.AddComponent<FakeSelectable>().colliders = {chairCollider};
        sign = &Object("Sign");
        sign->SetActive(false);
        // Achieved in advance, so that failing it at the beginning of a run is a visible change.
        checkables.GetCheckableEvent("SeenTheSign")->Achieve();

        tutorial = &Object("Tutorial").AddComponent<Tutorial>();
        tutorial->Inject(&checkables, &canvas, &localization, &audio, &restarter, player, &manager);
        tutorial->miniTutorials = {steps[0], steps[1]};
        tutorial->interactablesToDisable = {&door->gameObject()};
        tutorial->selectablesToDisable = {&chair};
        tutorial->objectsToActive = {sign};
        tutorial->eventsToFailOnBeginTutorial = {"SeenTheSign"};
        tutorial->startTutorialMessage = "start";
        tutorial->endTutorialMessage = "end";
        tutorial->eventToEndTutorial = "TutorialDone";
        tutorial->endTutorialSound = "Fanfare";
    }

    // Not the opposite of Restored: each needs all three objects in its own state, so a
    // half-restored level, say door enabled but sign still on, makes both false.
    bool Narrowed() const { return !door->enabled && !chairCollider->enabled() && sign->activeSelf(); }
    bool Restored() const { return door->enabled && chairCollider->enabled() && !sign->activeSelf(); }
    void AchieveEnd() { checkables.GetCheckableEvent("TutorialDone")->Achieve(); }

    std::vector<std::string> journal;
    std::vector<ScriptedStep*> steps;
    FakeMessageView* messages = nullptr;
    FakeInteractable* door = nullptr;
    Engine::BoxCollider* chairCollider = nullptr;
    Engine::SceneObject* sign = nullptr;
    Tutorial* tutorial = nullptr;
};

// Completion needs two things here: both steps done and the end event achieved. After the second
// Press the run is still pending, and AchieveEnd then brings the result, the closing message and
// the sound.
TEST_F(TutorialTest, NarrowsTheLevelPlaysTheStepsInOrderAndCompletesOnItsEndEvent) {
    Engine::Task<bool> run = tutorial->PlayGameSequence({});
    EXPECT_EQ(manager.Count("HideMovementControlsView"), 1);
    EXPECT_TRUE(Narrowed());
    EXPECT_FALSE(checkables.GetCheckableEvent("SeenTheSign")->Achieved());
    EXPECT_EQ(journal, (std::vector<std::string>{"play Walk"}));
    // Look begins inside this call, when Walk completes; that is why the next step can be pressed
    // right away without a frame in between.
    steps[0]->Press();
    steps[1]->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"play Walk", "play Look"}));
    EXPECT_FALSE(run.IsCompleted()) << "the steps alone do not complete it";
    AchieveEnd();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(Restored());
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"Welcome", "Well done"}));
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Fanfare"}));
}

// How a run is left while its first step plays, and what it returns.
enum class How { EndEvent, GameEnds, Killed, Quit };
struct Ending {
    const char* label;
    How how;
    // Also decides what the ending leaves behind: true means two messages and one sound, false
    // means the opening message alone and no sound.
    bool result;
    std::vector<std::string> played;  // steps that began
};

// TutorialTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TutorialEndingTest : public TutorialTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TutorialEndingTest, RestoresTheLevelWhateverEndsTheRun) {
    const Ending& e = GetParam();
    Engine::Task<bool> run = tutorial->PlayGameSequence({});
    switch (e.how) {
        case How::EndEvent:
            AchieveEnd();
            break;
        case How::GameEnds:
            restarter.onEndGame.Invoke();
            break;
        case How::Killed:
            // Cleared before the event is raised, so a handler that asks whether the player is
            // alive gets the answer for a dead one.
            player->alive = false;
            player->onKilledByEnemy.Invoke();
            break;
        case How::Quit:
            tutorial->QuitTutorial();
            break;
    }
    // A kill or a quit has completed the run by now, so this block is skipped and the journal
    // holds just "play Walk". With the end event or the end of the game, the first step is still
    // waiting and both have to be pressed.
    if (!run.IsCompleted()) {
        // An early completion still lets the steps play.
        steps[0]->Press();
        EXPECT_FALSE(run.IsCompleted());
        steps[1]->Press();
    }
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(run.Result(), e.result);
    EXPECT_EQ(journal, e.played);
    EXPECT_TRUE(Restored());
    EXPECT_EQ(messages->messages.size(), e.result ? 2u : 1u);
    EXPECT_EQ(audio.Played().size(), e.result ? 1u : 0u);

    // The run's handlers are gone: a later end or kill changes nothing.
    AchieveEnd();
    player->onKilledByEnemy.Invoke();
    tutorial->QuitTutorial();
    EXPECT_TRUE(Restored());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TutorialEndingTest,
    ::testing::Values(Ending{"end_event_early", How::EndEvent, true, {"play Walk", "play Look"}},
                      Ending{"game_ends", How::GameEnds, true, {"play Walk", "play Look"}},
                      Ending{"killed_during_a_step", How::Killed, false, {"play Walk"}},
                      Ending{"quit_to_the_menu", How::Quit, false, {"play Walk"}}),
    [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.label); });

// Covers two ways out that give no result. First the second step throws as soon as the first is
// pressed, which leaves the task faulted; then a fresh run on the same tutorial is cancelled. The
// level has to be restored after both.
TEST_F(TutorialTest, AFaultyOrCancelledRunStillRestoresTheLevelAndLeavesItsHandlers) {
    steps[1]->faults = true;
    Engine::Task<bool> faulted = tutorial->PlayGameSequence({});
    steps[0]->Press();
    ASSERT_TRUE(faulted.IsCompleted());
    // A faulted task also counts as completed, so this check is what tells the fault from a normal
    // end.
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_TRUE(Restored());
    AchieveEnd();
    player->onKilledByEnemy.Invoke();
    EXPECT_TRUE(Restored());

    steps[1]->faults = false;
    // AchieveEnd above left the end event achieved. It is failed again so that the next run still
    // has something to wait for once its steps are done.
    checkables.GetCheckableEvent("TutorialDone")->Fail();
    Engine::CancellationTokenSource source;
    Engine::Task<bool> cancelled = tutorial->PlayGameSequence(source.Token());
    EXPECT_TRUE(Narrowed());
    steps[0]->Press();
    steps[1]->Press();
    // Both steps are finished at this point, so the cancellation hits the wait for the end event.
    // A frame is stepped before the result is read, to let the cancellation take effect.
    source.Cancel();
    Frames(1);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(Restored());
}

// The refusal comes back as a faulted task, not as an exception from the call. The checks compare
// with the fixture's starting state: door enabled, sign off, event still achieved, no manager call
// and no message.
TEST_F(TutorialTest, AnEmptyStepListIsRefusedBeforeAnythingChanges) {
    tutorial->miniTutorials.clear();
    Engine::Task<bool> run = tutorial->PlayGameSequence({});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_TRUE(door->enabled);
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_TRUE(checkables.GetCheckableEvent("SeenTheSign")->Achieved());
    EXPECT_TRUE(manager.calls.empty());
    EXPECT_TRUE(messages->messages.empty());
}

// Goes through all four pairs of wanted and current stance. A change is expected just where they
// differ: {true, false} gives one stand-up, {false, true} one bend-down, and the equal pairs give
// neither.
TEST_F(TutorialTest, PutsThePlayerInTheStanceItBeginsWith) {
    struct Case {
        bool beginStandUp;
        bool standing;
        int standUps;
        int bendDowns;
    };
    for (const Case c : {Case{true, true, 0, 0}, Case{true, false, 1, 0}, Case{false, true, 0, 1},
                         Case{false, false, 0, 0}}) {
        player->standing = c.standing;
        // The player is shared by all rounds, so the counters are zeroed to keep an earlier round
        // out of the next one's numbers.
        player->standUps = 0;
        player->bendDowns = 0;
        tutorial->playerBeginStandUp = c.beginStandUp;
        Engine::Task<bool> run = tutorial->PlayGameSequence({});
        EXPECT_EQ(player->standUps, c.standUps) << c.beginStandUp << c.standing;
        EXPECT_EQ(player->bendDowns, c.bendDowns) << c.beginStandUp << c.standing;
        // Ends the run while its first step is still waiting, so that the next round starts on a
        // tutorial that isn't playing.
        tutorial->QuitTutorial();
        ASSERT_TRUE(run.IsCompleted());
    }
}

}  // namespace
}  // namespace Zundrel::Game::Tutorial::Testing
