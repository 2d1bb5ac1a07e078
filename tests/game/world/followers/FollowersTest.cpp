/*
 * Tests objects that follow others: a camera that eases towards its target, attaches to a hiding
 * place and returns, a ragdoll camera that copies a bone, and a component that turns to face a
 * target. The camera follows the eyes by default; attaching or retargeting switches it to another
 * transform, and Disattach sends it back. The tasks returned by these calls are kept and examined
 * after a number of frames, so durations are checked by counting frames.
 */
#include "game/world/followers/Followers.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/async/CancellationToken.h"
#include "engine/core/Transform.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

// At this step 15 frames are 0.25 s, just past a 0.2 s attach.
constexpr float kFrame = 1.0f / 60.0f;

// A camera rig following an eye point, and a hiding place to attach to.
class FollowersTest : public Testing::WorldFixture {
protected:
    FollowersTest() {
        follower = &camera.AddComponent<SmoothTransformFollower>();
        follower->transformToFollow = &eyes;
        // The follower gets its first frame with everything still at its starting place, before a
        // test moves anything.
        Frames(1, kFrame);
    }
    float Distance(const Engine::Vector3& to) const {
        return glm::distance(camera.transform().position(), to);
    }

    Engine::SceneObject& eyes = Object("Eyes");
    Engine::SceneObject& hideout = Object("Hideout");
    Engine::SceneObject& camera = Object("Camera");
    SmoothTransformFollower* follower = nullptr;
};

// The eyes jump one unit. In each of the 30 frames x must grow and yet stay below 1, which rules
// out overshooting, stalling and snapping to the target; after half a second it must be past 0.95.
TEST_F(FollowersTest, DetachedItDampsTowardsAJumpedTargetWithoutOvershootingOrLocking) {
    eyes.transform().SetPosition({1.0f, 0.0f, 0.0f});
    float last = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1, kFrame);
        const float x = camera.transform().position().x;
        EXPECT_GT(x, last) << "frame " << frame;
        EXPECT_LT(x, 1.0f) << "frame " << frame;
        last = x;
    }
    EXPECT_GT(last, 0.95f) << "close after half a second";
}

