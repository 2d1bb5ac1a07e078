/*
 * Tests the reactions that turn what an enemy senses, or the end of its chase, into clips, dropped
 * props, moved helpers and an escape route. The fixture tests raise events by hand on one enemy's
 * fakes and check right after each Invoke, so the effects have to happen inside the call itself.
 * Their evidence is the shared list of lines, or the transforms and bodies that changed. The
 * run-away test builds its own world instead, with a real nav mesh, walker and sight, and there
 * the enemy is awakened and the loop stepped once before a sighting is raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/loop/FrameLoop.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/reactions/EnemyEffectReactions.h"
#include "game/enemy/ai/senses/SeeTargetAbility.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"
#include "tests/engine/navigation/NavTestLevels.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/enemy/core/AIFixture.h"
#include "tests/game/enemy/reactions/ReactionsFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using ReactionsTesting::Lines;

// Keeps the location in a plain field, so a test can put an enemy elsewhere by writing it and a
// reaction that sets or changes it is visible at once. Leaving completes immediately, a forced
// location is ignored, and the fake never raises its start event itself.
class FakeLocation final : public Engine::Component, public ILocationChanger {
public:
    Scene::Location location = Scene::Location::Initial;
    Engine::Event<Scene::Location> started;
    Engine::Event<Scene::Location>& OnStartInNewLocation() override { return started; }
    Scene::Location Location() const override { return location; }
    void SetLocation(Scene::Location value) override { location = value; }
    Engine::Task<> LeaveLocation(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void SetLocationToInitial() override { location = Scene::Location::Initial; }
    void ChangeLocation(Scene::Location value) override { location = value; }
    void ForceNextLocation(Scene::Location) override {}
};

class EnemyEffectReactionsTest : public ::testing::Test, protected ReactionsTesting::ReactionsWorld {
protected:
    EnemyParts guard = MakeEnemy("Guard");
};

TEST_F(EnemyEffectReactionsTest, OnlyANoiseWithinReachMakesTheEnemyPerformOrDropWhatItHolds) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "Startle";
    Engine::PhysicsWorld physics{world};
    physics.Install(loop);
    Engine::SceneObject& tray = Object("Tray", guard.object);
    auto& body = tray.AddComponent<Engine::Rigidbody>();
    // Starts out kinematic so that the check at the end can only pass if the drop itself released
    // the body.
    body.isKinematic = true;
    OnEnemy<EnemyDoAnimationOnHearNoise>(*guard.object, [&](auto& c) { c.clips = {clip}; });
    OnEnemy<EnemyDropObjectOnHearNoise>(*guard.object, [&](auto& c) {
        c.objectToDrop = &tray;
        c.objectToDropRigibody = &body;
    });

    // The two noises bracket the reach: at x = 1.01 neither reaction fires and the tray stays on
    // its parent, at exactly 1.0 both do, so the limit is inclusive.
    guard.hearing->noise.Invoke({1.01f, 0.0f, 0.0f}, Scene::Location::Initial);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(tray.transform().parent(), &guard.object->transform());

    guard.hearing->noise.Invoke({1.0f, 0.0f, 0.0f}, Scene::Location::Initial);
    EXPECT_EQ(lines, (Lines{"perform Startle walk 0 at Guard"}));
    EXPECT_EQ(tray.transform().parent(), nullptr);
    EXPECT_FALSE(body.isKinematic);
}

TEST_F(EnemyEffectReactionsTest, TheEndOfAChasePlaysItsClipsWhereTheAgentStands) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "Pant";
    guard.object->AddComponent<Engine::NavMeshAgent>();
    OnEnemy<PlayAnimationOnStopFollowingPlayer>(*guard.object, [&](auto& c) {
        c.animationClips = {clip};
        // This setting decides the word in the recorded line: switched off it gives "stay", while
        // the startle reaction above, which leaves its setting alone, is recorded with "walk".
        c.walkAfter = false;
    });
    guard.chase->Stop_();
    EXPECT_EQ(lines, (Lines{"perform Pant stay 0 at Guard"}));
}

TEST_F(EnemyEffectReactionsTest, ASightingMovesOnlyTheListedEnemiesThatAreElsewhere) {
    auto& sight = guard.object->AddComponent<IA::Testing::FakeSight>();
    Engine::SceneObject& hall = Object("HallSpot");
    hall.transform().SetPosition({4.0f, 0.0f, 2.0f});
    // The number itself does not matter, but it has to differ from Initial, because the helpers
    // that should count as elsewhere keep that default.
    const auto cellar = static_cast<Scene::Location>(3);
    struct Helper {
        Engine::SceneObject* object;
        FakeLocation* location;
    };
    std::vector<Helper> helpers;
    for (const char* name : {"Away", "Already", "NoWalker"}) {
        Engine::SceneObject& o = Object(name);
        helpers.push_back({&o, &o.AddComponent<FakeLocation>()});
        // The third helper is elsewhere too, but it gets no walker, which separates "has nothing
        // to move it with" from "is already there" as a reason for staying put.
        if (std::string(name) != "NoWalker") {
            o.AddComponent<IA::Testing::FakeEnemyWalker>();
        }
    }
    helpers[1].location->location = cellar;
    auto& mover = guard.object->AddComponent<MoveEnemyToPositionOnSeePlayer>();
    mover.enemiesToMove = {helpers[0].object, helpers[1].object, helpers[2].object};
    mover.transformWhereMove = &hall;
    mover.locationWhereMove = cellar;

    sight.seen.Invoke();
    // The first helper alone passes both conditions. The other two are compared with the hall's
    // position and not with a fixed spot, since it only matters that they were not sent there.
    EXPECT_EQ(helpers[0].object->transform().position(), hall.transform().position());
    EXPECT_NE(helpers[1].object->transform().position(), hall.transform().position());
    EXPECT_NE(helpers[2].object->transform().position(), hall.transform().position());
    world.Destroy(mover);
    // One frame is run before the handlers are counted, so that the destruction has been carried
    // through by then.
    Frames(1);
    EXPECT_EQ(sight.seen.Count(), 0u) << "its sight handler goes with it";
}

// The run-away points on a floor: the enemy walks to the farthest from the target's feet.
TEST(RunAwayTest, TheFarthestPointWinsAndTheFirstOfEqualDistancesIsTaken) {
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::NavMesh mesh{Engine::NavTestLevels::TestSettings()};
    mesh.Install(world, loop);
    ASSERT_TRUE(mesh.Build({Engine::NavTestLevels::Floor(-10.0f, 10.0f, -10.0f, 10.0f)}, "floor").ok);
    Engine::Scene& scene = world.CreateScene("Level");
    // Created dormant so that the agent, target, sight and run-away points are all wired before
    // Awaken lets the components start.
    Engine::SceneObject& enemy = world.CreateDormant("Guard", nullptr, scene);
    auto& agent = enemy.AddComponent<Engine::NavMeshAgent>();
    auto& walker = enemy.AddComponent<Abilities::EnemyWalkerNavigation>();
    walker.agent = &agent;
    auto& calculator = enemy.AddComponent<Abilities::PathCalculatorAbilityNavigation>();
    calculator.agent = &agent;
    Engine::SceneObject& feet = world.CreateObject("Feet", nullptr, &scene);
    auto& target = feet.AddComponent<IA::Testing::FakeTarget>();
    target.feet = &feet.transform();
    Player::Testing::FakePlayer player;
    player.target = &target;
    auto& sight = enemy.AddComponent<Abilities::SeeTargetAbility>();
    sight.player = &player;
    auto& runAway = enemy.AddComponent<Abilities::RunAwaySetWalkerFarthestDestinationOnSeeTarget>();
    runAway.seeTargetAbility = &sight;
    runAway.walkerNavigation = &walker;
    runAway.pathCalculator = &calculator;
    // Measured from the feet's first position the points lie 3, 6 and 6 away, so the second and
    // third tie and the order of this array decides the winner.
    const Engine::Vector3 spots[] = {{3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 6.0f}, {-6.0f, 0.0f, 0.0f}};
    for (const Engine::Vector3& spot : spots) {
        Engine::SceneObject& point = world.CreateObject("RunAwayPoint", nullptr, &scene);
        point.transform().SetPosition(spot);
        runAway.transformsToRunAway.push_back(&point);
    }
    world.Awaken(enemy);
    loop.Step(0.05f);

    sight.OnTargetSeen().Invoke();
    EXPECT_NEAR(glm::distance(walker.Destination(), spots[1]), 0.0f, 0.1f)
        << "6 m north and 6 m west tie: the one listed first";
    // From (5, 0, 5) the distances become about 5.4, 5.1 and 12.1, so the third point now wins
    // clearly. It also shows that the choice is made anew at each sighting and not kept from the
    // first.
    feet.transform().SetPosition({5.0f, 0.0f, 5.0f});
    sight.OnTargetSeen().Invoke();
    EXPECT_NEAR(glm::distance(walker.Destination(), spots[2]), 0.0f, 0.1f);
    // Has to come before the end of the test, while the world and the loop that the mesh was
    // installed into still exist.
    mesh.Uninstall(world, loop);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
