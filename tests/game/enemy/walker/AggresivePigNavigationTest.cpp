/*
 * Tests a charging enemy's walker on a real navigation mesh, with fakes for its tackle, sight,
 * target, sound and level restarts. The fixture wires an agent, a path calculator and the walker
 * on one object; tests raise the tackle's events by hand and step the loop in fixed frames. They
 * then compare position, heading, agent settings and the count of arrivals with numbers worked out
 * from the frame time. Starting to walk and starting to tackle are separate steps, and the charge
 * moves only when both have happened.
 */
#include "game/enemy/ai/walker/AggresivePigNavigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"
#include "tests/engine/navigation/NavTestLevels.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeSight.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/flow/FakeGameRestarter.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

using Engine::Vector3;
constexpr float kDt = 0.05f;
// Differs from layer 0, the one layer in the tackle's mask, so the charger's own capsule is not
// taken for something in its way.
constexpr int kEnemyLayer = 9;

// Has no behaviour of its own: the test starts and ends a tackle by invoking the two events.
class FakeTackle final : public Engine::Component, public IEnemyTackleAttack {
public:
    Engine::Event<> tackle, end;
    Engine::Event<>& OnTackle() override { return tackle; }
    Engine::Event<>& OnEndTackle() override { return end; }
    void DisableAbility() override {}
    void BeginAbility() override {}
    void StopAbility() override {}
};

class Properties final : public Engine::Component, public IEnemyProperties {
public:
    EnemyStatsData stats;
    const IEnemyAsset* Data() const override { return nullptr; }
    // Gives out the address of its own member, so a test can check that the walker holds exactly
    // this object and not merely equal values.
    IEnemyStats* CurrentStats() override { return &stats; }
};

// Degrees the enemy faces off +z, about the vertical.
float Heading(const Engine::Transform& t) {
    const Vector3 f = t.forward();
    // x comes first so that +z gives 0 and +x gives 90; a turn toward +x is positive, matching the
    // angles PlaceTarget takes.
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

// A 20 x 20 m floor with a charger at the origin facing +z, its eyes 1 m up, and the player's body (a sphere
// on the default layer) for its sight to look at.
class ChargerTest : public ::testing::Test {
protected:
    // Installs the systems and builds the floor first, then fills in the walker's fields. The
    // single frame comes last, so it already runs with the complete set-up.
    ChargerTest() {
        tweens.Install(world, loop);
        physics.Install(loop);
        mesh.Install(world, loop);
        const Engine::NavMeshBuildReport report =
            mesh.Build({Engine::NavTestLevels::Floor(-10.0f, 10.0f, -10.0f, 10.0f)}, "floor");
        EXPECT_TRUE(report.ok) << report.message;
        enemy.SetLayer(kEnemyLayer);  // its own capsule is not in the tackle's layers
        eyes.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        agent.acceleration = 50.0f;
        // The turn rate used in the heading test, where a charger turns at a quarter of it.
        agent.angularSpeed = 8.0f;
        walker.agent = &agent;
        walker.capsuleCollider = &capsule;
        walker.walkSpeed = 1.0f;
        walker.runSpeed = 3.5f;
        walker.startTackleSoundName = "Charge";
        // Bit 0 alone, the default layer with the player's sphere on it. Layer 9, the charger's,
        // would be bit 9, that is 512.
        walker.layersToCheckVisibleToTackle = 1u;
        walker.audioProvider = &audio;
        walker.gameRestarter = &restarter;
        walker.OnWalkingDestinationReached().Add([this] { ++arrivals; });
        calculator.agent = &agent;
        sphere.radius = 0.3f;
        target.check = &body.transform();
        target.collider = &sphere;
        sight.eyes = &eyes.transform();
        sight.target = &target;
        Frames(1);
    }
    // Runs while the world, loop and mesh still exist, since members are destroyed only after this
    // body.
    ~ChargerTest() override { mesh.Uninstall(world, loop); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kDt);
        }
    }
    void PlaceTarget(float degrees, float distance) {
        const float radians = degrees * 3.14159265f / 180.0f;
        // The angle is measured from +z toward +x, and the height equals that of the eyes, so the
        // line of sight is level. For 20 degrees and 2 m this gives about (0.68, 1, 1.88).
        body.transform().SetPosition({distance * std::sin(radians), 1.0f, distance * std::cos(radians)});
    }

    Engine::CaptureSink log;
    Game::Testing::FakeGameRestarter restarter;
    Audio::Testing::FakeAudioProvider audio;
    // Members are initialised in the order they are declared: the world must come before the loop
    // and systems that refer to it, and an object before the components added to it. The
    // references below point to things the world owns.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::PhysicsWorld physics{world};
    Engine::NavMesh mesh{Engine::NavTestLevels::TestSettings()};
    Engine::SceneObject& enemy = world.CreateObject("Charger");
    Engine::SceneObject& eyes = world.CreateObject("Eyes", &enemy);
    Engine::SceneObject& body = world.CreateObject("PlayerBody");
    Engine::SphereCollider& sphere = body.AddComponent<Engine::SphereCollider>();
    IA::Testing::FakeTarget& target = body.AddComponent<IA::Testing::FakeTarget>();
    Engine::NavMeshAgent& agent = enemy.AddComponent<Engine::NavMeshAgent>();
    Engine::CapsuleCollider& capsule = enemy.AddComponent<Engine::CapsuleCollider>();
    FakeTackle& tackle = enemy.AddComponent<FakeTackle>();
    IA::Testing::FakeSight& sight = enemy.AddComponent<IA::Testing::FakeSight>();
    AggresivePigNavigation& walker = enemy.AddComponent<AggresivePigNavigation>();
    PathCalculatorAbilityNavigation& calculator = enemy.AddComponent<PathCalculatorAbilityNavigation>();
    int arrivals = 0;
};