// The hideout shifts 0.02 per frame after the attach. A locked camera keeps up within 1e-4, while
// one with an offset is still eased and so trails by more than 1e-3.
TEST_F(FollowersTest, AttachedWithoutOffsetItLocksOnceNearAndWithAnOffsetNever) {
    struct Case {
        const char* label;
        Engine::Vector3 offset;
        bool locks;
    };
    const Case cases[] = {{"offset 0", {0, 0, 0}, true}, {"offset 0.5", {0.5f, 0, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        hideout.transform().SetPosition({0.0f, 0.0f, 2.0f});
        Engine::Task<> attach = follower->AttachToTransform(hideout.transform(), c.offset, 0.2f, {});
        Frames(15, kFrame);
        ASSERT_TRUE(attach.IsCompleted());
        EXPECT_TRUE(follower->Attached());
        for (int frame = 0; frame < 10; ++frame) {
            hideout.transform().Translate({0.02f, 0.0f, 0.0f});
            Frames(1, kFrame);
            const float off = Distance(hideout.transform().position() + c.offset);
            if (c.locks) {
                EXPECT_LT(off, 1e-4f) << "frame " << frame;
            } else {
                EXPECT_GT(off, 1e-3f) << "frame " << frame;
            }
        }
        follower->Disattach();
        EXPECT_FALSE(follower->Attached());
        // Puts the eyes where the camera is, so the easing has nothing to chase before the next
        // case.
        eyes.transform().SetPosition(camera.transform().position());
    }
}

// Cancelled after 30 frames, half of a 1 s move over 4 units. The task still ends as completed,
// not cancelled, and the follower counts as attached. Another 60 frames would have been enough to
// finish the move, so staying below 3.5 shows that it stopped.
TEST_F(FollowersTest, ACancelledAttachStopsItsMoveWhereItIsAndStillEndsAttached) {
    follower->SetSmoothTime(100.0f);  // the per-frame follow hardly moves: the tween is what shows
    hideout.transform().SetPosition({0.0f, 0.0f, 4.0f});
    Engine::CancellationTokenSource cancel;
    Engine::Task<> attach = follower->AttachToTransform(hideout.transform(), {}, 1.0f, cancel.Token());
    Frames(30, kFrame);
    EXPECT_FALSE(attach.IsCompleted());
    cancel.Cancel();
    Frames(1, kFrame);
    EXPECT_TRUE(attach.IsCompletedSuccessfully());
    EXPECT_TRUE(follower->Attached());
    const float stopped = camera.transform().position().z;
    Frames(60, kFrame);
    EXPECT_GT(stopped, 1.0f);
    EXPECT_LT(camera.transform().position().z, 3.5f) << "the move was killed where it was";

    Engine::CancellationTokenSource already;
    // Here the token is cancelled before the call: the task is complete on return, yet the move
    // still runs. 40 frames (0.67 s) cover its 0.5 s, and with the smooth time at 100 easing alone
    // could not have got there.
    already.Cancel();
    follower->Disattach();
    Engine::SceneObject& window = Object("Window");
    window.transform().SetPosition({3.0f, 0.0f, 0.0f});
    Engine::Task<> at = follower->AttachToTransform(window.transform(), {}, 0.5f, already.Token());
    EXPECT_TRUE(at.IsCompletedSuccessfully());
    EXPECT_TRUE(follower->Attached());
    Frames(40, kFrame);
    EXPECT_LT(Distance({3.0f, 0.0f, 0.0f}), 1e-3f) << "the move ran on to its end";
}

TEST_F(FollowersTest, RetargetingCopyingAndTheDefaultTarget) {
    hideout.transform().SetPositionAndRotation({0.0f, 0.0f, 1.0f}, Engine::Math::Euler({0.0f, 90.0f, 0.0f}));
    Engine::Task<> follow = follower->SetTransformToFollow(hideout.transform(), {}, 0.1f, {});
    Frames(10, kFrame);
    EXPECT_TRUE(follow.IsCompleted());
    EXPECT_FALSE(follower->Attached()) << "a new target without attaching";
    EXPECT_EQ(follower->CurrentTransformToFollow(), &hideout.transform());

    // Unlike the plain attach, this one also takes over the rotation, here the hideout's 90 degree
    // turn.
    Engine::Task<> copy = follower->AttachToTransformAndCopy(hideout.transform(), {}, 0.2f, {});
    Frames(20, kFrame);
    EXPECT_TRUE(follower->Attached());
    EXPECT_NEAR(camera.transform().eulerAngles().y, 90.0f, 0.5f);

    // Moves the default target, the eyes, even while the camera is attached elsewhere. The effect
    // on the camera comes only after Disattach, and JumpToTarget then places it there exactly,
    // without easing.
    follower->SetTransformToFollowPosition({0.0f, 5.0f, 0.0f});
    Frames(5, kFrame);
    EXPECT_EQ(eyes.transform().localPosition(), Engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_LT(Distance(hideout.transform().position()), 1e-3f) << "still on the hideout";
    follower->Disattach();
    follower->JumpToTarget();
    EXPECT_EQ(camera.transform().position(), Engine::Vector3(0.0f, 5.0f, 0.0f));
}

TEST_F(FollowersTest, TheRagdollCameraCopiesItsBoneAndTheLookAtTurnsToItsTarget) {
    Engine::SceneObject& bone = Object("Bone");
    bone.transform().SetPositionAndRotation({2.0f, 0.5f, 0.0f}, Engine::Math::Euler({10.0f, 30.0f, 0.0f}));
    Engine::SceneObject& deathCam = Object("DeathCamera");
    auto& ragdoll = deathCam.AddComponent<RagdollFollower>();
    ragdoll.transformToFollow = &bone;
    // Disabled, so that only StartCamera acts: it takes the bone's direction at once and moves the
    // position over 0.1 s. Three frames (0.05 s) find it on the way, nine (0.15 s) at the bone.
    ragdoll.SetEnabled(false);
    ragdoll.StartCamera();
    EXPECT_LT(glm::distance(deathCam.transform().forward(), bone.transform().forward()), 1e-4f);
    Frames(3, kFrame);
    const float halfway = glm::distance(deathCam.transform().position(), {2.0f, 0.5f, 0.0f});
    EXPECT_GT(halfway, 0.01f) << "a 0.1 s move, not a jump";
    EXPECT_LT(halfway, 1.5f);
    Frames(6, kFrame);
    EXPECT_LT(glm::distance(deathCam.transform().position(), {2.0f, 0.5f, 0.0f}), 1e-4f);
    // Once enabled it keeps to the bone frame by frame, so two frames are enough after a jump.
    ragdoll.SetEnabled(true);
    bone.transform().SetPosition({2.0f, 0.1f, 1.0f});
    Frames(2, kFrame);
    EXPECT_LT(glm::distance(deathCam.transform().position(), {2.0f, 0.1f, 1.0f}), 1e-4f);

    Engine::SceneObject& head = Object("Head");
    auto& look = head.AddComponent<TransformLookAt>();
    Frames(1, kFrame);  // nothing to look at: nothing happens
    look.SetTransformToFollow(&bone.transform());
    Frames(1, kFrame);
    const Engine::Vector3 toBone = glm::normalize(bone.transform().position() - head.transform().position());
    EXPECT_LT(glm::distance(head.transform().forward(), toBone), 1e-4f);
    // The direction alone would also fit a head turned upside down; this checks that it stays
    // upright.
    EXPECT_GT(head.transform().up().y, 0.0f);
}

}  // namespace
}  // namespace Zundrel::Game::Environment
