/*
 * Checks how a panel chooses among candidate interactables, runs them in turn and then passes to a
 * follow-up, or to a fallback when none was usable. Each candidate has a scripted reaction that
 * writes a start and an end line into the shared list, and the panel adds its begin event there,
 * so the list shows both choice and order. Checkable events held by the fixture open or close
 * candidates by name. Further tests cover a manager that picks one interactable and answers each
 * use with a response, and a button that changes a material.
 */
#include "game/interaction/interactables/multiple/InteractableMultiple.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/Random.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/interactables/multiple/InteractResponseManager.h"
#include "game/interaction/interactables/multiple/InteractableChangeMaterial.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// Counts the calls and does not pass them to the base class, so the reaction runs on to its end
// and a test can watch the moment when nothing is awaited any more.
class StoppableInteractable final : public Interactable {
public:
    int stops = 0;
    void StopInteraction() override { ++stops; }
};

// A panel whose candidates are plain interactables with one scripted reaction each.
class InteractableMultipleTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // The reaction is named after the object, so "first" writes "first start" and "first end".
    // With zero seconds both come within the Interact call; with more, the end line appears only
    // once that time has been played.
    Interactable& Candidate(const char* name, double seconds = 0.0) {
        Engine::SceneObject& object = Object(name);
        auto& interactable = object.AddComponent<Interactable>();
        Reaction(object, name, seconds);
        return interactable;
    }
    InteractableMultiple& Panel() {
        // Created dormant so that the event provider and the collider are in place before the
        // panel wakes.
        Engine::SceneObject& object = world.CreateDormant("Panel", nullptr, scene);
        auto& panel = object.AddComponent<InteractableMultiple>();
        panel.checkableEventsProvider = &events;
        object.AddComponent<Engine::BoxCollider>();
        world.Awaken(object);
        panel.OnInteractionBegin().Add([this] { lines.push_back("panel begin"); });
        return panel;
    }
    void Achieve(const std::string& name) { events.GetCheckableEvent(name)->Achieve(); }

    // Shared by all panels of a test. An achieved event stays achieved over loop passes until it
    // is failed or reset.
    CheckableEvents::CheckableEventsProvider events;
};

TEST_F(InteractableMultipleTest, UsableCandidatesRunOneAfterTheOtherThenTheBeginEventThenTheFollowUp) {
    Interactable& first = Candidate("first", 0.5);
    Interactable& second = Candidate("second");
    Interactable& followUp = Candidate("follow-up");
    InteractableMultiple& panel = Panel();
    // Each entry holds the object, the needAchieved flag and the event name. Both wait on the same
    // event, so one Achieve makes both usable.
    panel.interactableConditions = {{&first.gameObject(), true, "Power"},
                                    {&second.gameObject(), true, "Power"}};
    // With an empty event name and the flag true the follow-up passes without any event.
    panel.interactableEventAfterInteraction = {&followUp.gameObject(), true, ""};
    Achieve("Power");

    Engine::Task<bool> interaction = panel.Interact({});
    EXPECT_EQ(lines, (Lines{"first start"})) << "the second waits for the first";
    Seconds(0.5);
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result()) << "the follow-up's result";
    // The begin event comes after the last candidate has ended, not when the panel is first used,
    // and before the follow-up starts.
    EXPECT_EQ(lines, (Lines{"first start", "first end", "second start", "second end", "panel begin",
                            "follow-up start", "follow-up end"}));
}

