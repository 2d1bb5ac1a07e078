/*
 * Drives the enemy's patrol behaviours against a faked zone graph, zone detector and location
 * changer, and checks the exact order of what they do. The fakes and the event subscribers append
 * short words to one shared list, so a test reads a whole walk as a sequence such as "idle",
 * "patrol", "go 1". A patrol is built first, then begun with the facade, then moved on by arrivals
 * and noises whose handlers run as forgotten tasks. An idle ends when the test lets enough game
 * time pass, when a noise comes or when the behaviour is finished. The last test walks the path
 * providers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemy/ai/behaviours/patrol/EnemyPatrolBehaviour.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

using Scene::Location;
using Scene::ZoneTrigger;
using Scene::ZoneWaypointData;
using Testing::Lines;

// The zone graph's answers as fixed waypoints: patrol destinations at x = 1, 2, 3 ... and one escape
// waypoint at x = -1; each request is noted.
class FakeZones final : public IZonesDataProvider {
public:
    Lines* lines = nullptr;
    std::vector<ZoneWaypointData*> patrol;
    ZoneWaypointData* escape = nullptr;
    ZoneTrigger* startZone = nullptr;
    bool inEscapeZone = false;
    // Counts the destinations handed out so far. It runs on through a whole test, so the x a later
    // step expects depends on the number of picks before it.
    size_t next = 0;

    void OnStartGame() override {}
    ZoneWaypointData* GetDestinationToSearch(IZoneDetector&, Engine::Vector3) override { return nullptr; }
    ZoneWaypointData* GetDestinationToPatrol(IZoneDetector&, Engine::Vector3) override {
        lines->push_back("patrol");
        // The picks go round: with three waypoints the fourth request finds next at 3, and 3 % 3 =
        // 0 gives x = 1 again. The empty check has to come first, as a modulo by zero is
        // undefined.
        return patrol.empty() ? nullptr : patrol[next++ % patrol.size()];
    }
    ZoneTrigger* GetStartZoneForLocation(IZoneDetector&, Location) override { return startZone; }
    ZoneWaypointData* GetWaypointToEscapeFromCurrentLocation(IZoneDetector&) override {
        lines->push_back("escape");
        return escape;
    }
    bool IsInEscapeZone(IZoneDetector&, Engine::Vector3) override { return inEscapeZone; }
};

class FakeDetector final : public Engine::Component, public IZoneDetector {
public:
    ZoneTrigger* zone = nullptr;
    // Previous and current zone are one and the same pointer here, null until a test or ForceZone
    // sets it.
    ZoneTrigger* PreviousZone() const override { return zone; }
    ZoneTrigger* CurrentZone() override { return zone; }
    Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return enter_;
    }
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return audio_;
    }
    void ForceZone(ZoneTrigger* z) override { zone = z; }
    IAIZoneLimits* ZoneLimits() const override { return nullptr; }

private:
    // The interface hands its events out by reference, so the fake has to own them for as long as
    // it lives.
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken> enter_;
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken> audio_;
};

// A location changer whose leaving moves the enemy at once into the forced location.
class FakeChanger final : public Engine::Component, public ILocationChanger {
public:
    Lines* lines = nullptr;
    Scene::Location where = Scene::Location::Initial;
    // Where the next LeaveLocation leads. Leaving does not clear it, so a second leave without a
    // new force ends in the same place.
    Scene::Location forced = Scene::Location::Initial;
    Engine::Event<Scene::Location> onStart;

    Engine::Event<Scene::Location>& OnStartInNewLocation() override { return onStart; }
    Scene::Location Location() const override { return where; }
    void SetLocation(Scene::Location value) override { where = value; }
    // Both the move and its event happen before the finished task is returned, so a caller that
    // awaits it goes on without game time passing. The location changes ahead of the event, so a
    // subscriber asking Location() already gets the new place.
    Engine::Task<> LeaveLocation(Engine::CancellationToken) override {
        lines->push_back("leave");
        where = forced;
        onStart.Invoke(forced);
        return Engine::CompletedTask();
    }
    void SetLocationToInitial() override { where = Scene::Location::Initial; }
    void ChangeLocation(Scene::Location newLocation) override { where = newLocation; }
    void ForceNextLocation(Scene::Location nextLocation) override {
        lines->push_back("force " + std::to_string(static_cast<int>(nextLocation)));
        forced = nextLocation;
    }
};

class PatrolTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    PatrolTest() {
        // A fixed seed makes the random idle times the same in each run.
        Engine::Random::InitState(11);
        guard = &Object("Guard");
        detector = &guard->AddComponent<FakeDetector>();
        facade = &Facade(*guard);
        // Without a list the facade's own calls stay out of the lines, which then hold just the
        // words of the fakes and of the patrol's events.
        facade->lines = nullptr;
        zones.lines = &lines;
        for (int i = 1; i <= 3; ++i) {
            zones.patrol.push_back(&Waypoint(static_cast<float>(i)));
        }
        zones.escape = &Waypoint(-1.0f);
    }

    ZoneWaypointData& Waypoint(float x) {
        Engine::SceneObject& point = Object("Waypoint");
        point.transform().SetPosition({x, 0.0f, 0.0f});
        return point.AddComponent<ZoneWaypointData>();
    }
    // Builds a patrol under the guard. The fields are set and the events subscribed before the
    // starts run and before any begin, so even the first destination is noted. Positions are noted
    // by x cut to a whole number, so a noise at 9.0 reads "go 9".
    template <class P = EnemyPatrolBehaviour>
    P& Patrol(bool canChangeZone = false, FakeChanger* changer = nullptr) {
        (void)changer;
        P& patrol = Object("Patrol", guard).template AddComponent<P>();
        patrol.canChangeZone = canChangeZone;
        patrol.zonesDataProvider = &zones;
        patrol.OnTargetNewPositionFound().Add(
            [this](Engine::Vector3 at) { lines.push_back("go " + std::to_string(static_cast<int>(at.x))); });
        patrol.OnPatrolHearNoise().Add([this](float) { lines.push_back("noise heard"); });
        patrol.OnReachPatrolWaypoint().Add([this] { lines.push_back("idle"); });
        world.RunStarts();
        return patrol;
    }
    // Call this before Patrol(), which runs the starts; the changer is then already on the guard
    // when the patrol starts.
    FakeChanger& Changer() {
        auto& changer = guard->AddComponent<FakeChanger>();
        changer.lines = &lines;
        return changer;
    }
    // Runs the arrival handling and notes its answer.
    void Arrive(EnemyPatrolBehaviour& patrol) {
        // The lambda captures nothing on purpose: a coroutine's captures live in the lambda
        // object, which is gone after this statement, while its parameters are kept in the
        // coroutine frame. The patrol and the lines are passed by reference and must outlive the
        // pending handler.
        [](EnemyPatrolBehaviour& p, Lines& l) -> Engine::Task<> {
            const State answer = co_await p.DoOnTargetReached({});
            l.push_back("answer " + std::string(StateName(answer)));
        }(patrol, lines)
                                                     .Forget();
    }
    void Hear(EnemyPatrolBehaviour& patrol, float x, Location location) {
        [](EnemyPatrolBehaviour& p, Engine::Vector3 at, Location where, Lines& l) -> Engine::Task<> {
            const State answer = co_await p.DoOnHearNoise(at, where, {});
            // Worded differently from the arrival's answer, because a noise can end an idle and
            // both handlers then finish within one call.
            l.push_back("heard answer " + std::string(StateName(answer)));
        }(patrol, {x, 0.0f, 0.0f}, location, lines)
                                                                                         .Forget();
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    Engine::SceneObject* guard = nullptr;
    FakeDetector* detector = nullptr;
    Testing::FakeEnemyAnimator* facade = nullptr;
    FakeZones zones;
};

// Pick 0 comes from the begin and each of the eight arrivals adds one, giving picks 0 to 8. With a
// maximum of 7, picks 0 to 7 are patrol waypoints and pick 8 is the escape; with 0 each pick is an
// escape; without canChangeZone none is.
TEST_F(PatrolTest, AfterTheFirstAndSevenMoreDestinationsThePatrolHeadsForAnEscapeWaypoint) {
    struct Case {
        bool canChangeZone;
        int max;
        std::vector<int> escapeAtPick;  // picks (0: the begin's) that are escape waypoints
    };
    for (const Case& c :
         {Case{true, 7, {8}}, Case{false, 7, {}}, Case{true, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}}}) {
        SCOPED_TRACE(std::to_string(c.canChangeZone) + " max " + std::to_string(c.max));
        lines.clear();
        auto& patrol = Patrol(c.canChangeZone);
        // Equal bounds fix the idle at 0.5 s, so the 0.7 s that pass after each arrival let it end
        // and the next destination be picked before the following arrival.
        patrol.minIdleTime = patrol.maxIdleTime = 0.5f;
        patrol.patrolZonesCounterMax = c.max;
        std::vector<int> escapes;
        int pick = 0;
        patrol.OnTargetNewPositionFound().Add([&](Engine::Vector3 at) {
            // The escape waypoint is the one with a negative x, so the sign alone tells the two
            // kinds apart.
            if (at.x < 0.0f) {
                escapes.push_back(pick);
            }
            ++pick;
        });
        patrol.BeginBehaviour(facade, {}).Forget();
        for (int arrival = 0; arrival < 8; ++arrival) {
            Arrive(patrol);
            Seconds(0.7);
        }
        EXPECT_EQ(pick, 9);
        EXPECT_EQ(escapes, c.escapeAtPick);
        // The subscriber refers to this round's pick and escapes, so the patrol has to go before
        // they do. It also keeps the next case from sharing the guard with an old patrol.
        world.DestroyImmediate(patrol.gameObject());
    }
}

TEST_F(PatrolTest, IdleWaitsAreDrawnBetweenTheBoundsAndLastTheirTime) {
    auto& patrol = Patrol();
    patrol.BeginBehaviour(facade, {}).Forget();
    for (int i = 0; i < 20; ++i) {
        Arrive(patrol);
        // No bounds are set yet, so these are the behaviour's own defaults, 2 s and 10 s, with
        // both ends allowed.
        EXPECT_GE(patrol.SecondsIdle(), 2.0f);
        EXPECT_LE(patrol.SecondsIdle(), 10.0f);
        // Finishing cuts the idle short without waiting for it; the cut arrival still picks its
        // next destination.
        patrol.SetBehaviourFinished();
    }
    patrol.minIdleTime = patrol.maxIdleTime = 3.0f;
    lines.clear();
    Arrive(patrol);
    Seconds(2.9);
    EXPECT_TRUE(patrol.Idle());
    Seconds(0.3);
    EXPECT_FALSE(patrol.Idle());
    // "go 1" follows from the count: the begin and the 20 cut idles took 21 picks, and 21 % 3 = 0
    // is the waypoint at x = 1. A cut idle that picked nothing would shift this number.
    EXPECT_EQ(lines, (Lines{"idle", "patrol", "go 1", "answer Patrol"}));
}

// One walk runs through the whole test. The begin takes x = 1, the two idles ended by noises take
// 2 and 3, and the crossing wraps round to 1.
TEST_F(PatrolTest, NoisesPullTheWalkByWhereTheyAre) {
    // A silent location ends the idle only; the enemy's own location adds the noise as its target.
    auto& changer = Changer();
    auto& patrol = Patrol(true);
    patrol.SetOnTransition(Transition::HearNoise, State::GoToCheckLocation);
    patrol.BeginBehaviour(facade, {}).Forget();
    Arrive(patrol);
    lines.clear();
    Hear(patrol, 9.0f, Location::SilentLocation);
    // The pending arrival finishes first, with its next destination and its own answer, and only
    // then does the noise handler answer. No "noise heard" appears for a silent location.
    EXPECT_EQ(lines, (Lines{"patrol", "go 2", "answer Patrol", "heard answer GoToCheckLocation"}));

    Arrive(patrol);
    lines.clear();
    Hear(patrol, 9.0f, Location::Initial);
    EXPECT_EQ(lines, (Lines{"patrol", "go 3", "answer Patrol", "noise heard", "go 9",
                            "heard answer GoToCheckLocation"}));
    EXPECT_FALSE(patrol.ChangingZone());

    // A noise in another location: its escape waypoint replaces the noise, and the arrival there crosses.
    const auto other = static_cast<Location>(3);
    lines.clear();
    Hear(patrol, 9.0f, other);
    EXPECT_EQ(lines,
              (Lines{"noise heard", "go 9", "force 3", "escape", "go -1", "heard answer GoToCheckLocation"}));
    // Until now the zones denied being in the escape zone; this makes the next arrival count as
    // one at the crossing point.
    zones.inEscapeZone = true;
    lines.clear();
    Arrive(patrol);
    EXPECT_EQ(lines, (Lines{"leave", "patrol", "go 1", "go 9", "answer Patrol"}))
        << "placed in the new location with a patrol destination, then sent to the noise itself";
    EXPECT_EQ(changer.where, other);
    EXPECT_FALSE(patrol.ChangingZone());
}

TEST_F(PatrolTest, APatrolGivenNoDestinationLeavesTheEnemyStanding) {
    zones.patrol.clear();
    auto& patrol = Patrol();
    patrol.BeginBehaviour(facade, {}).Forget();
    Arrive(patrol);
    patrol.SetBehaviourFinished();
    // A null waypoint raises no "go", neither at the begin nor after the idle, yet the idle and
    // the answer still come as usual.
    EXPECT_EQ(lines, (Lines{"patrol", "idle", "patrol", "answer Patrol"}));
}

// Back and forth, an end point is not repeated: over four points it goes 2, 3, 2. In a cycle the
// last point is followed by the first.
TEST_F(PatrolTest, PathProvidersWalkBackAndForthOrInACycle) {
    struct Case {
        const char* name;
        bool cycle;
        int waypoints;
        int resetAfter;  // -1: never
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"ping-pong over 4", false, 4, -1, {0, 1, 2, 3, 2, 1, 0, 1}},
        {"ping-pong over 2", false, 2, -1, {0, 1, 0, 1}},
        {"cycle over 3", true, 3, -1, {0, 1, 2, 0, 1}},
        {"reset while going back", false, 3, 4, {0, 1, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& object = Object("Path");
        // Both kinds are driven through the base type, so the loop below is the same for a path
        // that turns back and one that goes round.
        WayPointsPathProvider* provider = c.cycle ? &object.AddComponent<CycleWayPointsPathProvider>()
                                                  : &object.AddComponent<WayPointsPathProvider>();
        std::vector<ZoneWaypointData*> points;
        for (int i = 0; i < c.waypoints; ++i) {
            points.push_back(&Waypoint(static_cast<float>(i)));
            provider->waypointsPath.emplace_back(points.back());
        }
        std::vector<int> walked;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // The reset comes before the request with this index, so 4 means after four waypoints
            // have been handed out.
            if (static_cast<int>(i) == c.resetAfter) {
                provider->Reset();
            }
            ZoneWaypointData* next = provider->GetNextWayPoint();
            // A waypoint that is not on the path, null included, turns into the number of points.
            // No expected list holds that number, so such an answer fails the comparison.
            walked.push_back(
                static_cast<int>(std::find(points.begin(), points.end(), next) - points.begin()));
        }
        EXPECT_EQ(walked, c.expected);
    }

    Engine::SceneObject& empty = Object("Empty");
    EXPECT_EQ(empty.AddComponent<CycleWayPointsPathProvider>().GetNextWayPoint(), nullptr);
    EXPECT_EQ(empty.AddComponent<WayPointsPathProvider>().GetNextWayPoint(), nullptr);

    // This patrol has no path provider. Its begin logs an error and raises no destination, and it
    // does not fall back to asking the zones for one.
    auto& lost = Patrol<EnemyPatrolPathBehaviour>();
    lines.clear();
    lost.BeginBehaviour(facade, {}).Forget();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(log.Contains("AI Patrol Patrol path error!"));
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Behaviour
