/*
 * Checks how an enemy's body goes limp at death and comes back to its animation. Three ways are
 * covered: bones switched between kinematic and free, a ragdoll package driven by commands, and a
 * recorded pose blended back over time; the last test swaps the held weapon for a loose one. The
 * fall and the return come from life, whose events the ragdoll parts follow, or from direct calls
 * to the part under test. FakeRagdollAnimator moves nothing: it writes each command as text with
 * its numbers, so a test can compare a whole sequence, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollAnimator.h"
#include "game/enemy/body/ragdoll/EnemyElementOutOfRagdollSwitcher.h"
#include "game/enemy/body/ragdoll/RagDollAbility.h"
#include "game/enemy/body/ragdoll/RagDollAnimatorAbility.h"
#include "game/enemy/body/ragdoll/RagdollBone.h"
#include "game/enemy/body/ragdoll/ResurrectFromRagdollToAnimation.h"
#include "tests/game/enemy/body/HitFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Abilities::RagDollAnimatorAbility;
using Character::RagdollBone;
using Engine::RagdollGetUpType;
using Testing::Lines;

// The ragdoll facility: notes each call and answers the way up it is given.
class FakeRagdollAnimator final : public Engine::RagdollAnimator {
public:
    Lines calls;
    // The answer CanGetUp gives, unless the caller allows None: then it is None whatever is stored
    // here.
    RagdollGetUpType way = RagdollGetUpType::FromFacedown;

    void StopAllFades() override { calls.push_back("StopAllFades"); }
    void SetBonesKinematic(bool k) override { calls.push_back(k ? "Kinematic" : "Dynamic"); }
    void SetFreeFall(bool on) override { calls.push_back(on ? "FreeFall on" : "FreeFall off"); }
    bool FreeFall() const override { return false; }
    void SetRagdollBlend(float b) override { calls.push_back("Blend " + Number(b)); }
    float RagdollBlend() const override { return 0.0f; }
    float MusclePower() const override { return 1.0f; }
    void SwitchAnimator(bool on, float delay) override {
        calls.push_back(std::string("Animator ") + (on ? "on" : "off") + " after " + Number(delay));
    }
    void FadeMusclePower(float to, float duration, float delay) override {
        calls.push_back("Muscles " + Number(to) + " over " + Number(duration) + " after " + Number(delay));
    }
    void FadeRagdollBlend(float to, float duration, float delay) override {
        calls.push_back("Blend " + Number(to) + " over " + Number(duration) + " after " + Number(delay));
    }
    void FollowAnimation(float duration, float fullFrom) override {
        calls.push_back("Follow " + Number(duration) + " full from " + Number(fullFrom));
    }
    void RepositionRootToBody(RagdollGetUpType getUp, uint32_t layers) override {
        calls.push_back("Reposition " + std::to_string(static_cast<int>(getUp)) + " on " +
                        std::to_string(layers));
    }
    RagdollGetUpType CanGetUp(Engine::Vector3, bool noneAllowed) const override {
        return noneAllowed ? RagdollGetUpType::None : way;
    }
    void CrossFadeAnimated(std::string_view state, float seconds) override {
        calls.push_back("CrossFade " + std::string(state) + " " + Number(seconds));
    }

private:
    static std::string Number(float v) {
        std::string s = std::to_string(v);
        // to_string prints six decimals, which hides float noise, and the tail of zeros is cut:
        // 0.85 comes as "0.850000" and leaves as "0.85", 10 goes from "10.000000" to "10." and
        // then "10". The dot stops the cut, so the zeros of a whole number stay.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
        return s;
    }
};

class RagdollTest : public ::testing::Test, protected Testing::HitWorld {
protected:
    // Layer names are shared by the whole process, so the destructor puts the defaults back;
    // otherwise later tests would find "Ragdoll" on layer 12.
    RagdollTest() { Engine::Layers::SetName(12, "Ragdoll"); }
    ~RagdollTest() override { Engine::Layers::ResetToDefaults(); }

    // A bone below `parent` at a local position, on the layer "Default" with no tag.
    RagdollBone& Bone(const char* name, Engine::SceneObject& parent, Engine::Vector3 local) {
        Engine::SceneObject& object = Object(name, &parent);
        object.transform().SetLocalPosition(local);
        object.AddComponent<Engine::Rigidbody>();
        return object.AddComponent<RagdollBone>();
    }
};

TEST_F(RagdollTest, BonesFallWithTheLifeAndComeBackToTheirPose) {
    RagdollBone& hips = Bone("Hips", *enemy, {0, 1, 0});
    RagdollBone& head = Bone("Head", hips.gameObject(), {0, 0.6f, 0});
    head.gameObject().tag = "Player";
    auto& ragdoll = enemy->AddComponent<EnemyRagdoll>();
    world.RunStarts();
    ragdoll.Initialize();
    for (RagdollBone* bone : {&hips, &head}) {
        EXPECT_TRUE(bone->Kinematic());
        EXPECT_EQ(bone->gameObject().tag, "Body");
        EXPECT_EQ(bone->gameObject().layer(), 12);
    }
    EXPECT_EQ(ragdoll.Bones().size(), 2u);

    ragdoll.EnableRagdoll(DieReason::GENERAL);
    // The reason and the fall are separate: the bones are let go by the death with ragdoll that
    // life raises next, not by this call.
    EXPECT_TRUE(hips.Kinematic()) << "a reason alone changes nothing";

    life->Die(true);
    EXPECT_FALSE(hips.Kinematic());
    EXPECT_FALSE(head.Kinematic());
    // One bone is moved and the other turned, so the return has to restore both position and
    // rotation.
    hips.transform().SetLocalPosition({1, 0.2f, 3});
    head.transform().SetLocalEulerAngles({90, 0, 0});
    Start(life->BackFromDead(true));
    EXPECT_TRUE(hips.Kinematic());
    EXPECT_TRUE(Engine::Math::Approximately(hips.transform().localPosition(), {0, 1, 0}));
    EXPECT_TRUE(Engine::Math::Approximately(head.transform().localEulerAngles(), {0, 0, 0}, 1e-3f));

    // Only this component is removed, and the bones stay. A listener left behind in life would
    // make them fall at the next death.
    world.DestroyImmediate(ragdoll);
    life->Die(true);
    EXPECT_TRUE(hips.Kinematic()) << "a destroyed ragdoll no longer listens";
}

TEST_F(RagdollTest, ABoneWithoutItsLayerOrBodyIsTold) {
    // Takes back the name the constructor gave layer 12. Both messages are expected from one
    // Initialize, so the first lack does not end it.
    Engine::Layers::ResetToDefaults();
    Engine::SceneObject& bare = Object("Bare", enemy);
    bare.AddComponent<RagdollBone>().Initialize();
    EXPECT_TRUE(log.Contains("'Bare': no Rigidbody"));
    EXPECT_TRUE(log.Contains("no layer 'Ragdoll'"));
}

class RagdollAnimatorTest : public RagdollTest {
protected:
    // The ability is wired but not initialized, and two of the tests use it like that. Bandage
    // starts inactive so that its showing at the return can be seen; Holster is the one the fall
    // has to hide.
    RagdollAnimatorTest() {
        package = &enemy->AddComponent<FakeRagdollAnimator>();
        ability = &enemy->AddComponent<RagDollAnimatorAbility>();
        ability->ragdoll = package;
        ability->snapToGroundLayer = 1;
        hidden = &Object("Holster");
        shown = &Object("Bandage");
        shown->SetActive(false);
        ability->disableObjectsOnRagdoll = {hidden};
        ability->enableObjectsOnRestored = {shown};
    }

    FakeRagdollAnimator* package = nullptr;
    RagDollAnimatorAbility* ability = nullptr;
    Engine::SceneObject* hidden = nullptr;
    Engine::SceneObject* shown = nullptr;
};

TEST_F(RagdollAnimatorTest, TheBodyFallsLimpAndGetsUpByTheSideItLiesOn) {
    ability->Initialize();
    const Lines getUp = {"StopAllFades",
                         "Animator on after 0",
                         "Follow 0.75 full from 0.2",
                         "FreeFall off",
                         "Muscles 0.85 over 1 after 0.05",
                         "Blend 0 over 1.25 after 0",
                         "Reposition 0 on 1"};
    EXPECT_EQ(package->calls, getUp) << "Initialize starts the body animated";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "GetUpFace") << "with a get-up clip, already";

    package->calls.clear();
    // The ability itself is not called here: after Initialize it follows the life, and the death
    // alone sets off the fall.
    life->Die(true);
    EXPECT_EQ(package->calls, (Lines{"StopAllFades", "Dynamic", "FreeFall on", "Blend 1",
                                     "Animator off after 0.15", "Muscles 0.01 over 0.75 after 0"}));
    EXPECT_FALSE(hidden->activeSelf());

    struct Case {
        RagdollGetUpType lies;
        const char* state;
    };
    const Case cases[] = {{RagdollGetUpType::FromBack, "GetUpBack"},
                          {RagdollGetUpType::FromFacedown, "GetUpFace"},
                          {RagdollGetUpType::None, "GetUpFace"}};
    for (const Case& c : cases) {
        package->way = c.lies;
        package->calls.clear();
        // Update stores the side the body lies on and RestoreRagdoll reads it, so the order
        // matters: without Update a row would still use the side of the one before. None has no
        // clip of its own and gets up with the face-down one.
        ability->Update();
        ability->RestoreRagdoll();
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.state);
        EXPECT_EQ(package->calls.back(), "Reposition " + std::to_string(static_cast<int>(c.lies)) + " on 1")
            << "the way stored by the last frame";
        EXPECT_TRUE(shown->activeSelf());
    }
}

TEST_F(RagdollAnimatorTest, FullMusclesStayAsTheyAreAndATestStatePlaysOnTheModel) {
    // At 1 the fade of the muscles is left out of the sequence, where the test above has one to
    // 0.01. A named test state adds the CrossFade as the last call.
    ability->FadeMusclesTo = 1.0f;
    ability->TestPlayAnimOnRagdoll = "Flail";
    ability->EnableRagdoll();
    EXPECT_EQ(package->calls, (Lines{"StopAllFades", "Dynamic", "FreeFall on", "Blend 1",
                                     "Animator off after 0.15", "CrossFade Flail 0.15"}));
}

TEST_F(RagdollAnimatorTest, WithoutAnAnimatorTheGetUpRunsWithoutAClip) {
    // Only the animator component goes. The seven calls of the get-up still reach the package;
    // what falls away is the clip and its log line.
    world.DestroyImmediate(*animator);
    ability->RestoreRagdoll();
    EXPECT_EQ(package->calls.size(), 7u);
    EXPECT_FALSE(log.Contains("gets up"));
}

TEST_F(RagdollTest, ABlendBackReachesTheRecordedPose) {
    RagdollBone& arm = Bone("Arm", *enemy, {0.3f, 1.2f, 0});
    auto& resurrect = enemy->AddComponent<HitEnemy::ResurrectFromRagdollToAnimation>();
    resurrect.RecordAnimationData();
    arm.transform().SetLocalPosition({2, 0, 0});
    resurrect.LerpToAnimation();
    EXPECT_TRUE(Engine::Math::Approximately(arm.transform().localPosition(), {0.3f, 1.2f, 0}))
        << "a blend above 1 is the pose itself";

    // Moved along x alone, from 0.3 to 2.3, so x tells the whole way. After 0.5 s the arm has to
    // lie between 0.4 and 2.2, and after 1.1 s the blend is over.
    arm.transform().SetLocalPosition({2.3f, 1.2f, 0});
    resurrect.StartLerping();
    EXPECT_TRUE(resurrect.Lerping());
    EXPECT_EQ(resurrect.blendSpeed, 0.0f);
    Seconds(0.5);
    resurrect.LerpToAnimation();
    EXPECT_GT(arm.transform().localPosition().x, 0.4f) << "on its way after half a second";
    EXPECT_LT(arm.transform().localPosition().x, 2.2f);
    Seconds(0.6);
    EXPECT_FALSE(resurrect.Lerping());
    resurrect.LerpToAnimation();
    EXPECT_NEAR(arm.transform().localPosition().x, 0.3f, 1e-4f);
}

TEST_F(RagdollTest, TheHeldWeaponGoesLooseWhileTheBodyIsARagdoll) {
    Engine::SceneObject& hand = Object("Hand", enemy);
    Engine::SceneObject& held = Object("Shotgun", &hand);
    Engine::SceneObject& loose = Object("LooseShotgun");
    loose.SetActive(false);
    // The test hands it no life: it sits below the enemy and follows that enemy's death.
    auto& switcher = hand.AddComponent<EnemyElementOutOfRagdollSwitcher>();
    switcher.weaponGraphics = &held;
    switcher.weaponOnRagdollGraphics = &loose;
    // No enemy stands above this one and its loose weapon is unset, yet its start has to pass, and
    // the weapon both switchers name still has to follow the enemy's death and return.
    auto& orphan = Object("Stray").AddComponent<EnemyElementOutOfRagdollSwitcher>();
    orphan.weaponGraphics = &held;
    world.RunStarts();

    life->Die(true);
    EXPECT_FALSE(held.activeSelf());
    EXPECT_TRUE(loose.activeSelf());
    Start(life->BackFromDead(true));
    EXPECT_TRUE(held.activeSelf());
    EXPECT_FALSE(loose.activeSelf());
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
