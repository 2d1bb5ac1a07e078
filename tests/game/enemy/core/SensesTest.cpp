/*
 * Drives an enemy's sight and hearing, and the rule for catching a hunted character, by direct
 * calls instead of a running game. The sight and hearing fixtures wire one ability to a fake
 * player or a fake noise source, count its events and leave it begun, so a test changes the scene,
 * triggers one check or noise and compares counts. Sight works when CheckTarget is called, hearing
 * when the noise manager raises its event. Distances and angles are tried just inside, exactly on
 * and just outside a limit, because which side a limit belongs to is part of the rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemy/ai/senses/EnemyListenNoiseAbility.h"
#include "game/enemy/ai/senses/SeeTargetAbility.h"
#include "game/enemy/ai/targets/AITargetBehaviour.h"
#include "game/enemy/ai/targets/TargetBehaviour.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

using Environment::Noise::NoiseIntensity;

// An enemy whose eyes stand at 1.5 m looking along +z, and the player's body, a box, somewhere around.
class SightWorld {
public:
    SightWorld() {
        eyes.transform().SetPosition({0.0f, 1.5f, 0.0f});
        auto& box = body.AddComponent<Engine::BoxCollider>();
        box.size = {0.5f, 1.8f, 0.5f};
        target = &body.AddComponent<TargetBehaviour>();
        target->targetCollidersCheckPositionFree.Collider = &box;
        target->targetCollidersCheckPositionFree.CheckPosition = &body;
        player.target = target;
        // The ability is added while the enemy is switched off, so its eyes and player are already
        // set when the object becomes active.
        enemy.SetActive(false);
        sight = &enemy.AddComponent<SeeTargetAbility>();
        sight->originTransform = &eyes;
        sight->player = &player;
        enemy.SetActive(true);
        sight->OnTargetSeen().Add([this] { ++seen; });
        sight->OnTargetLost().Add([this] { ++lost; });
        // Begun after the counters are attached, so an event raised from here on cannot be missed.
        sight->BeginAbility();
    }
    void PlaceBody(Engine::Vector3 at) {
        body.transform().SetPosition(at);
        // Moving a transform does not by itself move the collider in the physics; without this
        // sync the sight ray would meet the body at its former place.
        physics.SyncTransforms();
    }
    void Wall(float z) {
        Engine::SceneObject& wall = world.CreateObject("Wall");
        wall.transform().SetPosition({0.0f, 1.5f, z});
        // Centred at eye height and 20 m wide, so a level ray along z cannot pass above or beside
        // it.
        wall.AddComponent<Engine::BoxCollider>().size = {20.0f, 3.0f, 0.1f};
        physics.SyncTransforms();
    }

    // The order of these members matters: the physics and the three objects are built from the
    // world, and the eyes need the enemy as parent.
    Engine::World world;
    Engine::PhysicsWorld physics{world};
    Player::Testing::FakePlayer player;
    Engine::SceneObject& enemy = world.CreateObject("Guard");
    Engine::SceneObject& eyes = world.CreateObject("Eyes", &enemy);
    Engine::SceneObject& body = world.CreateObject("PlayerBody");
    TargetBehaviour* target = nullptr;
    SeeTargetAbility* sight = nullptr;
    int seen = 0;
    int lost = 0;
};

struct SightCase {
    // Becomes the end of the generated test name, so it must be unique and hold just letters,
    // digits and underscores; hence 14_9 for 14.9.
    const char* name;
    Engine::Vector3 body;
    int maskLevel;
    bool wall;
    bool seen;
};

class SightTest : public ::testing::TestWithParam<SightCase>, protected SightWorld {};

// Each case gets a new fixture, so the counters start at zero and one check must raise exactly one
// event. A first check that fails raises the lost event even though nothing had been seen before.
TEST_P(SightTest, SeesThePlayerByNearDistanceConeRangeMaskAndRay) {
    const SightCase& c = GetParam();
    PlaceBody(c.body);
    target->SetMaskedToEnemiesWithLevel(c.maskLevel);
    if (c.wall) {
        // Halfway to the body at z = 6, so the wall stands between eyes and target.
        Wall(3.0f);
    }
    sight->CheckTarget();
    EXPECT_EQ(sight->SeeTarget(), c.seen);
    EXPECT_EQ(seen, c.seen ? 1 : 0);
    EXPECT_EQ(lost, c.seen ? 0 : 1);
}

// The angle of 90 degrees is measured to either side of +z and includes its edge: a body at x = 5,
// z = 0 is at exactly 90 and seen, while z = -0.2 makes it about 92.3 and unseen. The range
// excludes its end, so 14.9 m is seen and 15 m is not. Close by, the angle does not count: 1.2 m
// behind is seen, 2 m behind is not.
INSTANTIATE_TEST_SUITE_P(
    Positions, SightTest,
    ::testing::Values(SightCase{"BehindWithinTheNearDistance", {0.0f, 1.5f, -1.2f}, 0, false, true},
                      SightCase{"BehindBeyondTheNearDistance", {0.0f, 1.5f, -2.0f}, 0, false, false},
                      SightCase{"InFrontAt14_9m", {0.0f, 1.5f, 14.9f}, 0, false, true},
                      SightCase{"InFrontAtExactly15m", {0.0f, 1.5f, 15.0f}, 0, false, false},
                      SightCase{"OnTheConeEdge", {5.0f, 1.5f, 0.0f}, 0, false, true},
                      SightCase{"JustOutsideTheCone", {5.0f, 1.5f, -0.2f}, 0, false, false},
                      SightCase{"MaskedAtTheSightsLevel", {0.0f, 1.5f, 5.0f}, 1, false, false},
                      SightCase{"BehindAWall", {0.0f, 1.5f, 6.0f}, 0, true, false}),
    [](const ::testing::TestParamInfo<SightCase>& param) { return std::string(param.param.name); });

TEST(SightRulesTest, AHiddenPlayerIsNotSeenAndAClosedSightRaisesNothing) {
    SightWorld w;
    w.PlaceBody({0.0f, 1.5f, 5.0f});
    w.target->SetIsVisible(false);
    w.sight->CheckTarget();
    EXPECT_EQ(w.lost, 1);
    // After the stop a check with the player in plain view must leave the sum of both counters at
    // the 1 reached before, and SeeTarget stays false.
    w.sight->StopAbility();
    w.target->SetIsVisible(true);
    w.sight->CheckTarget();
    EXPECT_EQ(w.seen + w.lost, 1);
    EXPECT_FALSE(w.sight->SeeTarget());
}

TEST(SightRulesTest, AStunnedPlayerIsLostOnEveryCheckWhileSeeTargetKeepsItsValue) {
    SightWorld w;
    w.sight->canSeePlayerWhileStuned = false;
    w.PlaceBody({0.0f, 1.5f, 5.0f});
    w.sight->CheckTarget();
    ASSERT_TRUE(w.sight->SeeTarget());
    // With canBeStunned false the sight takes the player as stunned. Both following checks raise
    // the lost event again, yet SeeTarget keeps the true of the first check, so a listener to the
    // events and a reader of SeeTarget get different answers here.
    w.player.canBeStunned = false;
    w.sight->CheckTarget();
    w.sight->CheckTarget();
    EXPECT_EQ(w.lost, 2);
    EXPECT_TRUE(w.sight->SeeTarget());
    // Allowed to see a stunned player, it sees him.
    w.sight->canSeePlayerWhileStuned = true;
    w.sight->CheckTarget();
    EXPECT_EQ(w.seen, 2);
}

TEST(SightRulesTest, ModifyingTheAngleCompoundsAndIsLogged) {
    Engine::CaptureSink log;
    SightWorld w;
    // Each change is a percentage of the current angle, not of the starting one: 90 becomes 45,
    // then 22.5. Taken from the start, two cuts of 50 would leave 0.
    w.sight->ModifySeeAngle(-50.0f);
    w.sight->ModifySeeAngle(-50.0f);
    EXPECT_FLOAT_EQ(w.sight->AngleToSee(), 22.5f);
    EXPECT_TRUE(log.Contains("Modified Angle to see is 22.5"));
}

TEST(TargetTest, AHuntedCharacterIsCaughtWithinOneAndAHalfMetresUntilACatchAndAgainAfterItsEnd) {
    Engine::World world;
    Engine::PhysicsWorld physics{world};
    Engine::SceneObject& body = world.CreateObject("Character");
    body.transform().SetPosition({0.0f, 1.0f, 0.0f});
    auto& box = body.AddComponent<Engine::BoxCollider>();
    box.size = {0.5f, 2.0f, 0.5f};
    Engine::SceneObject& feet = world.CreateObject("Feet", &body);
    feet.transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto& target = body.AddComponent<AITargetBehaviour>();
    target.feetPos = &feet;
    target.targetCollidersCheckPositionFree.Collider = &box;
    target.targetCollidersCheckPositionFree.CheckPosition = &body;
    // Run after the feet, collider and check position are assigned, so starting components find
    // them set.
    world.RunStarts();
    Engine::SceneObject& catcher = world.CreateObject("Catcher");
    Engine::SceneObject& catcherFeet = world.CreateObject("CatcherFeet");
    Engine::SceneObject& catcherEyes = world.CreateObject("CatcherEyes");
    // Places the catcher's body and feet at one z and its eyes at another, so each distance can be
    // tested while the other is well out of reach. The sync lets the physics follow before the
    // question is asked.
    const auto canCatchFrom = [&](float feetZ, float eyesZ) {
        catcher.transform().SetPosition({0.0f, 1.0f, feetZ});
        catcherFeet.transform().SetPosition({0.0f, 0.0f, feetZ});
        catcherEyes.transform().SetPosition({0.0f, 1.0f, eyesZ});
        physics.SyncTransforms();
        return target.CanBeCatched(catcherFeet.transform(), catcherEyes.transform(), catcher.transform(),
                                   0xFFFFFFFFu);
    };
    EXPECT_TRUE(canCatchFrom(-1.4f, -3.0f));
    EXPECT_FALSE(canCatchFrom(-1.5f, -3.0f)) << "exactly 1.5 m is out of reach";
    EXPECT_TRUE(canCatchFrom(-3.0f, -1.4f)) << "the eyes are close enough";
    // A catch in progress makes the target not alive and refuses a second one from a distance that
    // was accepted before; FinishCatch lifts that.
    target.OnCatch(catcher.transform());
    EXPECT_FALSE(target.Alive());
    EXPECT_FALSE(canCatchFrom(-1.4f, -3.0f));
    target.FinishCatch();
    EXPECT_TRUE(canCatchFrom(-1.4f, -3.0f));
}

struct HearingCase {
    float distance;
    NoiseIntensity intensity;
    bool heard;
};

// Ears at the origin; the defaults: 15 m of reach, a minimum of 0.2 m.
class HearingWorld {
public:
    HearingWorld() {
        enemy.SetActive(false);
        hearing = &enemy.AddComponent<EnemyListenNoiseAbility>();
        hearing->earsTransform = &enemy;
        hearing->noiseManager = &noise;
        enemy.SetActive(true);
        // Noises and alarms have separate counters, so a test can tell which of the two events an
        // alarm raised.
        hearing->OnHearNoise().Add([this](Engine::Vector3, Scene::Location) { ++heard; });
        hearing->OnHearAlarm().Add([this](Engine::Vector3, Scene::Location) { ++alarms; });
        hearing->BeginAbility();
    }
    // Each case alone: the counts before it are taken away.
    void Check(const std::vector<HearingCase>& cases) {
        for (const HearingCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.distance) + " m, intensity " +
                         std::to_string(static_cast<int>(c.intensity)));
            // The difference also shows a noise reported twice, which would give 2 where 1 is
            // expected.
            const int before = heard;
            noise.onNoise.Invoke({c.distance, 0.0f, 0.0f}, Scene::Location::Initial, c.intensity);
            EXPECT_EQ(heard - before, c.heard ? 1 : 0);
        }
    }

    Environment::Noise::Testing::FakeNoiseManager noise;  // outlives the world, whose hearing leaves it
    Engine::World world;
    Engine::SceneObject& enemy = world.CreateObject("Guard");
    EnemyListenNoiseAbility* hearing = nullptr;
    int heard = 0;
    int alarms = 0;
};

TEST(HearingTest, ThreeBandsOfDistanceAskForRisingIntensityAndEveryLimitIsExcluded) {
    HearingWorld w;
    // The reach of 15 m falls into thirds ending at 5, 10 and 15 m, which ask for at least Weak,
    // Medium and Strong. The ends belong to no band: even a Strong noise at exactly 5, 10 or 15 m
    // goes unheard, as does one at the minimum of 0.2 m. Silence is not heard at 3 m either.
    w.Check({{3.0f, NoiseIntensity::Weak, true},
             {6.0f, NoiseIntensity::Weak, false},
             {5.0f, NoiseIntensity::Strong, false},
             {7.0f, NoiseIntensity::Medium, true},
             {10.0f, NoiseIntensity::Strong, false},
             {12.0f, NoiseIntensity::Medium, false},
             {12.0f, NoiseIntensity::Strong, true},
             {15.0f, NoiseIntensity::Strong, false},
             {0.1f, NoiseIntensity::Strong, false},
             {0.2f, NoiseIntensity::Strong, false},
             {3.0f, NoiseIntensity::Silence, false}});
    EXPECT_EQ(w.alarms, 0);
}

TEST(HearingTest, AlarmsAreHeardAnywhereUnlessTheEnemyIgnoresThemThenTheyCountAsTheLoudestNoise) {
    HearingWorld w;
    w.noise.onNoise.Invoke({40.0f, 0.0f, 0.0f}, Scene::Location::SilentLocation, NoiseIntensity::Alarm);
    EXPECT_EQ(w.alarms, 1);
    w.hearing->canListenAlarm = false;
    // Ignored as an alarm, it follows the distance rules of a Strong noise: 12 m is in the last
    // band, 40 m is out of reach. The alarm counter stays at 1.
    w.Check({{40.0f, NoiseIntensity::Alarm, false}, {12.0f, NoiseIntensity::Alarm, true}});
    EXPECT_EQ(w.alarms, 1);
}

TEST(HearingTest, AModifierCutsTheReachAndZeroGivesItBack) {
    HearingWorld w;
    // Cuts 50 percent of 15 m, and the bands shrink along: they now end at 2.5, 5 and 7.5 m, so a
    // Weak noise at 3 m is lost and a Strong one at 7 m still heard.
    w.hearing->ModifyNoiseDistance(50.0f);
    EXPECT_FLOAT_EQ(w.hearing->CurrentMaxDistanceToHear(), 7.5f);
    w.Check({{2.0f, NoiseIntensity::Weak, true},
             {3.0f, NoiseIntensity::Weak, false},
             {4.0f, NoiseIntensity::Medium, true},
             {5.0f, NoiseIntensity::Strong, false},
             {7.0f, NoiseIntensity::Strong, true},
             {8.0f, NoiseIntensity::Strong, false}});
    w.hearing->ModifyNoiseDistance(0.0f);
    w.Check({{3.0f, NoiseIntensity::Weak, true}, {12.0f, NoiseIntensity::Strong, true}});
    // A maximum lowered below the modifier leaves a negative reach: only alarms get through.
    w.hearing->ModifyNoiseDistance(50.0f);
    // The cut stays the 7.5 m worked out earlier instead of following the new maximum: 5 - 7.5 =
    // -2.5 m.
    w.hearing->maxDistanceToHear = 5.0f;
    w.Check({{1.0f, NoiseIntensity::Strong, false}});
    w.noise.onNoise.Invoke({1.0f, 0.0f, 0.0f}, Scene::Location::Initial, NoiseIntensity::Alarm);
    EXPECT_EQ(w.alarms, 1);
}

TEST(HearingTest, StoppedItHearsNothingAndForcedItHearsAtOnce) {
    HearingWorld w;
    w.hearing->StopAbility();
    w.Check({{3.0f, NoiseIntensity::Strong, false}});
    w.hearing->BeginAbility();
    // A second begin must not subscribe twice, or the next noise would be counted as 2.
    w.hearing->BeginAbility();
    w.Check({{3.0f, NoiseIntensity::Strong, true}});
    // At 90 m this is far beyond the reach, so the forced call skips the distance rules.
    w.hearing->ForceListenNoise({90.0f, 0.0f, 0.0f}, Scene::Location::SilentLocation);
    EXPECT_EQ(w.heard, 2);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
