/*
 * Checks how reactions behave apart from the interactable's own logic: a sequence that runs its
 * entries one by one and remembers which are done, and reactions that follow the begin and
 * hold-cancel events. The sequence tests call DoOnInteract directly and step time past the 1 s
 * wait of each entry. The begin and hold-cancel tests run the world's starts before the first
 * interaction, then fire events and count the lines that arrive in the shared list.
 */
#include <gtest/gtest.h>

#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/InteractableHoldTime.h"
#include "game/interaction/reactions/OnCancelHoldInteractionConsequence.h"
#include "game/interaction/reactions/OnInteractSequence.h"
#include "game/interaction/reactions/OnInteractionBegin.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

class NotingBegin final : public OnInteractionBegin {
public:
    // Must be set before the event fires, because it is used without a null check.
    Lines* lines = nullptr;

protected:
    void DoOnInteractionBegin() override { lines->push_back("begin reaction"); }
};

class NotingHoldCancel final : public OnCancelHoldInteractionConsequence {
public:
    Lines* lines = nullptr;

protected:
    void DoOnCancelHoldInteraction() override { lines->push_back("cancel reaction"); }
};

class ReactionFrameworkTest : public ::testing::Test, protected Testing::InteractionWorld {};

// A sequence of three entries on reactions kept on their own objects, so only the sequence runs them.
class OnInteractSequenceTest : public ReactionFrameworkTest {
protected:
    OnInteractSequenceTest() {
        sequence = &Object("Sequence").AddComponent<OnInteractSequence>();
        for (const char* label : {"A", "B", "C"}) {
            entries.push_back(&Reaction(Object(label), label, 1.0));
            // The false leaves the entry unrepeatable, so it runs once unless a test changes that.
            // Three entries of 1 s each take about 3 s in all.
            sequence->onInteractConsequences.push_back({entries.back(), false});
        }
    }
    // Runs the sequence to its end and gives what ran.
    Lines Run() {
        // The 4 s leave room for all three entries. The sequence keeps its done marks between
        // calls, so what this gives depends on earlier runs in the same test. A faulted run counts
        // as completed here too.
        lines.clear();
        Engine::Task<> run = sequence->DoOnInteract({});
        Seconds(4.0);
        EXPECT_TRUE(run.IsCompleted());
        Lines started;
        for (const std::string& line : lines) {
            if (line.ends_with(" start")) {
                // Cuts the six characters of " start", so "A start" becomes "A".
                started.push_back(line.substr(0, line.size() - 6));
            }
        }
        return started;
    }

    OnInteractSequence* sequence = nullptr;
    std::vector<Testing::ScriptedReaction*> entries;
};

TEST_F(OnInteractSequenceTest, EntriesRunOneAfterAnotherAndOnlyRepeatableOnesRunAgain) {
    sequence->onInteractConsequences[1].repeatConsequenceEachTime = true;
    lines.clear();
    Engine::Task<> run = sequence->DoOnInteract({});
    // At 1.5 s A has ended and B is halfway through its wait; another 2 s takes the run past the 3
    // s it needs.
    Seconds(1.5);
    EXPECT_EQ(lines, (Lines{"A start", "A end", "B start"})) << "each entry is awaited before the next";
    Seconds(2.0);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(Run(), (Lines{"B"}));
    EXPECT_EQ(Run(), (Lines{"B"}));

    sequence->onInteractConsequences[1].repeatConsequenceEachTime = false;
    Run();
    // No frame is stepped before the check: with nothing left to run the task is complete when the
    // call returns.
    Engine::Task<> idle = sequence->DoOnInteract({});
    EXPECT_TRUE(idle.IsCompletedSuccessfully()) << "all done and none repeatable: nothing to run";
}

TEST_F(OnInteractSequenceTest, CancellingStopsAfterTheRunningEntryAndTheNextRunGoesOnFromThere) {
    Engine::Task<> run = sequence->DoOnInteract({});
    Seconds(0.5);
    // A is in the middle of its wait here. The cancel does not cut it short: A ends, is marked
    // done, and B is not started. The run itself counts as successful, not as cancelled.
    sequence->CancelSequence();
    Seconds(3.0);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(lines, (Lines{"A start", "A end"}));
    EXPECT_TRUE(sequence->onInteractConsequences[0].Done());

    EXPECT_EQ(Run(), (Lines{"B", "C"}));
    sequence->CancelSequence();
    EXPECT_EQ(Run(), (Lines{})) << "a cancel between runs is forgotten when the next run starts";
}

