/*
 * Puts a small ragdoll through a fall, a get-up and the placing of its root, and checks who moves
 * the bones at each stage. The fixture builds a root with an animator and two kinematic bones,
 * hands them to the ragdoll component and runs its start. The tests then call the ragdoll's
 * switches and timed fades, and let the world's steps carry the fades forward.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ragdoll/PhysicsRagdollAnimator.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

// A body of two bones under its root, one metre above a floor: the hips and the chest above them.
class PhysicsRagdollAnimatorTest : public PhysicsFixture {
protected:
    // The bones have a layer of their own so that a search for the ground can leave them out.
    static constexpr int kBoneLayer = 9;

    PhysicsRagdollAnimatorTest() {
        Floor();
        root = &Object("Guard", {0, 0, 0});
        animator = &root->AddComponent<Animator>();
        // The chest hangs under the hips, so its local 0.5 puts it at a height of 1.5. With radii
        // of 0.2 the two spheres are 0.1 apart and do not touch.
        hips = &Bone("Hips", {0, 1, 0}, root);
        chest = &Bone("Chest", {0, 0.5f, 0}, hips);
        ragdoll = &root->AddComponent<PhysicsRagdollAnimator>();
        ragdoll->animator = animator;
        ragdoll->bones = {hips->GetComponent<Rigidbody>(), chest->GetComponent<Rigidbody>()};
        ragdoll->pelvis = hips->GetComponent<Rigidbody>();
        // The animator, bones and pelvis must be assigned before this, as it runs the components'
        // starts.
        world.RunStarts();
        Steps(1);
    }

    SceneObject& Bone(const char* name, const Vector3& local, SceneObject* parent) {
        SceneObject& bone = world.CreateObject(name, parent);
        bone.transform().SetLocalPosition(local);
        bone.SetLayer(kBoneLayer);
        bone.AddComponent<SphereCollider>().radius = 0.2f;
        Body(bone, true);
        return bone;
    }
    // Adding a half before the cast rounds to the nearest step, so a quotient just under a whole
    // number, as float division can give, does not lose one.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    SceneObject* root = nullptr;
    Animator* animator = nullptr;
    SceneObject* hips = nullptr;
    SceneObject* chest = nullptr;
    PhysicsRagdollAnimator* ragdoll = nullptr;
};

TEST_F(PhysicsRagdollAnimatorTest, AFallHandsTheBonesToPhysicsAndAGetUpPutsThemBackOnThePose) {
    ragdoll->StopAllFades();
    ragdoll->SetBonesKinematic(false);
    ragdoll->SetFreeFall(true);
    ragdoll->SetRagdollBlend(1.0f);
    // The delay of 0.15 s falls between the two checks that follow, at 0.1 s and 0.2 s.
    ragdoll->SwitchAnimator(false, 0.15f);
    ragdoll->FadeMusclePower(0.01f, 0.75f, 0.0f);
    Seconds(0.1f);
    EXPECT_TRUE(animator->enabled()) << "switched off only after its delay";
    Seconds(0.1f);
    EXPECT_FALSE(animator->enabled());
    Seconds(1.0f);
    EXPECT_LT(hips->transform().position().y, 0.5f) << "fallen to the floor";
    EXPECT_NEAR(ragdoll->MusclePower(), 0.01f, 1e-4f);

    // The fades of the fall are dropped first, so that none of them can work against the get-up
    // fades started below.
    ragdoll->StopAllFades();
    ragdoll->SwitchAnimator(true, 0.0f);
    ragdoll->FollowAnimation(0.75f, 0.2f);
    ragdoll->SetFreeFall(false);
    ragdoll->FadeMusclePower(0.85f, 1.0f, 0.05f);
    ragdoll->FadeRagdollBlend(0.0f, 1.25f, 0.0f);
    EXPECT_TRUE(animator->enabled());
    Seconds(0.3f);
    EXPECT_NEAR(hips->transform().localPosition().y, 1.0f, 1e-3f) << "following the pose fully from 0.2 s";
    // This makes 1.3 s since the get-up began, past both the blend's 1.25 s and the muscle power's
    // 0.05 s delay plus 1 s.
    Seconds(1.0f);
    EXPECT_NEAR(ragdoll->RagdollBlend(), 0.0f, 1e-4f);
    EXPECT_NEAR(ragdoll->MusclePower(), 0.85f, 1e-4f);
    EXPECT_TRUE(hips->GetComponent<Rigidbody>()->isKinematic) << "animated again";
    EXPECT_NEAR(chest->transform().localPosition().y, 0.5f, 1e-4f);
}

TEST_F(PhysicsRagdollAnimatorTest, TheHipsTellTheWayUp) {
    struct Case {
        Vector3 euler;  // of the hips
        bool noneAllowed;
        RagdollGetUpType expected;
    };
    // Pitching the hips by -90 turns their forward side up. At zero it is level and favours
    // neither side: that gives None where allowed and FromBack otherwise. The last row adds a turn
    // of 30 to show that the heading has no influence.
    const Case cases[] = {
        {{-90, 0, 0}, false, RagdollGetUpType::FromBack},     // chest to the sky
        {{90, 0, 0}, false, RagdollGetUpType::FromFacedown},  // chest to the floor
        {{0, 0, 0}, true, RagdollGetUpType::None},            // still standing
        {{0, 0, 0}, false, RagdollGetUpType::FromBack},       // no none: the chest decides
        {{-90, 30, 0}, true, RagdollGetUpType::FromBack},
    };
    for (const Case& c : cases) {
        hips->transform().SetEulerAngles(c.euler);
        EXPECT_EQ(ragdoll->CanGetUp(Math::kUp, c.noneAllowed), c.expected)
            << c.euler.x << "," << c.euler.y << " none allowed " << c.noneAllowed;
    }
}

TEST_F(PhysicsRagdollAnimatorTest, TheRootMovesUnderTheFallenHipsOntoTheGroundAndTheBonesStay) {
    root->transform().SetPosition({0, 0.3f, 0});
    // Set after the root, because moving the root would carry the hips along.
    hips->transform().SetPosition({2, 0.2f, 1});
    hips->transform().SetEulerAngles({-90, 0, 0});  // on its back
    const Vector3 chestBefore = chest->transform().position();
    // Lying on its back, the body's up axis points from hips to head, here -z. Flattened and
    // reversed it gives the way to the feet, +z.
    const Vector3 towardsFeet =
        -glm::normalize(Vector3(hips->transform().up().x, 0, hips->transform().up().z));
    physics.SyncTransforms();
    // The mask leaves out the bones' layer; otherwise a search below the hips could meet the
    // body's own spheres instead of the floor.
    ragdoll->RepositionRootToBody(RagdollGetUpType::FromBack, kAllLayers & ~(1u << kBoneLayer));
    EXPECT_NEAR(root->transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(root->transform().position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(root->transform().position().y, 0.0f, 1e-3f) << "on the floor's top";
    EXPECT_NEAR(glm::dot(root->transform().forward(), towardsFeet), 1.0f, 1e-3f)
        << "getting up from the back faces the feet";
    // The bones are children of the root, so they stay put only if the move of the root is undone
    // for them.
    EXPECT_NEAR(glm::distance(chest->transform().position(), chestBefore), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
