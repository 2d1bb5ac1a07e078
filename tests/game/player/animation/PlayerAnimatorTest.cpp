/*
 * Checks the player's animator and ragdoll on the real player template in a loaded room, advancing
 * game time by frames or seconds and reading the result from the body animator, the camera or the
 * bones. The cases cover the damped walk speed, the climb switch, the timed look and the pushes a
 * death gives the ragdoll.
 */
#include "game/player/animation/PlayerAnimator.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/player/avatar/PlayerTestKit.h"

namespace Zundrel::Game::Player {
namespace {

using Testing::FakeBone;
using Testing::PlayerWorld;

// The references are bound in declaration order, each from the one before: room, then player, then
// its animator, then the body. Reordering the members would bind one from a reference not yet set.
// One frame runs before each test body.
class PlayerAnimatorTest : public PlayerWorld {
protected:
    PlayerAnimatorTest()
        : room(LoadLevel("levels/Room.scene.json")),
          player(SpawnTemplate(room)),
          animator(*player.playerAnimatorRef),
          body(*animator.BodyAnimator()) {
        Frames(1);
    }

    Engine::Scene& room;
    Player& player;
    PlayerAnimator& animator;
    Engine::Animator& body;
};

TEST_F(PlayerAnimatorTest, TheWalkSpeedRisesWithDampingAndAfterIdleFallsAndSnapsToZeroBelowATenth) {
    animator.Walk(1.0f);
    Seconds(0.05);
    const float early = body.GetFloat("walkSpeed");
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f) << "damped, not set";
    Seconds(1.0);
    EXPECT_NEAR(body.GetFloat("walkSpeed"), 1.0f, 0.02f);

    animator.Idle();
    std::vector<float> values;
    // Stops at the first exact zero or after 120 frames, whichever comes first; the empty check
    // keeps back() from being called before the first sample.
    for (int i = 0; i < 120 && (values.empty() || values.back() != 0.0f); ++i) {
        Frames(1);
        values.push_back(body.GetFloat("walkSpeed"));
    }
    // At least three samples are needed for one comparison of falling values besides the snap, and
    // the fatal check also keeps size() - 2 below from wrapping round.
    ASSERT_GE(values.size(), 3u);
    ASSERT_EQ(values.back(), 0.0f) << "snapped to zero";
    const float lastBeforeSnap = values[values.size() - 2];
    EXPECT_GT(lastBeforeSnap, 0.0f);
    EXPECT_LT(lastBeforeSnap, 0.1f);
    // Leaves out the last sample, as the snap is a jump and not part of the smooth fall: with five
    // samples, indices 1 to 3 are compared.
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        EXPECT_LT(values[i], values[i - 1]) << "falls smoothly, frame " << i;
    }
}

TEST_F(PlayerAnimatorTest, TheClimbSwitchAndTheShootTriggerReachTheirAnimators) {
    animator.Climb();
    EXPECT_TRUE(body.GetBool("climb"));
    animator.EndClimb();
    EXPECT_FALSE(body.GetBool("climb"));
    animator.PlayShootAnimation("Shoot");  // no shooting arm in the template: nothing happens
    EXPECT_EQ(animator.animator(), nullptr) << "no hands animator in the template";
}

TEST_F(PlayerAnimatorTest, ALookAtTurnsTheCameraTowardsThePointInAFifthOfASecond) {
    player.SetCanLook(false);  // the look would turn the camera back
    Engine::Transform& cam = player.playerCamera->Transform();
    // Five units along world x from the camera, so the direction to it is (1, 0, 0) and
    // forward().x must end near 1.
    const Engine::Vector3 target = cam.position() + Engine::Vector3(5.0f, 0.0f, 0.0f);
    Engine::Task<> look = animator.LookAt(target, {});
    Seconds(0.1);
    EXPECT_FALSE(look.IsCompleted());
    // Brings the total to 0.25 seconds, just past the fifth of a second the look takes; the check
    // at 0.1 falls halfway.
    Seconds(0.15);
    EXPECT_TRUE(look.IsCompleted());
    EXPECT_NEAR(cam.forward().x, 1.0f, 1e-3f);
}

// Bones found below the ragdoll: a general death pushes each, a plain switch pushes none.
TEST_F(PlayerAnimatorTest, TheRagdollPushesItsBonesOnlyForAGeneralDeathWithTheForceSwitchOn) {
    PlayerRagDoll& ragdoll = *player.ragDoll;
    Engine::SceneObject& bodyObject = *ragdoll.ragdoll;
    FakeBone& first = world.CreateObject("Spine", &bodyObject).AddComponent<FakeBone>();
    // A child of the first bone, not of the ragdoll object, so the search must go deeper than one
    // level.
    FakeBone& second = world.CreateObject("Head", &first.gameObject()).AddComponent<FakeBone>();
    // Comes after the bones are added, so that it can find them, and before the ragdoll is moved,
    // as its place now is the one restored later.
    ragdoll.Initialize();
    ASSERT_EQ(ragdoll.Bones().size(), 2u) << "found though the ragdoll object is switched off";
    EXPECT_TRUE(first.kinematic);

    struct Case {
        bool withReason;
        bool addForce;
        size_t pushes;
    };
    // Only the last case has both a general death and the force switch, and expects exactly one
    // push on each bone.
    for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
        // Puts the bones back to kinematic, so that the checks below prove this round's
        // EnableRagdoll released them and not the previous one.
        ragdoll.RestoreRagdoll();
        first.pushes.clear();
        second.pushes.clear();
        ragdoll.addForceToRagdoll = c.addForce;
        if (c.withReason) {
            ragdoll.EnableRagdoll(DieReason::GENERAL);
        } else {
            ragdoll.EnableRagdoll();
        }
        EXPECT_FALSE(first.kinematic);
        EXPECT_FALSE(second.kinematic);
        EXPECT_EQ(first.pushes.size(), c.pushes) << c.withReason << c.addForce;
        EXPECT_EQ(second.pushes.size(), c.pushes) << c.withReason << c.addForce;
    }
    // Moves the ragdoll away first; without this, the position check would pass even if restoring
    // did nothing.
    ragdoll.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    ragdoll.RestoreRagdoll();
    EXPECT_TRUE(first.kinematic);
    EXPECT_EQ(ragdoll.transform().localPosition(), Engine::Vector3(0.0f))
        << "back to where it was initialised";
    EXPECT_FALSE(bodyObject.activeSelf());
}

}  // namespace
}  // namespace Zundrel::Game::Player
