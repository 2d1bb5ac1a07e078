/*
 * Checks in which order a plain interactable asks its conditions, raises its events, switches
 * itself off and runs the reactions on its object. MakeDoor builds the door and subscribes to both
 * events; tests that need reactions add them afterwards. Events, condition feedback and reactions
 * write to one shared list, so a single comparison shows their order. The returned task tells the
 * rest: true when the interaction was let through, false when it was refused, and a fault or
 * cancellation when a reaction ended that way.
 */
#include "game/interaction/interactables/Interactable.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/async/OperationCanceledException.h"
#include "engine/physics/Collider.h"
#include "game/interaction/selection/Selectable.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

class InteractableTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // A door object with its interactable (and a selectable when asked), set up before it wakes.
    Interactable& MakeDoor(const std::function<void(Interactable&)>& setup = {}, bool selectable = false) {
        // Setup runs while the object is dormant, so the fields it changes are in place when the
        // door wakes. Reactions may still be added after this function returns; the tests below
        // rely on them being run.
        Engine::SceneObject& door = world.CreateDormant("Door", nullptr, scene);
        auto& interactable = door.AddComponent<Interactable>();
        if (selectable) {
            door.AddComponent<Engine::BoxCollider>();
            door.AddComponent<Selectable>().Inject(&tokens);
        }
        if (setup) {
            setup(interactable);
        }
        world.Awaken(door);
        // These listeners are added before any a test adds to the returned door, so their lines
        // come first for the same event.
        interactable.OnInteractionBegin().Add([this] { lines.push_back("begin"); });
        interactable.OnInteract().Add([this] { lines.push_back("interact"); });
        return interactable;
    }
};