// At 2 m a target 10 degrees off is still inside the cone and one 20 degrees off is outside. At 4
// m even 10 degrees makes the charger turn, so distance counts as well as angle.
TEST_F(ChargerTest, ChargesStraightAheadAndTurnsSlowlyOnlyTowardATargetOutsideTheNarrowCone) {
    struct Case {
        const char* name;
        float degrees;
        float distance;
        bool turns;
    };
    const std::vector<Case> cases = {
        {"2 m straight ahead", 0.0f, 2.0f, false},
        {"2 m, 10 degrees off", 10.0f, 2.0f, false},
        {"2 m, 20 degrees off", 20.0f, 2.0f, true},
        {"4 m, 10 degrees off: beyond the reach", 10.0f, 4.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        walker.StopAbility();
        // A fresh object stands at the origin facing +z. The expected headings count from 0, so
        // the turn left by an earlier case must be undone.
        walker.MoveToTransformInstant(world.CreateObject("Start").transform());
        Frames(1);
        PlaceTarget(c.degrees, c.distance);
        walker.BeginAbility(true);
        tackle.tackle.Invoke();
        const Vector3 before = enemy.transform().position();
        Frames(1);
        const Vector3 moved = enemy.transform().position() - before;
        // 3 m/s over 0.05 s is 0.15 m. The run speed of 3.5 would give 0.175 m, outside the
        // tolerance of 0.01.
        EXPECT_NEAR(moved.z, AggresivePigNavigation::kChargeSpeed * kDt, 0.01f) << "3 m/s, not the run speed";
        // A quarter of 8 degrees per second over one frame of the 20-degree or 10-degree gap, roughly.
        const float expected = c.turns ? c.degrees * 8.0f * 0.25f * kDt : 0.0f;
        // 20 degrees off gives 20 * 8 * 0.25 * 0.05 = 2 degrees, and 10 degrees off gives 1.
        EXPECT_NEAR(Heading(enemy.transform()), expected, 0.1f);
        // Leaves the charge, so the next case starts a new one instead of going on with this one.
        tackle.end.Invoke();
    }
}

// Follows one charger through walking, a tackle while stopped, a tackle while walking, death and a
// stop. The tackle state and the walking state are independent: the event switches braking,
// priority and sound even on a stopped charger, but does not move it.
TEST_F(ChargerTest, TheTackleSwitchesBrakingPriorityAndSoundAndOnlyAWalkingChargerMoves) {
    walker.BeginAbility();
    EXPECT_TRUE(agent.autoBraking);
    EXPECT_EQ(agent.avoidancePriority, 4);
    walker.StopAbility();

    PlaceTarget(0.0f, 2.0f);
    tackle.tackle.Invoke();
    EXPECT_TRUE(walker.Tackling());
    EXPECT_FALSE(agent.autoBraking);
    EXPECT_EQ(agent.avoidancePriority, 1);
    ASSERT_EQ(audio.Played(), (std::vector<std::string>{"Charge"}));
    ASSERT_TRUE(audio.calls[0].position.has_value());
    const Vector3 standing = enemy.transform().position();
    Frames(5);
    EXPECT_EQ(enemy.transform().position(), standing) << "a stopped charger stands still";

    // The tackle begun above is still on, so beginning to walk is enough to set the charge moving.
    walker.BeginAbility(false);
    // A destination at its feet: no arrival while it charges.
    walker.SetDestination(*calculator.CalculatePath({0.0f, 0.0f, 0.3f}), {0.0f, 0.0f, 0.3f});
    // Four frames at 3 m/s cover 0.6 m, past the destination at 0.3 m. The charge therefore
    // crosses it without counting an arrival, and the 0.5 m bound below is met.
    Frames(4);
    EXPECT_EQ(arrivals, 0);
    EXPECT_GT(enemy.transform().position().z, standing.z + 0.5f);

    // Death must undo what the tackle changed, with braking back on and priority back from 1 to 4,
    // and must also switch off the capsule.
    walker.OnDie();
    EXPECT_FALSE(walker.Tackling());
    EXPECT_FALSE(capsule.enabled());
    EXPECT_TRUE(agent.autoBraking);
    EXPECT_EQ(agent.avoidancePriority, 4);
    EXPECT_FALSE(agent.isStopped);
    Frames(1);
    EXPECT_GT(arrivals, 0) << "back on its path, it arrives";

    tackle.tackle.Invoke();
    walker.StopAbility();
    EXPECT_FALSE(walker.Tackling()) << "a stop leaves the charge too";
}

// The stats component is added after the fixture's set-up, and running the starts does not make
// the walker read it; only the level start does. The speeds then replace the fixture's 1.0 and
// 3.5, and BeginAbility(true) picks the run speed.
TEST_F(ChargerTest, TakesItsStatsAtEachLevelStartAndRefusesCrouchAndClimb) {
    auto& properties = enemy.AddComponent<Properties>();
    properties.stats.speed = 1.5f;
    properties.stats.runSpeed = 4.5f;
    world.RunStarts();
    EXPECT_EQ(walker.Stats(), nullptr);
    restarter.StartLevel();
    EXPECT_EQ(walker.Stats(), &properties.stats);
    EXPECT_FLOAT_EQ(walker.WalkSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(walker.RunSpeed(), 4.5f);
    walker.BeginAbility(true);
    EXPECT_FLOAT_EQ(walker.Speed(), 4.5f);

    const std::vector<std::function<void()>> refused = {
        [this] { walker.OnStartCrouching(); }, [this] { walker.OnStopCrouching(); },
        [this] { walker.OnStartClimbing(); }, [this] { walker.OnStopClimbing(); }};
    // The four calls must throw rather than do nothing, so asking this walker to crouch or climb
    // shows up as an error in the caller.
    for (const auto& call : refused) {
        EXPECT_THROW(call(), std::logic_error);
    }
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