TEST_F(InteractableMultipleTest, ACandidateIsUsableOnlyWhenActiveEnabledMetAndItsEventAchieved) {
    struct Case {
        const char* name;
        // Breaks one requirement of a candidate that is otherwise usable, so a failing row points
        // at that requirement alone.
        std::function<void(Interactable&)> spoil;
        bool usable;
    };
    const Case cases[] = {
        {"all hold", [](Interactable&) {}, true},
        {"object inactive", [](Interactable& i) { i.gameObject().SetActive(false); }, false},
        {"disabled", [](Interactable& i) { i.SetEnabled(false); }, false},
        {"conditions unmet", [this](Interactable& i) { i.SetNewConditions({&Condition("locked", false)}); },
         false},
        {"event not achieved", [this](Interactable&) { events.GetCheckableEvent("Power")->Fail(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        Interactable& candidate = Candidate("candidate");
        InteractableMultiple& panel = Panel();
        // The flag is false, yet the candidate runs when Power is achieved and stays silent when
        // it is not. For candidates the event always has to be achieved; only the follow-up and
        // the fallback compare it with the flag.
        panel.interactableConditions = {{&candidate.gameObject(), false, "Power"}};
        Achieve("Power");
        // Has to come after Achieve, or the row that fails the event would be undone by it.
        c.spoil(candidate);
        Engine::Task<bool> interaction = panel.Interact({});
        ASSERT_TRUE(interaction.IsCompletedSuccessfully());
        // Empty also means that the panel's begin event was not raised, as it writes to the same
        // list.
        EXPECT_EQ(lines.empty(), !c.usable) << "no feedback is played for an unusable candidate";
    }
}

TEST_F(InteractableMultipleTest, EmptyCandidateEventNameWaitsForAnEventOfThatName) {
    Interactable& candidate = Candidate("candidate");
    InteractableMultiple& panel = Panel();
    panel.interactableConditions = {{&candidate.gameObject(), true, ""}};
    // For a candidate an empty name is an ordinary name whose event has not been achieved, unlike
    // for a follow-up, where it counts as achieved.
    EXPECT_FALSE(panel.Interact({}).Result());
    EXPECT_TRUE(lines.empty());
    Achieve("");
    panel.Interact({}).Forget();
    EXPECT_EQ(lines, (Lines{"candidate start", "candidate end", "panel begin"}));
}

TEST_F(InteractableMultipleTest, FollowUpAndFallbackPassOnlyWhenTheirEventStateEqualsNeedAchieved) {
    struct Case {
        const char* name;
        std::string event;
        bool achieved;
        bool needAchieved;
        bool passes;
    };
    // The rule is that state and flag must be equal, with an empty name taken as achieved. So the
    // first row compares true with true and passes, the second true with false and does not, and
    // the last false with false and passes.
    const Case cases[] = {
        {"empty name, need achieved", "", false, true, true},
        {"empty name, need not achieved", "", false, false, false},
        {"achieved, need achieved", "Fuse", true, true, true},
        {"not achieved, need achieved", "Fuse", false, true, false},
        {"not achieved, need not achieved", "Fuse", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, Fuse achieved in the third row would still be achieved in the fourth and
        // fifth.
        events.Reset();
        if (c.achieved) {
            Achieve(c.event);
        }
        lines.clear();
        Interactable& fallback = Candidate("fallback");
        Interactable& unusable = Candidate("unusable");
        InteractableMultiple& panel = Panel();
        // No test achieves this event, so the only candidate is unusable and the panel has to turn
        // to its fallback.
        panel.interactableConditions = {{&unusable.gameObject(), true, "Never"}};
        panel.interactableEventIfNotInteraction = {&fallback.gameObject(), c.needAchieved, c.event};
        Engine::Task<bool> interaction = panel.Interact({});
        ASSERT_TRUE(interaction.IsCompletedSuccessfully());
        EXPECT_EQ(interaction.Result(), c.passes) << "the fallback's result, else false";
        EXPECT_EQ(lines, (c.passes ? Lines{"fallback start", "fallback end"} : Lines{}));
        EXPECT_TRUE(panel.Enabled()) << "the disabling step is not the fallback's";
    }
}

TEST_F(InteractableMultipleTest, WithoutAPassingFollowUpTheResultIsFalseAndTheDisablingStepRuns) {
    Interactable& candidate = Candidate("candidate");
    InteractableMultiple& panel = Panel();
    panel.disableOnInteract = true;
    panel.disableColliderOnInteract = true;
    panel.interactableConditions = {{&candidate.gameObject(), true, "Power"}};
    Achieve("Power");
    // The candidate does run; false comes from there being no follow-up to give a result.
    EXPECT_FALSE(panel.Interact({}).Result());
    EXPECT_FALSE(panel.Enabled());
    EXPECT_FALSE(panel.GetComponent<Engine::Collider>()->enabled());
    EXPECT_FALSE(panel.Interact({}).Result()) << "Interact does not look at its own Enabled";
    EXPECT_EQ(lines, (Lines{"candidate start", "candidate end", "panel begin", "candidate start",
                            "candidate end", "panel begin"}));
}

TEST_F(InteractableMultipleTest, InteractWithoutConditionStartsEveryCandidateAndGivesTrueAtOnce) {
    Interactable& slow = Candidate("slow", 1.0);
    Interactable& locked = Candidate("locked");
    locked.SetEnabled(false);
    InteractableMultiple& panel = Panel();
    // The unachieved event would keep both out of Interact; here it must be ignored.
    panel.interactableConditions = {{&slow.gameObject(), true, "Never"},
                                    {&locked.gameObject(), true, "Never"}};
    Engine::Task<bool> interaction = panel.InteractWithoutCondition({});
    // Done although the slow reaction has a second to go, so the candidates are started but not
    // awaited.
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_EQ(lines, (Lines{"slow start"})) << "each candidate's own Interact still checks itself";
}

TEST_F(InteractableMultipleTest, MetConditionsAsksEveryCandidateAndStopReachesTheAwaitedOne) {
    Interactable& a = Candidate("a", 1.0);
    Interactable& b = Candidate("b");
    InteractableMultiple& panel = Panel();
    EXPECT_TRUE(panel.MetConditions()) << "no candidates";
    panel.interactableConditions = {{&a.gameObject(), true, "Power"}, {&b.gameObject(), true, "Power"}};
    // Power has not been achieved at this point, so this asks for the candidates' own conditions
    // and leaves the events aside.
    EXPECT_TRUE(panel.MetConditions());
    b.SetNewConditions({&Condition("locked", false)});
    // One candidate with an unmet condition is enough for false, even though the other one is
    // fine.
    EXPECT_FALSE(panel.MetConditions());

    Engine::SceneObject& object = Object("stoppable");
    auto& stoppable = object.AddComponent<StoppableInteractable>();
    Reaction(object, "stoppable", 1.0);
    panel.interactableConditions = {{&stoppable.gameObject(), true, "Power"}};
    Achieve("Power");
    panel.StopInteraction();
    EXPECT_EQ(stoppable.stops, 0) << "nothing is awaited";
    panel.Interact({}).Forget();
    // The reaction lasts a second and no time has passed, so the panel is still waiting for this
    // candidate and hands the stop on to it.
    panel.StopInteraction();
    EXPECT_EQ(stoppable.stops, 1);
    Seconds(1.0);
    panel.StopInteraction();
    EXPECT_EQ(stoppable.stops, 1) << "the candidate finished";
}

TEST_F(InteractableMultipleTest, TheResponseManagerPicksOneForTheLevelAndAnswersEachWithItsResponse) {
    // A fixed seed makes the twelve picks the same on each run. The last check needs all three
    // lockers to come up, so another seed or fewer rounds could make it fail.
    Engine::Random::InitState(7);
    std::map<int, int> picks;
    for (int round = 0; round < 12; ++round) {
        lines.clear();
        Interactable* lockers[] = {&Candidate("l0"), &Candidate("l1"), &Candidate("l2")};
        Interactable& right = Candidate("right");
        Interactable& wrong = Candidate("wrong");
        auto& manager = Object("Manager").AddComponent<InteractResponseManager>();
        manager.ctProvider = &tokens;
        manager.interactables = {lockers[0], lockers[1], lockers[2]};
        manager.selectedInteractableResponse = &right;
        manager.notSelectedInteractableResponse = &wrong;
        // The manager gets a frame to make its pick, after its fields have been filled in.
        Frames(1);
        Interactable* picked = manager.SelectedInteractable();
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(manager.GetInteractableFromProvider(), picked);
        int index = 0;
        for (int i = 0; i < 3; ++i) {
            if (lockers[i] == picked) {
                index = i;
            }
        }
        // Creates an entry only for an index that was picked, so the size of the map is the number
        // of different winners.
        ++picks[index];
        // The second pass shows that the pick stays the same and that a locker is answered on each
        // use, not just the first.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 3; ++i) {
                lines.clear();
                lockers[i]->Interact({}).Forget();
                const std::string answer = lockers[i] == picked ? "right" : "wrong";
                EXPECT_EQ(lines,
                          (Lines{answer + " start", answer + " end", "l" + std::to_string(i) + " start",
                                 "l" + std::to_string(i) + " end"}))
                    << "the answer starts as the locker's response does, before its reactions; pass " << pass;
            }
        }
        // Only the manager goes; the lockers live on, so an answer it left attached would show up
        // in the next use.
        world.DestroyImmediate(manager.gameObject());
        lines.clear();
        lockers[0]->Interact({}).Forget();
        EXPECT_EQ(lines, (Lines{"l0 start", "l0 end"})) << "a destroyed manager answers no more";
    }
    EXPECT_EQ(picks.size(), 3u) << "every locker can be the right one";
}

TEST_F(InteractableMultipleTest, TheResponseManagerWithNoInteractablesLogsAndPicksNothing) {
    auto& manager = Object("Manager").AddComponent<InteractResponseManager>();
    Frames(1);
    EXPECT_EQ(manager.SelectedInteractable(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "interactables is empty"));
}

TEST_F(InteractableMultipleTest, TheMaterialChangesEvenWhenARunningResponseSkipsTheBaseOne) {
    Engine::SceneObject& object = Object("Switch");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    auto& button = object.AddComponent<InteractableChangeMaterial>();
    Reaction(object, "switch", 1.0);
    auto lit = std::make_shared<Engine::Material>();
    button.itemRenderer = &renderer;
    button.interactedMaterial = lit;

    Engine::Task<bool> first = button.Interact({});
    // Wipes what the first use set, so finding the lit material again proves that the second use
    // applied it.
    renderer.sharedMaterials.front() = nullptr;
    Engine::Task<bool> second = button.Interact({});
    // The first reaction still has a second to run, so completing at once means the second use did
    // not start or join it.
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << "refused by the running-response guard alone";
    // The material replaces the entry and is not appended to the list.
    ASSERT_EQ(renderer.sharedMaterials.size(), 1u);
    EXPECT_EQ(renderer.sharedMaterials.front(), lit);
    Seconds(1.0);
    // One start and one end for two uses: the refused one played no reaction.
    EXPECT_EQ(lines, (Lines{"switch start", "switch end"}));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
