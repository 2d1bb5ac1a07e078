/*
 * Tests the companion characters: the manager that picks their next destination from achieved
 * events, and the behaviours for walking to it, following the player, resting and playing scripted
 * animations. The manager is tested in bare worlds of its own, through the names of the markers it
 * hands out. The behaviours share a fixture whose animator calls and eye and target events go into
 * one list, so their order can be compared. Frights take a second of game time there, so a test
 * must step the clock before it can expect the answer that follows one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/ai/behaviours/npc/NPCBehaviours.h"
#include "game/enemy/ai/behaviours/npc/NPCDestinationsManagerBehaviour.h"
#include "game/enemy/ai/behaviours/npc/RestingNPCAnimationPlayer.h"
#include "tests/game/enemy/FakeEnemyAnimator.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

using Testing::Lines;

// The animator facade noting its calls with the game time in tenths: "5 animator StartWalking"; a fright
// (the see-player reaction, a custom animation at a spot) lasts one second.
class TimedAnimator final : public IA::Testing::FakeEnemyAnimator {
public:
    const Engine::World* world = nullptr;
    // The call is noted before the wait, so a test sees the fright begin without stepping the
    // clock, while the caller resumes a second later.
    Engine::Task<> SeePlayerReaction(Engine::CancellationToken) override {
        calls->push_back("animator SeePlayerReaction");
        co_await Engine::Delay(Engine::Seconds(1.0));
    }
    // The spot is dereferenced for its name, so it must not be null. Two clips with walking give
    // "animator StopAt Companion 2 clips walking".
    Engine::Task<bool> StopAtTransformAndPlayCustomAnimation(Engine::Transform* at,
                                                             std::vector<const Engine::AnimationClip*> clips,
                                                             bool walk, float) override {
        calls->push_back("animator StopAt " + at->Owner().name + " " + std::to_string(clips.size()) +
                         " clips" + (walk ? " walking" : ""));
        co_await Engine::Delay(Engine::Seconds(1.0));
        co_return true;
    }
};

// Where a destinations manager sends the character: the name of the marker object.
class FakeDestinationSettable final : public Engine::Component, public IDestinationSettable {
public:
    Lines sent;
    void SetNextDestination(Engine::Transform* destination) override {
        // A null destination is recorded as "none" and not skipped, so it would show up in a
        // comparison.
        sent.push_back(destination != nullptr ? destination->Owner().name : "none");
    }
};

// A character with the animator facade and its walker, in the enemy body world (0.1 s frames).
class NPCBehavioursTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    NPCBehavioursTest() {
        character = &Object("Companion");
        walker = &character->AddComponent<IA::Testing::FakeEnemyWalker>();
        animator = &character->AddComponent<TimedAnimator>();
        // The list is set before Init because the animator's notes go through this pointer. The
        // clear afterwards drops anything Init noted, so tests start from an empty list.
        animator->calls = &lines;
        animator->Init(walker);
        lines.clear();
    }

    // Attaches the listeners but does not run the starts: the test first sets the behaviour's own
    // fields and then calls RunStarts itself.
    template <class B>
    B& Behaviour() {
        B& behaviour = character->AddComponent<B>();
        behaviour.OnOpenEyes().Add([this] { lines.push_back("open eyes"); });
        behaviour.OnCloseEyes().Add([this] { lines.push_back("close eyes"); });
        behaviour.OnTargetNewPositionFound().Add(
            [this](Engine::Vector3 at) { lines.push_back("go " + std::to_string(std::lround(at.x))); });
        return behaviour;
    }
    // Runs the handler; its answer lands in `out` when the handler completes.
    static void Ask(Engine::Task<State> task, State& out) {
        // The task is moved into the coroutine's frame and lives there while it is pending. `out`
        // is held by reference, so the caller's variable must last until the handler completes.
        [](Engine::Task<State> t,
           State& answer) -> Engine::Task<> { answer = co_await t; }(std::move(task), out).Forget();
    }
    // Only for handlers that complete at once: the result is a local, and a handler still waiting
    // would leave InDrugs here, a state that no test in this fixture expects as an answer.
    static State Answer(Engine::Task<State> task) {
        State answer = State::InDrugs;
        Ask(std::move(task), answer);
        return answer;
    }

    Engine::SceneObject* character = nullptr;
    IA::Testing::FakeEnemyWalker* walker = nullptr;
    TimedAnimator* animator = nullptr;
};

// An entry is complete when all its events are achieved, so one without events is complete from
// the start. The goal is the last entry before the first incomplete one, or the first entry when
// that is incomplete itself. With {}, {b}, {c}, achieving b moves the goal from A to B; achieving
// c first leaves it at A. Reaching the last entry fails all events again.
TEST(NPCDestinationsManagerTest, SendsTheCharacterToTheLastEntryOfTheLeadingCompleteRun) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> entries;  // the events of A, B, C ...
        std::vector<std::string> steps;  // an event to achieve, or "go" for GoToNextDestination
        Lines sent;
        std::string markerOn;
        Lines achievedAfter;
    };
    // A "go" sends twice: achieving the current entry's events makes the manager send its goal,
    // and the call then hands that goal over once more. That is why a first "go" gives A, A.
    const std::vector<Case> cases = {
        {"created", {{}, {"b"}, {"c"}}, {}, {}, "A", {}},
        {"b completes B", {{}, {"b"}, {"c"}}, {"b"}, {"B"}, "B", {"b"}},
        {"c completes the way: to C, all failed", {{}, {"b"}, {"c"}}, {"b", "c"}, {"B", "C"}, "C", {}},
        {"c before b: the run stops at A", {{}, {"b"}, {"c"}}, {"c"}, {"A"}, "A", {"c"}},
        {"an incomplete first entry holds the character", {{"a"}, {"b"}}, {"b"}, {"A"}, "A", {"b"}},
        {"go achieves A's events and hands A again", {{"a"}, {"b"}}, {"go"}, {"A", "A"}, "A", {"a"}},
        {"go then b: to B, all failed", {{"a"}, {"b"}}, {"go", "b"}, {"A", "A", "B"}, "B", {}},
        {"go at the complete B achieves b again",
         {{"a"}, {"b"}, {"c"}},
         {"a", "b", "go"},
         {"A", "B", "B", "B"},
         "B",
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        Engine::World world;
        CheckableEvents::CheckableEventsProvider events;
        Engine::SceneObject& npc = world.CreateObject("Npc");
        // The object stays inactive while it is put together, so the manager wakes only when its
        // provider and destinations are in place.
        npc.SetActive(false);
        auto& settable = npc.AddComponent<FakeDestinationSettable>();
        auto& manager = npc.AddComponent<NPCDestinationsManagerBehaviour>();
        manager.checkableEventsProvider = &events;
        std::vector<Engine::SceneObject*> markers;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            // Markers are named by position, A for entry 0 and B for entry 1, which is how the
            // table refers to them.
            markers.push_back(&world.CreateObject(std::string(1, char('A' + i))));
            manager.destinationsWithEventsToCheck.push_back({markers.back(), c.entries[i]});
        }
        npc.SetActive(true);  // created: awake
        for (const std::string& step : c.steps) {
            step == "go" ? manager.GoToNextDestination() : events.GetCheckableEvent(step)->Achieve();
        }
        EXPECT_EQ(settable.sent, c.sent) << c.name;
        std::string on;
        for (const Engine::SceneObject* marker : markers) {
            // The names of all active markers are joined, so two left on would read "AB" and fail
            // the comparison.
            on += marker->activeSelf() ? marker->name : "";
        }
        EXPECT_EQ(on, c.markerOn) << c.name << ": only the goal's marker is on";
        // Collected in the order of the entries, not the order in which the events were achieved.
        Lines achieved;
        for (const auto& entry : c.entries) {
            for (const std::string& name : entry) {
                if (events.GetCheckableEvent(name)->Achieved()) {
                    achieved.push_back(name);
                }
            }
        }
        EXPECT_EQ(achieved, c.achievedAfter) << c.name;
    }
}

TEST_F(NPCBehavioursTest, TheWalkingCharacterHeadsForTheHandedDestinationAtEachArrivalAndTakesFrightOnce) {
    auto& behaviour = Behaviour<NPCGoToCheckLocationBehaviour>();
    behaviour.SetOnTransition(Transition::TargetReached, State::Rest);
    behaviour.SetOnTransition(Transition::SeePlayer, State::Patrol);
    world.RunStarts();
    behaviour.BeginBehaviour(animator, {}).Forget();
    EXPECT_EQ(lines, (Lines{"animator StartWalking", "open eyes"}));

    lines.clear();
    // The first arrival comes before any destination is set, which shows that the table's answer
    // does not depend on having one.
    EXPECT_EQ(Answer(behaviour.DoOnTargetReached({})), State::Rest);
    EXPECT_TRUE(lines.empty()) << "no destination handed yet: only the table answers";
    Engine::SceneObject& well = Object("Well");
    well.transform().SetPosition({7.0f, 0.0f, 0.0f});
    behaviour.SetNextDestination(&well.transform());
    // The destination is kept after use: two arrivals without a new one each aim at x = 7 and open
    // the eyes.
    Answer(behaviour.DoOnTargetReached({}));
    Answer(behaviour.DoOnTargetReached({}));
    EXPECT_EQ(lines, (Lines{"go 7", "open eyes", "go 7", "open eyes"})) << "again and again";

    lines.clear();
    State answer = State::InDrugs;
    // The fright runs from this call to one second later. Ask is used because the answer is not
    // ready when the call returns.
    Ask(behaviour.DoOnSeePlayer({}), answer);
    Seconds(0.5);
    behaviour.DoOnSeePlayer({}).Forget();  // a second sighting during the fright
    EXPECT_EQ(answer, State::InDrugs) << "answered once the fright is over";
    Seconds(1.0);
    EXPECT_EQ(answer, State::Patrol);
    // The second sighting closes the eyes again but starts no second reaction.
    EXPECT_EQ(lines, (Lines{"close eyes", "animator SeePlayerReaction", "close eyes"}))
        << "one fright at a time";
    EXPECT_FALSE(behaviour.GettingScared());
}

TEST_F(NPCBehavioursTest,
       TheCompanionFollowsThePlayerRunsAgainOnlyFromAfarAndOpensItsEyesEveryOneAndAHalfSeconds) {
    IA::Testing::FakeTarget& playerTarget = Object("PlayerTarget").AddComponent<IA::Testing::FakeTarget>();
    playerTarget.feet = &Object("PlayerFeet").transform();
    // The player is given two positions: the target's feet, which the companion aims at, and the
    // controller's body, which the distance check further down moves.
    playerTarget.feet->SetPosition({4.0f, 0.0f, 0.0f});
    Engine::SceneObject& body = Object("PlayerBody");
    Player::Testing::FakePlayerMovement movement;
    movement.controller = &body.AddComponent<Engine::CharacterController>();
    player->playerMovement = &movement;
    player->target = &playerTarget;
    auto& companion = Behaviour<NPCFollowPlayerBehaviour>();
    companion.timeAdapter = &time;
    companion.player = player;
    world.RunStarts();

    companion.BeginBehaviour(animator, {}).Forget();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"open eyes", "animator StartWalking", "go 4"}))
        << "runs after the player's target, not what its sight saw";
    companion.DoOnSeePlayer({}).Forget();  // its sight finds the player: the chase keeps him
    lines.clear();
    // The eye loop opens them at 1.5 and 3.0 s, so 3.2 s holds two openings.
    Seconds(3.2);
    int opens = 0;
    for (const std::string& line : lines) {
        opens += line == "open eyes";
    }
    EXPECT_EQ(opens, 2) << "every 1.5 s";

    // The two distances lie on either side of the 1.5 m limit. No time passes inside the loop, so
    // any line comes from the sighting itself and not from the eye loop.
    for (const float distance : {1.4f, 1.6f}) {
        body.transform().SetPosition({distance, 0.0f, 0.0f});
        lines.clear();
        companion.DoOnSeePlayer({}).Forget();
        EXPECT_EQ(lines.empty(), distance < 1.5f) << distance << " m from the companion";
    }

    companion.SetBehaviourFinished();
    // The chase is left at 3.2 s and the loop's wait ends at 4.5, so stepping to 4.8 gets past it.
    // Without this step its last wake-up would overlap with the arrival tested next.
    Seconds(1.6);  // the eye loop's last wait ends and it finds the chase over
    lines.clear();
    companion.DoOnTargetReached({}).Forget();
    EXPECT_EQ(lines, (Lines{"animator StopWalking"}));
    // The look around takes 1.5 s: nothing new at 1.4, the eyes open by 1.6.
    Seconds(1.4);
    EXPECT_EQ(lines.size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(lines, (Lines{"animator StopWalking", "open eyes"})) << "it looks around 1.5 s first";
    // Two more periods of 1.5 s, in which a loop still running would have added lines.
    Seconds(3.0);
    EXPECT_EQ(lines.size(), 2u) << "no eye loop runs any more";
}

TEST_F(NPCBehavioursTest, TheRestingCharacterThatSeesThePlayerPlaysItsFrightThenRaisesAnAlarmThere) {
    Environment::Noise::Testing::FakeNoiseManager noises;
    // A position away from the origin, so that an alarm raised at a default position would fail
    // the comparison below.
    character->transform().SetPosition({2.0f, 0.0f, 3.0f});
    auto& rest = Behaviour<NPCRestBehaviour>();
    rest.noiseManager = &noises;
    rest.scareRestingClips = {std::make_shared<Engine::AnimationClip>(),
                              std::make_shared<Engine::AnimationClip>()};
    rest.SetOnTransition(Transition::SeePlayer, State::FollowPlayer);
    int restings = 0;
    rest.OnStartResting().Add([&] { ++restings; });
    world.RunStarts();
    rest.BeginBehaviour(animator, {}).Forget();
    EXPECT_EQ(lines, (Lines{"open eyes"}));

    lines.clear();
    State answer = State::InDrugs;
    Ask(rest.DoOnSeePlayer({}), answer);
    // The spot is the character's own transform: it plays the fright where it already is.
    EXPECT_EQ(lines, (Lines{"close eyes", "animator StopAt Companion 2 clips walking"}));
    EXPECT_TRUE(noises.noises.empty()) << "the alarm waits for the fright";
    // One frame more than the one-second fright. The alarm and the answer both come after it.
    Seconds(1.1);
    ASSERT_EQ(noises.noises.size(), 1u);
    EXPECT_EQ(noises.noises[0].intensity, Environment::Noise::NoiseIntensity::Alarm);
    EXPECT_EQ(noises.noises[0].position, Engine::Vector3(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(answer, State::FollowPlayer);
    EXPECT_EQ(restings, 0) << "this rest reports no start";
}

TEST_F(NPCBehavioursTest, TheSettledCharacterPlaysTheAnimationPlayerOfTheCurrentStep) {
    auto& rest = Behaviour<NPCRestInteractableBehaviour>();
    rest.OnStopResting().Add([this] { lines.push_back("stop resting"); });
    auto& player = Object("Script").AddComponent<RestingNPCAnimationPlayer>();
    player.restBehaviour = &rest;
    // The list order is the step order: Sweep is 0, Cook 1 and Sit 2.
    for (const char* name : {"Sweep", "Cook", "Sit"}) {
        // Each step walks the character to its own spot and plays there.
        Engine::SceneObject& spot = Object(name);
        auto& step = spot.AddComponent<EnemyAnimatorAnimationPlayer>();
        step.animator = character;
        step.transformWhereDoAnimation = &spot;
        player.animationPlayers.push_back(&step);
    }
    world.RunStarts();

    // Begins and leaves the rest without stepping the clock. The animator notes StopAt before its
    // wait, so the line is there as soon as this returns.
    const auto settle = [&] {
        rest.BeginBehaviour(animator, {}).Forget();
        rest.SetBehaviourFinished();
    };
    settle();
    EXPECT_EQ(lines, (Lines{"animator StopAt Sweep 0 clips", "close eyes", "stop resting"}));
    // Two advances go from step 0 to step 2, so the next settling plays Sit.
    player.Progress();
    player.Progress();
    lines.clear();
    settle();
    EXPECT_EQ(lines.front(), "animator StopAt Sit 0 clips");
    player.Progress();
    EXPECT_EQ(player.CurrentProgress(), 0) << "three steps on, back to the first";
    // With an argument, Progress jumps to that index. Valid ones are 0 to 2, so 3 leaves the
    // current step as it was, while the 1 below selects Cook.
    player.Progress(3);
    EXPECT_EQ(player.CurrentProgress(), 0) << "no fourth step";
    player.Progress(1);
    lines.clear();
    settle();
    EXPECT_EQ(lines.front(), "animator StopAt Cook 0 clips");
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Behaviour
