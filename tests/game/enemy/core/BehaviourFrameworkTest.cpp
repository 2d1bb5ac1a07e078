/*
 * Checks the parts the orchestrator builds on, each on plain objects in a world of its own. A
 * behaviour is asked for its answers directly, the provider for the behaviour of a state, and the
 * initial position for a start drawn from the walkable zones. No loop or scheduler runs here, so
 * the tasks have to be complete when they are returned.
 */
#include <gtest/gtest.h>

#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "tests/game/enemy/core/AIFixture.h"

namespace Zundrel::Game::IA::Testing {
namespace {

// Reads the result without waiting, so it suits only tasks that are already complete; nothing here
// would move a pending one on.
State Answer(Engine::Task<State> task) {
    return task.Result();
}

// A behaviour whose own hearing walks somewhere first.
class WalkingToNoise final : public Enemy::Behaviour::EnemyBehaviour {
public:
    // Must be set before the first noise, because DoOnHearNoise() writes through it without a
    // check.
    Lines* calls = nullptr;
    Engine::Task<State> DoOnHearNoise(Engine::Vector3, Scene::Location, Engine::CancellationToken) override {
        calls->push_back("walk to the noise");
        // Differs from the alarm entry used in the test, which shows whose answer was taken.
        return Engine::FromResult(State::GoToCheckLocation);
    }
};

TEST(EnemyBehaviourTest, ATableAnswersItsEntriesAndTheOwnStateForEveryOtherEvent) {
    Engine::World world;
    auto& rest = world.CreateObject("Rest").AddComponent<ScriptedBehaviour>();
    rest.SetState(State::Rest);
    // Gets no entries at all, so each event must be answered with LookForPlayer.
    auto& bare = world.CreateObject("Bare").AddComponent<ScriptedBehaviour>();
    bare.SetState(State::LookForPlayer);
    rest.SetOnTransition(Transition::HearNoise, State::GoToCheckLocation);
    rest.SetOnTransition(Transition::SeePlayer, State::FollowPlayer);
    const Engine::CancellationToken ct;
    EXPECT_EQ(Answer(rest.DoOnHearNoise({}, Scene::Location::Initial, ct)), State::GoToCheckLocation);
    EXPECT_EQ(Answer(rest.DoOnSeePlayer(ct)), State::FollowPlayer);
    // From here on rest has no entry for the event. The answer is its own state, Rest, which means
    // that nothing changes.
    EXPECT_EQ(Answer(rest.DoOnTargetReached(ct)), State::Rest);
    EXPECT_EQ(Answer(rest.DoOnStopSeeingPlayer(ct)), State::Rest);
    EXPECT_EQ(Answer(rest.DoOnEndState(ct)), State::Rest);
    EXPECT_EQ(Answer(rest.DoOnCure(ct)), State::Rest);
    EXPECT_EQ(Answer(bare.DoOnSeePlayer(ct)), State::LookForPlayer);
    EXPECT_EQ(Answer(bare.DoOnAlarm({}, Scene::Location::Initial, ct)), State::LookForPlayer);
}

TEST(EnemyBehaviourTest, TheBaseAlarmRunsTheOwnHearingFirstAndThenAnswersTheAlarmEntry) {
    Engine::World world;
    Lines calls;
    auto& behaviour = world.CreateObject("Patrol").AddComponent<WalkingToNoise>();
    behaviour.calls = &calls;
    // Only the alarm has an entry. The hearing's own GoToCheckLocation is discarded, and what
    // remains of it is the walk noted in the list.
    behaviour.SetOnTransition(Transition::Alarm, State::AggressiveGoToCheckLocation);
    EXPECT_EQ(Answer(behaviour.DoOnAlarm({}, Scene::Location::Initial, {})),
              State::AggressiveGoToCheckLocation);
    EXPECT_EQ(calls, (Lines{"walk to the noise"}));
}

TEST(EnemyBehaviourTest, ForceEndRaisesTheEndOfTheBehaviour) {
    Engine::World world;
    auto& behaviour = world.CreateObject("Patrol").AddComponent<ScriptedBehaviour>();
    int ends = 0;
    behaviour.OnEndBehaviour().Add([&] { ++ends; });
    // The task is dropped and the count read on the next line, so the end has to be raised before
    // the call returns.
    behaviour.ForceEndBehaviour().Forget();
    EXPECT_EQ(ends, 1);
}

TEST(BehaviourFromStateProviderTest, TheFirstRecordOfAStateServesItAndAStateWithoutOneHasNone) {
    Engine::World world;
    auto& first = world.CreateObject("First").AddComponent<ScriptedBehaviour>();
    auto& second = world.CreateObject("Second").AddComponent<ScriptedBehaviour>();
    auto& provider = world.CreateObject("Enemy").AddComponent<Enemy::Behaviour::BehaviourFromStateProvider>();
    // Covers a repeated state and a record without a behaviour. Rest, listed with null, and
    // InDrugs, not listed, must give the same null.
    provider.behavioursForStates = {
        {State::Patrol, &first}, {State::Patrol, &second}, {State::Rest, nullptr}};
    EXPECT_EQ(provider.GetEnemyBehaviour(State::Patrol), &first);
    EXPECT_EQ(provider.GetEnemyBehaviour(State::Rest), nullptr);
    EXPECT_EQ(provider.GetEnemyBehaviour(State::InDrugs), nullptr);
}

// Hands out its list by reference, so a change the test makes to zones is seen at the next call.
class FakeZoneLimits final : public Engine::Component, public IAIZoneLimits {
public:
    std::vector<Scene::ZoneTrigger*> zones;
    const std::vector<Scene::ZoneTrigger*>& WalkableZones() const override { return zones; }
};

TEST(EnemyInitialStatePositionTest, ARandomStartDrawsOnlyFromZonesAvailableAsStartPoints) {
    Engine::World world;
    // Builds a zone with one waypoint on a child object. The parent of a drawn waypoint is
    // therefore the zone's object, which is what the loop below compares.
    const auto zone = [&](const char* name, bool available) -> Scene::ZoneTrigger& {
        Engine::SceneObject& object = world.CreateObject(name);
        Engine::SceneObject& waypoint = world.CreateObject("Waypoint", &object);
        waypoint.AddComponent<Scene::ZoneWaypointData>();
        auto& trigger = object.AddComponent<Scene::ZoneTrigger>();
        trigger.availableAsStartPoint = available;
        return trigger;
    };
    Scene::ZoneTrigger& closed = zone("Attic", false);
    Scene::ZoneTrigger& open = zone("Hall", true);
    Engine::SceneObject& enemy = world.CreateObject("Guard");
    // The closed zone has a waypoint too, so only its flag can keep it out of the draw.
    enemy.AddComponent<FakeZoneLimits>().zones = {&closed, &open};
    auto& start = enemy.AddComponent<Enemy::EnemyInitialStatePosition>();
    // Set although the random start is on, because it is the fallback when nothing can be drawn.
    start.beginInTransform = &enemy;
    start.useRandomWaypoint = true;
    // The draw is random, so one pass proves little. If both zones had an even chance, twenty
    // draws in a row without the closed one would happen about once in a million runs.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(&start.BeginInTransform()->parent()->Owner(), &open.gameObject());
    }
    // Without zones to draw from the start falls back to its begin transform, logged.
    Engine::CaptureSink log;
    enemy.GetComponent<FakeZoneLimits>()->zones.clear();
    EXPECT_EQ(start.BeginInTransform(), &enemy.transform());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a random start needs walkable zones"));
}

}  // namespace
}  // namespace Zundrel::Game::IA::Testing
