/*
 * Checks how a walker sets its pace, follows a path, reports arrival and is placed at a given
 * spot, on one flat floor with real agent, mesh and tween code. The fixture puts agent, walker and
 * path calculator on a single object and collects the walker's speed and arrival events in two
 * members. A test commands the walker, steps the frame loop by fixed time steps, then compares
 * agent, transform and collected events. Little moves between steps, so waits are counted in
 * frames, 20 to the game second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/navigation/Navigation.h"
#include "engine/tween/Tween.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"
#include "game/enemy/ai/zones/EnemyLocationChanger.h"
#include "tests/engine/navigation/NavTestLevels.h"
#include "tests/game/flow/FakeGameRestarter.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

using Engine::Vector3;
constexpr float kDt = 0.05f;

// An enemy's properties whose stats the walker takes at the level start.
class Properties final : public Engine::Component, public IEnemyProperties {
public:
    EnemyStatsData stats;
    // Turning this off makes CurrentStats return null while the numbers in stats stay set, so a
    // test can tell "no stats" from "stats with other values".
    bool hasStats = true;
    const IEnemyAsset* Data() const override { return nullptr; }
    IEnemyStats* CurrentStats() override { return hasStats ? &stats : nullptr; }
};

// A 20 x 20 m floor with an enemy on it: agent, walker and path calculator on one object.
class WalkerTest : public ::testing::Test {
protected:
    // The members have already created the enemy and its components when this body runs. Tweens
    // and mesh join the loop first, then the floor is built, and only then does the closing
    // Frames(1) let the agent meet a finished mesh. The two listeners are added before that frame,
    // so they miss nothing it raises.
    WalkerTest() {
        tweens.Install(world, loop);
        mesh.Install(world, loop);
        const Engine::NavMeshBuildReport report =
            mesh.Build({Engine::NavTestLevels::Floor(-10.0f, 10.0f, -10.0f, 10.0f)}, "floor");
        EXPECT_TRUE(report.ok) << report.message;
        enemy.transform().SetPosition({0, 0, 0});
        agent.acceleration = 50.0f;
        agent.angularSpeed = 720.0f;
        walker.agent = &agent;
        walker.walkSpeed = 1.0f;
        walker.runSpeed = 3.5f;
        walker.crouchSlowSpeed = 0.5f;
        walker.crouchFastSpeed = 0.9f;
        walker.gameRestarter = &restarter;
        calculator.agent = &agent;
        walker.OnWalkSpeedUpdated().Add([this](float speed) { speeds.push_back(speed); });
        walker.OnWalkingDestinationReached().Add([this] { ++arrivals; });
        Frames(1);
    }
    // The body of a destructor runs before the members go, so world and loop are still alive for
    // the mesh to detach from.
    ~WalkerTest() override { mesh.Uninstall(world, loop); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kDt);
        }
    }
    Engine::Transform& Spot(Vector3 position) {
        Engine::SceneObject& o = world.CreateObject("Spot");
        o.transform().SetPosition(position);
        return o.transform();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // without a new destination.
    void WalkTo(Vector3 target) {
        auto path = calculator.CalculatePath(target);
        ASSERT_TRUE(path.has_value());
        walker.SetDestination(*path, target);
    }

    Engine::CaptureSink log;
    Testing::FakeGameRestarter restarter;
    // Order matters here: loop, scheduler, phases and the component references below are all built
    // from the world or from members made out of it, so the world has to be constructed before
    // them and destroyed after them.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::NavMesh mesh{Engine::NavTestLevels::TestSettings()};
    Engine::SceneObject& enemy = world.CreateObject("Enemy");
    Engine::NavMeshAgent& agent = enemy.AddComponent<Engine::NavMeshAgent>();
    EnemyWalkerNavigation& walker = enemy.AddComponent<EnemyWalkerNavigation>();
    PathCalculatorAbilityNavigation& calculator = enemy.AddComponent<PathCalculatorAbilityNavigation>();
    std::vector<float> speeds;
    int arrivals = 0;
};

TEST_F(WalkerTest, ThePaceFollowsRunCrouchAndClimbAndEveryChangeIsReported) {
    struct Case {
        const char* name;
        std::function<void(EnemyWalkerNavigation&)> steps;
        float speed;
    };
    const std::vector<Case> cases = {
        {"walk", [](auto& w) { w.BeginAbility(); }, 1.0f},
        {"run", [](auto& w) { w.BeginAbility(true); }, 3.5f},
        {"crouched walk",
         [](auto& w) {
             w.OnStartCrouching();
             w.BeginAbility(false);
         },
         0.5f},
        {"crouched run",
         [](auto& w) {
             w.OnStartCrouching();
             w.BeginAbility(true);
         },
         0.9f},
        {"crouch entered while walking",
         [](auto& w) {
             w.BeginAbility(false);
             w.OnStartCrouching();
         },
         0.5f},
        {"crouch left while running",
         [](auto& w) {
             w.OnStartCrouching();
             w.BeginAbility(true);
             w.OnStopCrouching();
         },
         3.5f},
        {"crouch entered while stopped",
         [](auto& w) {
             w.StopAbility();
             w.OnStartCrouching();
         },
         0.0f},
        {"climb",
         [](auto& w) {
             // The 0.4 expected here is not among the speeds the fixture sets, so it is the
             // walker's own climbing speed. A change of that default shows up in this case.
             w.BeginAbility(true);
             w.OnStartClimbing();
         },
         0.4f},
        {"climb begun while stopped",
         [](auto& w) {
             w.StopAbility();
             w.OnStartClimbing();
         },
         0.0f},
        {"climb ended in a crouched run",
         [](auto& w) {
             // The expected pace is the upright run's 3.5, not the crouched run's 0.9: the end of
             // a climb does not bring the crouched pace back, even though the crouch came first.
             w.OnStartCrouching();
             w.BeginAbility(true);
             w.OnStartClimbing();
             w.OnStopClimbing();
         },
         3.5f},
        {"stop",
         [](auto& w) {
             w.BeginAbility(true);
             w.StopAbility();
         },
         0.0f},
    };
    for (const Case& c : cases) {
        // One walker serves all the cases, so each begins by undoing the last. The stop comes
        // second because leaving a crouch while running sets the run pace again. Clearing the list
        // after both keeps their reports out of the case's own.
        walker.OnStopCrouching();
        walker.StopAbility();
        speeds.clear();
        c.steps(walker);
        // The pace has to agree in three places: the walker's own value, the agent that moves the
        // body, and the last event sent to listeners.
        EXPECT_FLOAT_EQ(walker.Speed(), c.speed) << c.name;
        EXPECT_FLOAT_EQ(agent.speed, c.speed) << c.name;
        ASSERT_FALSE(speeds.empty()) << c.name;
        EXPECT_FLOAT_EQ(speeds.back(), c.speed) << c.name;
    }
    speeds.clear();
    walker.StopAbility();
    walker.StopAbility();
    EXPECT_EQ(speeds, (std::vector<float>{0.0f, 0.0f})) << "a stop is reported even when already stopped";
}

TEST_F(WalkerTest, StatsAreTakenAtEachLevelStartAndApplyAtTheNextPaceChange) {
    walker.Start();
    walker.BeginAbility();
    // Added after Start on purpose: the walker cannot have met these stats there, so the values
    // checked below show that it looks them up when the level starts.
    auto& properties = enemy.AddComponent<Properties>();
    properties.stats.speed = 1.4f;
    properties.stats.runSpeed = 4.0f;
    properties.stats.crouchSlowSpeed = 0.3f;
    properties.stats.crouchFastSpeed = 0.6f;
    restarter.StartLevel();
    // The pace was set from the old walking speed of 1.0. The new 1.4 is stored but reaches the
    // agent only through a later pace change, as the BeginAbility(true) below shows with 4.0.
    EXPECT_FLOAT_EQ(agent.speed, 1.0f) << "the current pace is kept";
    EXPECT_EQ(std::vector<float>({walker.WalkSpeed(), walker.RunSpeed(), walker.CrouchSlowSpeed(),
                                  walker.CrouchFastSpeed()}),
              std::vector<float>({1.4f, 4.0f, 0.3f, 0.6f}));
    walker.BeginAbility(true);
    EXPECT_FLOAT_EQ(agent.speed, 4.0f);
    properties.hasStats = false;
    // A value that differs from the stored 4.0, so a walker that read the stats despite the null
    // answer would be caught.
    properties.stats.runSpeed = 9.0f;
    restarter.StartLevel();
    EXPECT_FLOAT_EQ(walker.RunSpeed(), 4.0f) << "no stats for the difficulty: the speeds stay";
}

TEST_F(WalkerTest, ArrivalIsRaisedOnEveryFrameWithinReachUntilTheWalkerStops) {
    WalkTo({8, 0, 0});
    walker.BeginAbility(true);
    // Ten frames are 0.5 s, at most 1.75 m of the 8 m at 3.5 m/s. The 60 that follow bring the
    // total to 3.5 s, enough for 12.25 m, so the enemy has arrived with time to spare.
    Frames(10);
    EXPECT_EQ(arrivals, 0) << "still walking";
    Frames(60);
    ASSERT_GT(arrivals, 0);
    const int before = arrivals;
    Frames(5);
    // Five frames give exactly five more events: arrival is a state reported per frame, not a
    // single signal. Listeners must cope with repeats until StopAbility.
    EXPECT_EQ(arrivals, before + 5);
    EXPECT_LT(glm::distance(enemy.transform().position(), Vector3(8, 0, 0)), 0.6f);
    walker.StopAbility();
    Frames(5);
    EXPECT_EQ(arrivals, before + 5);
}

TEST_F(WalkerTest, ArrivalNeedsTheStraightDistanceBelowTheReach) {
    walker.walkSpeed = 0.0f;  // the enemy holds still where it is
    // The middle value lies on the limit itself and must not count as an arrival, which fixes the
    // comparison as strictly less than 0.6 m.
    for (const float distance : {0.5f, 0.6f, 0.7f}) {
        arrivals = 0;
        WalkTo({distance, 0, 0});
        walker.BeginAbility();
        Frames(1);
        EXPECT_EQ(arrivals > 0, distance < 0.6f) << distance << " m";
        walker.StopAbility();
    }
}

TEST_F(WalkerTest, APlacementWithinTwoMetresIsATweenAtWalkingPaceFartherItIsImmediate) {
    auto& changer = enemy.AddComponent<IA::EnemyLocationChanger>();
    struct Case {
        float distance;
        bool instant;
    };
    for (const Case c : {Case{1.5f, false}, Case{2.0f, false}, Case{2.5f, true}}) {
        // Each case starts from the same spot and location, otherwise the second would measure its
        // distance from where the first one ended.
        walker.MoveToTransformInstant(Spot({0, 0, 0}));
        changer.SetLocation(Scene::Location::Initial);
        // Level with the enemy as the agent placed it on the mesh, so the distance is exact.
        const Vector3 target = enemy.transform().position() + Vector3(c.distance, 0, 0);
        walker.MoveToTransform(Spot(target), Scene::Location::SilentLocation).Forget();
        if (c.instant) {
            Frames(1);
        } else {
            // Eased (out-quad) over distance / walking speed.
            const int frames = static_cast<int>(c.distance / kDt + 0.5f);
            Frames(frames / 2);
            // Half the time of an out-quad ease covers 1 - 0.5 * 0.5 = 75% of the way, which
            // leaves 0.375 m of 1.5 m and 0.5 m of 2 m, both above the 0.2 checked.
            EXPECT_GT(glm::distance(enemy.transform().position(), target), 0.2f) << c.distance;
            // Stops one frame short of the end, for 1.5 m at 15 + 14 = 29 of 30 frames, to see the
            // location still unchanged. The two frames after it pass the end.
            Frames(frames - frames / 2 - 1);
            EXPECT_EQ(changer.Location(), Scene::Location::Initial) << "set once the move is over";
            Frames(2);
        }
        EXPECT_LT(glm::distance(enemy.transform().position(), target), 0.05f) << c.distance;
        EXPECT_EQ(changer.Location(), Scene::Location::SilentLocation) << c.distance;
        Frames(2);
        EXPECT_LT(glm::distance(agent.nextPosition(), target), 0.05f) << "the agent stands there too";
    }
}

TEST_F(WalkerTest, APlacementTweenOfADestroyedEnemyEndsWithoutTouchingIt) {
    walker.MoveToTransform(Spot({1.5f, 0, 0}), Scene::Location::SilentLocation).Forget();
    // Three frames are 0.15 s of a 1.5 s move, so the enemy is destroyed with the tween under way.
    // The 40 frames after that outlast what remained of it.
    Frames(3);
    ASSERT_GT(tweens.ActiveCount(), 0);
    world.DestroyImmediate(enemy);
    Frames(40);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(WalkerTest, PathsReachTheNearestMeshPointWithinTwoAndAHalfMetresAndAreRefusedWithoutAnAgent) {
    // The mesh ends at about x = 9.5, so 11.5 lies 2 m outside and is pulled back to the edge,
    // while 14 lies 4.5 m outside, beyond the 2.5 m search. The calculator keeps both the point
    // asked for and the point found.
    auto near = calculator.CalculatePath({11.5f, 0, 0});
    ASSERT_TRUE(near.has_value()) << "2 m beyond the mesh's edge (the floor's less the agent's radius)";
    ASSERT_FALSE(near->corners.empty());
    EXPECT_NEAR(near->corners.back().x, 9.5f, 0.2f);
    EXPECT_NEAR(calculator.lastSampledPosition.x, 9.5f, 0.2f);
    EXPECT_EQ(calculator.originalPosition, Vector3(11.5f, 0, 0));
    EXPECT_FALSE(calculator.CalculatePath({14, 0, 0}).has_value()) << "4.5 m beyond it";
    agent.SetEnabled(false);
    EXPECT_FALSE(calculator.CalculatePath({5, 0, 0}).has_value());
    const Vector3 before = agent.destination();
    // The path was calculated while the agent was still enabled and is valid in itself, so the
    // refusal can only come from the agent's state. The check on the log depends on the walker's
    // message keeping this text.
    walker.SetDestination(*near, {11.5f, 0, 0});
    EXPECT_TRUE(log.Contains("MAL: no se ha podido asignar el path"));
    EXPECT_EQ(agent.destination(), before);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
