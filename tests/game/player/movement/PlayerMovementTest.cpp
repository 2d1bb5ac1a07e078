/*
 * Drives the player template through a test room and measures where its body ends up after a
 * stretch of simulated time. A test places the player with SpawnAt, which also switches the
 * controls on, then gives an input and runs the clock. Positions come from the character
 * controller's transform; deaths and floor tags come from events. Walking and climbing are
 * separate movement objects behind the same call, so a pointer fetched earlier may no longer be
 * the one in charge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/player/movement/ExternalMovesReceiver.h"
#include "game/player/movement/FloorDetector.h"
#include "game/player/movement/PlayerFallDetector.h"
#include "tests/game/player/avatar/PlayerTestKit.h"

namespace Zundrel::Game::Player {
namespace {

using Engine::Vector3;
using Testing::PlayerWorld;

// The player template in the test room, spawned at one of the room's points and let loose.
class PlayerMovementTest : public PlayerWorld {
protected:
    // The player is spawned into the loaded room, so the room must stay declared before the
    // player: members are initialised in declaration order.
    PlayerMovementTest() : room(LoadLevel("levels/Room.scene.json")), player(SpawnTemplate(room)) {
        Frames(1);
    }
    // A missing point ends this helper but not the calling test. The spawn task is not awaited;
    // the 0.2 seconds of frames let it run before movement and look are switched on.
    void SpawnAt(const std::string& point) {
        Engine::SceneObject* spawn = world.FindObjectByName(point);
        ASSERT_NE(spawn, nullptr) << point;
        player.Spawn(spawn->transform(), true, {}).Forget();
        Seconds(0.2);
        player.SetCanMove(true);
        player.SetCanLook(true);
    }
    Engine::CharacterController& Body() { return *player.playerMovementWalk->characterController; }
    Vector3 Position() { return Body().transform().position(); }
    // Lets the body settle on the floor before measuring.
    void Settle() { Seconds(0.3); }

    Engine::Scene& room;
    Player& player;
};

TEST_F(PlayerMovementTest, WalkingForwardStopsAtTheWallAndNeverPassesIt) {
    SpawnAt("Spawn");
    Settle();
    const Vector3 start = Position();
    player.PlayerMovement()->Move({0.0f, 1.0f});
    Seconds(0.5);
    EXPECT_NEAR(Position().z - start.z, 2.0f, 0.1f) << "4 units per second standing";
    Seconds(2.0);
    // Unhindered, 2.5 seconds at 4 units per second would cover 10 units. The bound is 5 - 0.25 -
    // 0.3 = 4.45 plus 0.01 of tolerance, and the check against 4.2 shows that the body did get as
    // far as the wall.
    EXPECT_LT(Position().z, 5.0f - 0.25f - 0.3f + 0.01f) << "the wall's near face, less the body's radius";
    EXPECT_GT(Position().z, 4.2f);
    EXPECT_NEAR(Position().x, 0.0f, 0.01f);
    EXPECT_TRUE(Body().isGrounded());
}

TEST_F(PlayerMovementTest, SpeedFollowsTheModifierAndDiagonalsAreNotFaster) {
    struct Case {
        Data::BidimensionalInput input;
        float speedModifier;
        float expectedDistance;  // after one second
    };
    // At 4 units per second, a modifier of 50 gives 4 * 1.5 = 6 and -100 gives 0. The input (1, 1)
    // has length 1.41, so without a limit it would cover about 5.66.
    const Case cases[] = {
        {{0.0f, 1.0f}, 0.0f, 4.0f},
        {{1.0f, 1.0f}, 0.0f, 4.0f},
        {{1.0f, 0.0f}, 50.0f, 6.0f},
        {{0.0f, 1.0f}, -100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SpawnAt("SpawnOpen");
        Settle();
        // The modifier replaces the last one: added to the 50 before it, -100 would leave 2 units
        // instead of 0.
        player.PlayerMovement()->SetSpeedModifier(c.speedModifier);
        const Vector3 from = Position();
        player.PlayerMovement()->Move(c.input);
        Seconds(1.0);
        // Input stays in force until stopped, so it must not run on into the next case.
        player.PlayerMovement()->StopMovement();
        const Vector3 moved = Position() - from;
        EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.z * moved.z), c.expectedDistance, 0.12f)
            << "input (" << c.input.horizontal << ", " << c.input.vertical << "), modifier "
            << c.speedModifier;
    }
}

TEST_F(PlayerMovementTest, ABlockedPlayerDropsInputAndHangsInTheAir) {
    SpawnAt("SpawnHigh");
    // No settling here, as the body must still be in the air when it is blocked.
    player.SetCanMove(false);
    const Vector3 start = Position();
    player.PlayerMovement()->Move({0.0f, 1.0f});
    Seconds(0.5);
    EXPECT_EQ(Position(), start) << "no input and no gravity while blocked";
    player.SetCanMove(true);
    Seconds(0.5);
    const Vector3 after = Position();
    EXPECT_NEAR(after.z, start.z, 1e-4f) << "the dropped input is not revived";
    // 9 * 0.5 = 4.5, whereas an accelerating fall from rest at 9.81 would cover only about 1.2
    // units in that time.
    EXPECT_NEAR(start.y - after.y, 4.5f, 0.1f) << "a constant fall of 9 units per second";
}

TEST_F(PlayerMovementTest, OnlyAFallLongerThanTheLimitIsDeadly) {
    struct Case {
        const char* spawn;
        bool deadly;
    };
    for (const Case& c : {Case{"SpawnLow", false}, Case{"SpawnHigh", true}}) {
        int deaths = 0;
        Engine::EventHandle handle = player.OnDeadByAccident().Add([&] { ++deaths; });
        SpawnAt(c.spawn);
        Seconds(2.0);
        EXPECT_EQ(deaths, c.deadly ? 1 : 0) << c.spawn;
        EXPECT_EQ(player.Alive(), !c.deadly) << c.spawn;
        // The handler holds a reference to this pass's counter, so it goes before the counter
        // does.
        player.OnDeadByAccident().Remove(handle);
        player.Reset();
    }
}

TEST_F(PlayerMovementTest, TheFloorTagIsReportedOnlyWhenItChanges) {
    std::vector<std::string> tags;
    auto* floor = player.GetComponent<FloorDetector>();
    ASSERT_NE(floor, nullptr);
    // Subscribed before the first spawn, so that the first floor found is recorded too.
    floor->OnFloorTagChanged.Add([&](const std::string& tag) { tags.push_back(tag); });
    SpawnAt("Spawn");
    Seconds(0.5);
    EXPECT_EQ(tags, (std::vector<std::string>{"TileSurface"}));
    SpawnAt("SpawnOnCarpet");
    Seconds(0.5);
    EXPECT_EQ(tags, (std::vector<std::string>{"TileSurface", "CarpetSurface"}));
}

TEST_F(PlayerMovementTest, AClimbAreaSwitchesToClimbingAlongTheViewWithoutGravity) {
    SpawnAt("SpawnBesideClimb");
    Settle();
    IPlayerMovement* walk = player.PlayerMovement();
    walk->Move({0.0f, 1.0f});
    Seconds(0.5);
    ASSERT_TRUE(player.Climbing()) << "the body walked into the volume tagged Climb";
    IPlayerMovement* climb = player.PlayerMovement();
    EXPECT_NE(climb, walk);
    EXPECT_FALSE(walk->CanMove());
    EXPECT_TRUE(climb->CanMove());
    EXPECT_TRUE(player.playerAnimatorRef->BodyAnimator()->GetBool("climb"));

    // Looking up, the climb goes up at 2 units per second.
    player.PlayerCamera()->CameraMovement()->SetDesiredRotation({0.0f, -90.0f});
    player.PlayerCamera()->CameraMovement()->ForceRotation();
    const Vector3 start = Position();
    climb->Move({0.0f, 1.0f});
    Seconds(0.5);
    EXPECT_NEAR(Position().y - start.y, 1.0f, 0.05f);
    climb->StopMovement();
    const float height = Position().y;
    Seconds(0.5);
    EXPECT_EQ(Position().y, height) << "no gravity while climbing";

    // A slight push climbs but does not animate.
    climb->Move({0.0f, 0.05f});
    Seconds(0.5);
    EXPECT_GT(Position().y, height);
    EXPECT_EQ(player.playerAnimatorRef->currentSpeed, 0.0f);
}

TEST_F(PlayerMovementTest, WalkingIntoAPushableCrateGivesItAPush) {
    SpawnAt("SpawnBesideCrate");
    Settle();
    auto* crate = world.FindObjectByName("Crate")->GetComponent<Engine::Rigidbody>();
    const Vector3 start = crate->transform().position();
    player.PlayerMovement()->Move({0.0f, 1.0f});
    Seconds(1.0);
    EXPECT_GT(crate->transform().position().z, start.z + 0.1f);
}

TEST_F(PlayerMovementTest, AnExternalPushMovesThePlayerBackAndGivesTheControlsBack) {
    SpawnAt("Spawn");
    Settle();
    auto* receiver = player.GetComponent<ExternalMovesReceiver>();
    ASSERT_NE(receiver, nullptr);
    const Vector3 start = Position();
    // The direction points along +z, yet the body ends 2 units towards -z: the push goes against
    // the direction given.
    Engine::Task<> push = receiver->ApplyMoveByDirection(2.0f, 0.5f, {0.0f, 0.0f, 1.0f},
                                                         Engine::AnimationCurve::Linear(0, 0, 1, 1));
    Frames(1);
    EXPECT_FALSE(player.CanMove());
    EXPECT_FALSE(player.CanLook());
    EXPECT_FALSE(player.CanBeCatched()) << "a scripted move";
    // A tenth of a second more than the push lasts, so the controls are back by the time they are
    // checked.
    Seconds(0.6);
    EXPECT_TRUE(push.IsCompleted());
    EXPECT_NEAR(Position().z, start.z - 2.0f, 0.05f);
    EXPECT_TRUE(player.CanMove());
    EXPECT_TRUE(player.CanLook());
    EXPECT_TRUE(player.CanBeCatched());
}

}  // namespace
}  // namespace Zundrel::Game::Player