TEST_F(InteractableTest, ConditionsAreAskedInOrderUpToTheFirstUnmetOneWhoseFeedbackAloneIsAwaited) {
    struct Case {
        const char* name;
        // One answer per condition, in list order; the size also decides how many conditions the
        // case creates.
        std::vector<bool> met;
        bool result;
        Lines lines;
        // How often each condition must have been asked by the single Interact call.
        std::vector<int> asked;
    };
    // In "second unmet" c0 is asked and met, c1 is asked and refuses, and c2 is not asked at all,
    // giving {1, 1, 0}. Only c1 shows feedback, although c2 is unmet too.
    const Case cases[] = {
        {"none", {}, true, {"begin", "interact"}, {}},
        {"all met", {true, true}, true, {"begin", "interact"}, {1, 1}},
        {"first unmet", {false, false}, false, {"c0 feedback", "c0 feedback end"}, {1, 0}},
        {"second unmet", {true, false, false}, false, {"c1 feedback", "c1 feedback end"}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        std::vector<Testing::FakeCondition*> conditions;
        for (size_t i = 0; i < c.met.size(); ++i) {
            const std::string label = "c" + std::to_string(i);
            conditions.push_back(&Condition(label.c_str(), c.met[i]));
            // A feedback that takes time makes the waiting visible: without it a refusal would
            // already be complete when Interact returns.
            conditions.back()->feedbackSeconds = 0.5;
        }
        Interactable& door = MakeDoor([&](Interactable& i) {
            for (auto* condition : conditions) {
                // The list holds scene objects, not conditions; the interactable looks up the
                // condition on each object.
                i.conditionsToInteractObjects.emplace_back(&condition->gameObject());
            }
        });
        Engine::Task<bool> interaction = door.Interact({});
        if (!c.result) {
            EXPECT_FALSE(interaction.IsCompleted()) << "the refusal waits for its feedback";
            Seconds(0.5);
        }
        ASSERT_TRUE(interaction.IsCompletedSuccessfully());
        EXPECT_EQ(interaction.Result(), c.result);
        EXPECT_EQ(lines, c.lines);
        // The counts are compared before MetConditions is called below, since that call may ask
        // the conditions again.
        for (size_t i = 0; i < conditions.size(); ++i) {
            EXPECT_EQ(conditions[i]->asked, c.asked[i]) << "condition " << i;
        }
        EXPECT_EQ(door.MetConditions(), c.result);
    }
}

TEST_F(InteractableTest, ADisabledInteractableRefusesWithoutEventsFeedbackOrReactions) {
    // An unmet condition would note its feedback if it were asked, so the empty list and the zero
    // count show that the disabled state is checked first.
    Testing::FakeCondition& condition = Condition("locked", false);
    Interactable& door = MakeDoor([&](Interactable& i) {
        i.enabledItem = false;
        i.conditionsToInteractObjects.emplace_back(&condition.gameObject());
    });
    Testing::ScriptedReaction& reaction = Reaction(door.gameObject(), "open");
    Engine::Task<bool> interaction = door.Interact({});
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_FALSE(interaction.Result());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(condition.asked, 0);
    EXPECT_EQ(reaction.runs, 0);
}

TEST_F(InteractableTest, TheReactionsOfTheOwnObjectStartTogetherWithTheCallersTokenAndAreAllAwaited) {
    Interactable& door = MakeDoor();
    Testing::ScriptedReaction& slow = Reaction(door.gameObject(), "slow", 1.0);
    Testing::ScriptedReaction& quick = Reaction(door.gameObject(), "quick", 0.5);
    // This reaction sits on a child object and has no wait; if it were picked up, its lines would
    // appear at once in the comparison below.
    Testing::ScriptedReaction& child = Reaction(Object("Handle", &door.gameObject()), "child");
    Engine::CancellationTokenSource caller;

    Engine::Task<bool> interaction = door.Interact(caller.Token());
    // Each reaction runs up to its first wait inside the call, so both starts are noted before any
    // frame, in the order the reactions were added.
    EXPECT_EQ(lines, (Lines{"begin", "interact", "slow start", "quick start"}));
    EXPECT_TRUE(door.RespondingToInteraction());
    // 0.6 s is past the quick reaction's 0.5 s but short of the slow one's 1.0 s; the next 0.5 s
    // brings the total to 1.1 s.
    Seconds(0.6);
    EXPECT_FALSE(interaction.IsCompleted()) << "waits for the slowest reaction";
    Seconds(0.5);
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_EQ(lines, (Lines{"begin", "interact", "slow start", "quick start", "quick end", "slow end"}));
    EXPECT_EQ(slow.lastToken, caller.Token());
    EXPECT_EQ(quick.lastToken, caller.Token());
    EXPECT_EQ(child.runs, 0) << "reactions on children are not the interactable's";
    EXPECT_FALSE(door.RespondingToInteraction());
}

TEST_F(InteractableTest, ASecondInteractDuringAResponseBeginsAgainButDoesNotRunTheReactionsTwice) {
    Interactable& door = MakeDoor();
    Testing::ScriptedReaction& reaction = Reaction(door.gameObject(), "open", 1.0);
    Engine::Task<bool> first = door.Interact({});
    Seconds(0.3);
    Engine::Task<bool> second = door.Interact({});
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << "the second one does not wait for the first response";
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    // The second call adds its begin, but no second interact event, because the first response is
    // still running.
    EXPECT_EQ(lines, (Lines{"begin", "interact", "open start", "begin"}));
    EXPECT_EQ(reaction.runs, 1);
    // The total of 1.3 s passes the reaction's 1.0 s wait, so the first task can end on its own.
    Seconds(1.0);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
}

TEST_F(InteractableTest, TheDisableFlagsSwitchOffWhatTheySayAndEitherUnselectsTheObject) {
    struct Case {
        const char* name;
        bool disableOnInteract;
        bool disableColliderOnInteract;
        bool enabledAfter;
        bool colliderAfter;
        bool selectedAfter;
        // The result of a second Interact on the same door, which shows whether the flag also
        // blocks later interactions.
        bool secondResult;
    };
    // Only disableOnInteract makes the second call refuse. With the collider flag alone the object
    // is unselected and its collider is off, yet a direct Interact still gives true.
    const Case cases[] = {
        {"neither", false, false, true, true, true, true},
        {"interactable", true, false, false, true, false, false},
        {"collider", false, true, true, false, false, true},
        {"both", true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interactable& door = MakeDoor(
            [&](Interactable& i) {
                i.disableOnInteract = c.disableOnInteract;
                i.disableColliderOnInteract = c.disableColliderOnInteract;
            },
            true);
        auto* selectable = door.GetComponent<Selectable>();
        selectable->Select();
        // Result can be read at once because the door has no reactions to wait for.
        ASSERT_TRUE(door.Interact({}).Result());
        EXPECT_EQ(door.Enabled(), c.enabledAfter);
        EXPECT_EQ(door.GetComponent<Engine::Collider>()->enabled(), c.colliderAfter);
        EXPECT_EQ(selectable->Selected(), c.selectedAfter);
        EXPECT_EQ(door.Interact({}).Result(), c.secondResult);
        // Removes this case's door, so the next case starts without it in the world.
        world.DestroyImmediate(door.gameObject());
    }
}

TEST_F(InteractableTest, TheDisablingStepComesBeforeTheInteractEventAndTheReactions) {
    Interactable& door = MakeDoor([](Interactable& i) { i.disableOnInteract = true; });
    // The lambda reads the door's state at the moment the event is raised; "disabled first"
    // therefore proves that the disabling had already happened.
    door.OnInteract().Add(
        [&] { lines.push_back(door.Enabled() ? "interact while enabled" : "disabled first"); });
    door.Interact({}).Forget();
    EXPECT_EQ(lines, (Lines{"begin", "interact", "disabled first"}));
}

TEST_F(InteractableTest, InteractWithoutConditionRespondsEvenWhenDisabledAndRaisesNoBegin) {
    Testing::FakeCondition& condition = Condition("locked", false);
    Interactable& door = MakeDoor([&](Interactable& i) {
        i.enabledItem = false;
        i.conditionsToInteractObjects.emplace_back(&condition.gameObject());
    });
    Testing::ScriptedReaction& reaction = Reaction(door.gameObject(), "open");
    Engine::Task<bool> interaction = door.InteractWithoutCondition({});
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_EQ(lines, (Lines{"interact", "open start", "open end"}));
    // The unmet condition is not even asked, so neither the disabled state nor the conditions can
    // hold this call back.
    EXPECT_EQ(condition.asked, 0);
    EXPECT_EQ(reaction.runs, 1);
}

// A reaction that fails or is cancelled must not leave the interactable refusing every later response.
TEST_F(InteractableTest, AFailedOrCancelledReactionReachesTheCallerAndLeavesTheInteractableUsable) {
    // The failing case runs first, then the cancelled one, each with its own door and reaction.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "failed");
        lines.clear();
        Interactable& door = MakeDoor();
        Testing::ScriptedReaction& reaction = Reaction(door.gameObject(), "open", 1.0);
        // The failing reaction waits its full 1.0 s before it throws. In the other case the token
        // is cancelled after 0.2 s, in the middle of that wait.
        reaction.fails = !cancel;
        Engine::CancellationTokenSource caller;
        Engine::Task<bool> interaction = door.Interact(caller.Token());
        if (cancel) {
            Seconds(0.2);
            caller.Cancel();
        }
        Seconds(1.0);
        ASSERT_TRUE(interaction.IsCompleted());
        if (cancel) {
            // A cancelled wait throws OperationCanceledException, which ends the task as
            // cancelled; another exception ends it as faulted. Reading the result throws in both
            // cases.
            EXPECT_TRUE(interaction.IsCanceled());
            EXPECT_THROW(interaction.Result(), Engine::OperationCanceledException);
        } else {
            EXPECT_TRUE(interaction.IsFaulted());
            EXPECT_THROW(interaction.Result(), std::runtime_error);
        }
        // The responding state must be cleared on these exits too; if it stayed set, the next call
        // would give true without running the reactions.
        EXPECT_FALSE(door.RespondingToInteraction());

        reaction.fails = false;
        Engine::Task<bool> again = door.Interact({});
        Seconds(1.0);
        ASSERT_TRUE(again.IsCompletedSuccessfully());
        // The same component counts both runs: the one that broke off and the one that now
        // succeeds.
        EXPECT_EQ(reaction.runs, 2) << "the next interaction runs the reactions again";
        world.DestroyImmediate(door.gameObject());
    }
}

TEST_F(InteractableTest, TheConditionListSkipsObjectsWithoutOneAndConditionsThatWereDestroyed) {
    Testing::FakeCondition& first = Condition("first", true);
    Engine::SceneObject& plain = Object("Plain");
    Testing::FakeCondition& gone = Condition("gone", false);
    Interactable& door = MakeDoor([&](Interactable& i) {
        // Four entries give two conditions: the object without a condition and the null are passed
        // over, and the others keep their order.
        i.conditionsToInteractObjects = {&first.gameObject(), &plain, nullptr, &gone.gameObject()};
    });
    EXPECT_EQ(door.ConditionsToInteract(), (std::vector<IConditionToInteract*>{&first, &gone}));
    EXPECT_FALSE(door.MetConditions());
    world.DestroyImmediate(gone.gameObject());
    // Destroying the object is enough for its condition to drop out; the list is not set again.
    // With the unmet one gone, the next Interact is let through.
    EXPECT_EQ(door.ConditionsToInteract(), (std::vector<IConditionToInteract*>{&first}));
    EXPECT_TRUE(door.Interact({}).Result());

    Testing::FakeCondition& replacement = Condition("replacement", false);
    // Takes the conditions themselves, unlike the field above, which takes their objects.
    door.SetNewConditions({&replacement});
    EXPECT_FALSE(door.Interact({}).Result());
    // The replacement has no feedback time, so its feedback runs to its end before Interact
    // returns.
    EXPECT_EQ(lines.back(), "replacement feedback end");
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