TEST_F(OnInteractSequenceTest, AFailingEntryEndsTheRunWithItsFaultAndIsRetriedNextTime) {
    // A ends after 1 s and B throws after 2 s, so C is not reached. B gets no done mark, which is
    // why the next run begins with B and not with A.
    entries[1]->fails = true;
    Engine::Task<> run = sequence->DoOnInteract({});
    Seconds(3.0);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.Result(), std::runtime_error);
    EXPECT_FALSE(sequence->onInteractConsequences[1].Done());
    EXPECT_EQ(entries[2]->runs, 0);

    entries[1]->fails = false;
    EXPECT_EQ(Run(), (Lines{"B", "C"}));
}

TEST_F(OnInteractSequenceTest, AnEntryWithoutAReactionFaultsTheRunNamingTheEntry) {
    // The fault comes only when the run reaches this entry, after A's 1 s; the index in the
    // message counts from zero.
    sequence->onInteractConsequences[1].interactionConsequence = nullptr;
    Engine::Task<> run = sequence->DoOnInteract({});
    Seconds(2.0);
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.Result();
        ADD_FAILURE() << "the run should have faulted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "OnInteractSequence on 'Sequence': onInteractConsequences[1].interactionConsequence is not set");
    }
}

TEST_F(ReactionFrameworkTest, ADisabledReactionStillRunsWhenItsOwnerFires) {
    Engine::SceneObject& door = Object("Door");
    auto& interactable = door.AddComponent<Interactable>();
    Testing::ScriptedReaction& reaction = Reaction(door, "open");
    // The reaction's own enabled flag is not consulted; the interactable runs it all the same.
    reaction.SetEnabled(false);
    EXPECT_TRUE(interactable.Interact({}).Result());
    EXPECT_EQ(reaction.runs, 1);
}

TEST_F(ReactionFrameworkTest, AnInteractionBeginReactionHearsOnlyInteractionsThatPassedTheirConditions) {
    Engine::SceneObject& door = Object("Door");
    auto& interactable = door.AddComponent<Interactable>();
    auto& begin = door.AddComponent<NotingBegin>();
    begin.lines = &lines;
    // This one has no interactable on its object. It writes to the same list, so a line from it
    // would spoil the comparison.
    Object("Loose").AddComponent<NotingBegin>().lines = &lines;
    world.RunStarts();

    // Only the first of the three calls raises a begin: the second skips the conditions and with
    // them the begin, and the third is refused because the interactable is disabled.
    interactable.Interact({}).Forget();
    interactable.InteractWithoutCondition({}).Forget();
    interactable.SetEnabled(false);
    interactable.Interact({}).Forget();
    EXPECT_EQ(lines, (Lines{"begin reaction"}));

    world.DestroyImmediate(begin);
    // Enabled again so that a begin is really raised; otherwise the unchanged list would prove
    // nothing about the unsubscribing.
    interactable.SetEnabled(true);
    interactable.Interact({}).Forget();
    EXPECT_EQ(lines, (Lines{"begin reaction"})) << "a destroyed reaction has unsubscribed";
}

TEST_F(ReactionFrameworkTest, AHoldCancelReactionRunsOncePerArmingBeginAtTheNextStop) {
    Engine::SceneObject& lever = Object("Lever");
    // The lever has no selectable, so its holds are stopped by calling StopInteraction directly.
    auto& hold = lever.AddComponent<InteractableHoldTime>();
    hold.Inject(&canvas, &audio);
    auto& cancel = lever.AddComponent<NotingHoldCancel>();
    cancel.lines = &lines;
    Object("Loose").AddComponent<NotingHoldCancel>().lines = &lines;
    world.RunStarts();

    hold.StopInteraction();
    EXPECT_TRUE(lines.empty()) << "not armed yet";
    hold.Interact({}).Forget();
    // The second call finds the hold already running but still raises a begin, so the reaction is
    // armed twice and the next stop runs it twice.
    hold.Interact({}).Forget();
    hold.StopInteraction();
    EXPECT_EQ(lines, (Lines{"cancel reaction", "cancel reaction"}));
    hold.StopInteraction();
    EXPECT_EQ(lines.size(), 2u) << "each arming runs once";

    // Shortened so that 1.1 s completes the hold; the stop that follows still finds the reaction
    // armed by the begin and adds the third line.
    hold.holdingTime = 1.0f;
    hold.Interact({}).Forget();
    Seconds(1.1);
    hold.StopInteraction();
    EXPECT_EQ(lines.size(), 3u) << "a stop after a completed hold runs the armed reaction";

    // Arms the reaction once more before it is destroyed, so a subscription left behind would show
    // up at the next stop.
    hold.Interact({}).Forget();
    world.DestroyImmediate(cancel);
    hold.StopInteraction();
    EXPECT_EQ(lines.size(), 3u) << "a destroyed reaction has unsubscribed";
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
