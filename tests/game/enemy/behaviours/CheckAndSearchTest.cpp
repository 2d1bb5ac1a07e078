/*
 * Tests the behaviours that send an enemy to a place: the plain and the aggressive check, and the
 * search for the player. A shared helper builds a behaviour, wires the collaborators it has and
 * starts the world; the tests then feed it arrivals, noises and sightings and compare the ordered
 * lines of movement, eye and answer events. The fake zone graph decides where a search goes, while
 * the guard's zone detector decides whether a noise redirects a check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemy/ai/behaviours/check/EnemyGoToCheckLocationBehaviour.h"
#include "game/enemy/ai/behaviours/search/EnemyLookForPlayerBehaviour.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "tests/game/enemy/behaviours/StateBehaviourKit.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

using Testing::kElsewhere;
using Testing::kHome;
using Testing::Lines;

// The zone graph's search answer: a waypoint at x = 4, or none; the position searched around is kept.
class SearchZones final : public IZonesDataProvider {
public:
    Scene::ZoneWaypointData* search = nullptr;
    // Starts at a value that no test expects, so a search that never asked for a destination
    // cannot pass for one that did.
    Engine::Vector3 searchedAround{-1.0f};

    void OnStartGame() override {}
    Scene::ZoneWaypointData* GetDestinationToSearch(IZoneDetector&, Engine::Vector3 lastSeen) override {
        searchedAround = lastSeen;
        return search;
    }
    Scene::ZoneWaypointData* GetDestinationToPatrol(IZoneDetector&, Engine::Vector3) override {
        return nullptr;
    }
    Scene::ZoneTrigger* GetStartZoneForLocation(IZoneDetector&, Scene::Location) override { return nullptr; }
    Scene::ZoneWaypointData* GetWaypointToEscapeFromCurrentLocation(IZoneDetector&) override {
        return nullptr;
    }
    bool IsInEscapeZone(IZoneDetector&, Engine::Vector3) override { return false; }
};

class CheckAndSearchTest : public ::testing::Test, protected Testing::StateBehaviourWorld {
protected:
    template <class B>
    B& Behaviour() {
        // Each behaviour gets an object of its own, so a test can hold two at once, or destroy one
        // and keep the guard for the next case.
        B& behaviour = Object("Behaviour", guard).template AddComponent<B>();
        // The requires test is false for a type without the member, so the assignment is discarded
        // instead of failing to compile. One helper thus serves behaviours with different
        // collaborators.
        if constexpr (requires { behaviour.timeAdapter; }) {
            behaviour.timeAdapter = &time;
        }
        if constexpr (requires { behaviour.zonesDataProvider; }) {
            behaviour.zonesDataProvider = &zones;
        }
        Listen(behaviour);
        // Starts run last, so the behaviour finds its collaborators set and its listeners
        // attached.
        world.RunStarts();
        return behaviour;
    }

    SearchZones zones;
};

TEST_F(CheckAndSearchTest, ACheckWalksOrRunsToTheWalkersDestinationAndOnlyTheAggressiveOneOpensTheEyes) {
    auto& check = Behaviour<EnemyGoToCheckLocationBehaviour>();
    auto& aggressive = Behaviour<EnemyAggressiveGoToCheckLocationBehaviour>();
    Begin(check);
    EXPECT_EQ(lines, (Lines{"0.0 StartWalking"})) << "no target of its own: the walker keeps its destination";
    lines.clear();
    Begin(aggressive);
    EXPECT_EQ(lines, (Lines{"0.0 StartRunning", "0.0 open eyes"}));
    EXPECT_FALSE(check.IsAgressiveBehaviour());
    EXPECT_TRUE(aggressive.IsAgressiveBehaviour());
    EXPECT_EQ(check.MyState(), State::GoToCheckLocation);
    EXPECT_EQ(aggressive.MyState(), State::AggressiveGoToCheckLocation);
}

TEST_F(CheckAndSearchTest, ANoiseRetargetsACheckOnlyInTheEnemysOwnZoneLocation) {
    struct Case {
        const char* name;
        bool aggressive;
        bool detector;
        Scene::Location noiseIn;
        bool retargets;
    };
    // A redirect needs both a detector and a noise from the detector's own location. The
    // transition answer comes in every case, with or without the redirect.
    const Case cases[] = {
        {"same location", false, true, kHome, true},
        {"other location", false, true, kElsewhere, false},
        {"no zone detector", false, false, kHome, false},
        {"aggressive, same location", true, true, kHome, true},
        {"aggressive, other location", true, true, kElsewhere, false},
    };
    // The level is process-wide state, so it is kept here and put back after the loop; without
    // Debug enabled the traces counted below might not reach the log.
    const Engine::LogLevel level = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Debug);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard is shared by the cases, so a detector left by the case before would give "no
        // zone detector" one after all.
        for (auto* d : guard->GetComponents<Testing::FakeZoneDetector>()) {
            world.DestroyImmediate(*d);
        }
        if (c.detector) {
            StandIn(kHome);
        }
        EnemyBehaviour* check = nullptr;
        if (c.aggressive) {
            check = &Behaviour<EnemyAggressiveGoToCheckLocationBehaviour>();
        } else {
            check = &Behaviour<EnemyGoToCheckLocationBehaviour>();
        }
        check->SetOnTransition(Transition::HearNoise, State::FollowPlayer);
        lines.clear();
        // Drops whatever building the behaviour logged, so the count below covers the noise alone.
        log.Clear();
        Hear(*check, 9.0f, c.noiseIn);
        const Lines expected =
            c.retargets ? Lines{"0.0 go 9", "0.0 answer FollowPlayer"} : Lines{"0.0 answer FollowPlayer"};
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(log.Count(Engine::LogLevel::Debug), c.aggressive ? 1u : 0u)
            << "the aggressive check traces each outcome";
        world.DestroyImmediate(check->gameObject());
    }
    Engine::Log::SetMinimumLevel(level);
}

TEST_F(CheckAndSearchTest, TheCheckStandsTwoSecondsOnArrivalAndLeavingDoesNotCutTheStandShort) {
    auto& check = Behaviour<EnemyGoToCheckLocationBehaviour>();
    check.SetOnTransition(Transition::TargetReached, State::Patrol);
    Begin(check);
    lines.clear();
    Arrive(check);
    Seconds(1.0);
    // The behaviour is left halfway through the stand, which began at 0.0 s and still answers at
    // 2.0 s.
    check.SetBehaviourFinished();
    // The detector arrives only now, just in time for the noise to redirect the check. With no
    // HearNoise entry in the table, the noise is answered with the behaviour's own state.
    StandIn(kHome);
    Hear(check, 5.0f, kHome);
    Seconds(1.5);
    EXPECT_EQ(lines,
              (Lines{"0.0 StopWalking", "1.0 go 5", "1.0 answer GoToCheckLocation", "2.0 answer Patrol"}))
        << "a noise during the stand re-targets without walking again; the stand runs on after leaving";
}

TEST_F(CheckAndSearchTest, AnEnemyDestroyedDuringTheStandNeverGetsItsAnswer) {
    auto& check = Behaviour<EnemyAggressiveGoToCheckLocationBehaviour>();
    Begin(check);
    lines.clear();
    Arrive(check);
    Seconds(1.0);
    world.DestroyImmediate(*guard);
    // This runs to 3.0 s, past the end of the two-second stand, so an answer that outlived the
    // guard would have been noted by now.
    Seconds(2.0);
    EXPECT_EQ(lines, (Lines{"0.0 StopWalking"}));
}

TEST_F(CheckAndSearchTest, ASearchLooksAroundTheWalkersLastDestinationWithItsEyesOpen) {
    auto& point = Object("SearchPoint");
    point.transform().SetPosition({4.0f, 0.0f, 0.0f});
    zones.search = &point.AddComponent<Scene::ZoneWaypointData>();
    // The zone query takes a detector by reference, so the guard is given one before the search
    // begins.
    StandIn(kHome);
    auto& search = Behaviour<EnemyLookForPlayerBehaviour>();
    Begin(search);
    EXPECT_EQ(lines, (Lines{"0.0 open eyes", "0.0 go 4", "0.0 StartWalking"}));
    // Two different points are in play: the query is centred on x = 7, and the enemy is sent to
    // the waypoint it returns, at x = 4.
    EXPECT_EQ(zones.searchedAround, Engine::Vector3(7.0f, 0.0f, 0.0f))
        << "read from the walker, not the sight";
    EXPECT_TRUE(search.LookingForPlayer());
    EXPECT_TRUE(search.IsAgressiveBehaviour());

    // Given no destination, the search raises no target: the enemy stands.
    zones.search = nullptr;
    lines.clear();
    Begin(search);
    EXPECT_EQ(lines, (Lines{"0.0 open eyes", "0.0 StartWalking"}));
}

TEST_F(CheckAndSearchTest, ASearchHeadsForEveryNoiseBeforeItsAnswerIsActedOn) {
    StandIn(kHome);
    auto& search = Behaviour<EnemyLookForPlayerBehaviour>();
    search.SetOnTransition(Transition::HearNoise, State::AggressiveGoToCheckLocation);
    Begin(search);
    lines.clear();
    // Neither place is the guard's kHome, yet both noises redirect the search: unlike a check, it
    // does not compare locations. "go 9" must come before the answer, since the answer may move
    // the enemy to another state.
    for (Scene::Location where : {kElsewhere, Scene::Location::SilentLocation}) {
        Hear(search, 9.0f, where);
    }
    EXPECT_EQ(lines, (Lines{"0.0 go 9", "0.0 answer AggressiveGoToCheckLocation", "0.0 go 9",
                            "0.0 answer AggressiveGoToCheckLocation"}));
    EXPECT_TRUE(search.LookingForPlayer()) << "a noise does not end the search";
}

TEST_F(CheckAndSearchTest, TheSearchIsOverOnArrivalOnSightAndWhenLeft) {
    StandIn(kHome);
    auto& search = Behaviour<EnemyLookForPlayerBehaviour>();
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"arrival", [&] { Arrive(search); }},
        {"sight", [&] { Answer(search.DoOnSeePlayer(Engine::CancellationToken::None())); }},
        {"left", [&] { search.SetBehaviourFinished(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // Each case begins the search anew, which sets LookingForPlayer again after the case
        // before cleared it.
        Begin(search);
        end();
        EXPECT_FALSE(search.LookingForPlayer());
    }
    lines.clear();
    Begin(search);
    Arrive(search);
    // The answer and the flag are separate: the state remains LookForPlayer although the search
    // itself is over.
    EXPECT_EQ(lines.back(), "0.0 answer LookForPlayer") << "without a table entry the enemy stays searching";
    EXPECT_FALSE(search.LookingForPlayer());
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Behaviour
