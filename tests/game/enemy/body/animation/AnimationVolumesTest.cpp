/*
 * Walks a guard's collider into trigger volumes by calling OnTriggerEnter directly, and checks
 * what the volumes make the guard do. The facade notes a "perform" line and then waits: a test
 * ends the performance with Finish(true) for a full play or Finish(false) for one cut short, and
 * the done events and achievements depend on which it was. Most of the results go into the same
 * shared lines, so one comparison checks order as well as content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "game/enemy/body/animation/AnimationTriggerVolumes.h"
#include "game/enemy/body/animation/EnemyAnimatorHelpers.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/reactions/ReactionsFixture.h"

namespace Zundrel::Game::IA {
namespace {

using Enemy::ReactionsTesting::Lines;
using Enemy::ReactionsTesting::PerformingFacade;

std::shared_ptr<Engine::AnimationClip> Clip(const char* name) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    return clip;
}

// A guard that walks into the volumes: its facade performs until the test ends each performance.
class AnimationVolumesTest : public ::testing::Test, protected Enemy::ReactionsTesting::ReactionsWorld {
protected:
    // The guard is built by its member initializer before this body runs, so it can be tagged and
    // given components here. The volume's trigger collider matters to the one-shot sequence, which
    // must leave it disabled.
    AnimationVolumesTest() {
        guard.object->tag = "Enemy";
        walker = &guard.object->AddComponent<Testing::FakeEnemyWalker>();
        body = &guard.object->AddComponent<Engine::BoxCollider>();
        spot = &Object("Spot");
        volumeObject = &Object("Volume");
        volumeObject->AddComponent<Engine::BoxCollider>().isTrigger = true;
    }

    template <class T>
    T& Volume() {
        auto& volume = volumeObject->AddComponent<T>();
        // Attached before the volume is returned, so "done" takes its place in order among the
        // perform and achieved lines.
        volume.OnAnimationDone.Add([this] { lines.push_back("done"); });
        return volume;
    }
    EnemyDoAnimationOnTriggerEnter& Performance() {
        auto& volume = Volume<EnemyDoAnimationOnTriggerEnter>();
        volume.transformWhereDoAnimation = spot;
        volume.clips = {Clip("Sniff")};
        volume.modifiedClips = {Clip("Sneeze")};
        volume.checkableEventToAchieve = "Sniffed";
        volume.checkableEventsProvider = &checkables;
        Watch("Sniffed");
        return volume;
    }
    // Builds a sequence step with one clip that begins at the spot; Step("Look") is recorded as
    // "perform Look walk 0 at Spot".
    AnimationWithTranslation Step(const char* clip) {
        AnimationWithTranslation step;
        step.beginInTransform = spot;
        step.animationClips = {Clip(clip)};
        return step;
    }

    EnemyParts guard = MakeEnemy("Guard");
    Testing::FakeEnemyWalker* walker = nullptr;
    Engine::Collider* body = nullptr;
    Engine::SceneObject* spot = nullptr;
    Engine::SceneObject* volumeObject = nullptr;
};

TEST_F(AnimationVolumesTest, ARunningEnemyGoesThroughAndAWalkingOneStopsPerformsAndAchieves) {
    auto& volume = Performance();
    // Both entries use the same volume and collider, so the running flag alone decides the
    // outcome, and being ignored once does not use the volume up.
    walker->running = true;
    volume.OnTriggerEnter(*body);
    EXPECT_TRUE(lines.empty());

    walker->running = false;
    volume.OnTriggerEnter(*body);
    EXPECT_EQ(lines, (Lines{"perform Sniff walk 0 at Spot"}));
    // A full play raises the done event first and achieves the checkable event after it.
    guard.facade->Finish(true);
    EXPECT_EQ(lines, (Lines{"perform Sniff walk 0 at Spot", "done", "achieved Sniffed"}));
}

TEST_F(AnimationVolumesTest, APerformanceCutShortRaisesNothing) {
    auto& volume = Performance();
    volume.OnTriggerEnter(*body);
    guard.facade->Finish(false);
    EXPECT_EQ(lines, (Lines{"perform Sniff walk 0 at Spot"}));
}

TEST_F(AnimationVolumesTest, TheModifierBoolChoosesTheModifiedClips) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorParameter cold;
    cold.name = "cold";
    cold.type = Engine::AnimatorParameterType::Bool;
    controller->parameters.push_back(cold);
    auto& animator = guard.object->AddComponent<Engine::Animator>();
    animator.runtimeAnimatorController = controller;
    guard.facade->animator = &animator;
    auto& volume = Performance();
    // The bool starts false, so the first entry takes Sniff. Changing it between the entries shows
    // that the volume reads it again on entry instead of keeping an earlier value.
    volume.reactionModifierVariableName = "cold";
    volume.OnTriggerEnter(*body);
    animator.SetBool("cold", true);
    volume.OnTriggerEnter(*body);
    EXPECT_EQ(lines, (Lines{"perform Sniff walk 0 at Spot", "perform Sneeze walk 0 at Spot"}));
}

TEST_F(AnimationVolumesTest, ATaggedVolumeIgnoresOtherTags) {
    auto& volume = Volume<TaggedEnemyDoAnimationOnTriggerEnter>();
    volume.enemyTag = "Dog";
    volume.OnTriggerEnter(*body);
    volume.enemyTag = "Enemy";
    volume.OnTriggerEnter(*body);
    // The volume has neither clips nor a transform, hence the bare line. The entry made while it
    // wanted "Dog" left nothing, since the guard is tagged "Enemy".
    EXPECT_EQ(lines, (Lines{"perform walk 0"}));
}

TEST_F(AnimationVolumesTest, ASequenceCutMidwayStopsSilentlyAndAOneShotSequencePlaysOnce) {
    auto& sequence = Volume<EnemyDoAnimationSequenceOnTriggerEnter>();
    sequence.enemyTag = "Enemy";
    sequence.animations = {Step("Look"), Step("Listen"), Step("Shrug")};
    sequence.OnAnimationSequenceDone.Add([this] { lines.push_back("sequence done"); });
    Watch("Searched");
    auto& achiever = volumeObject->AddComponent<AchieveCheckableEventOnAnimationSequenceDone>();
    achiever.animationSequence = &sequence;
    achiever.checkableEventToAchieve = "Searched";
    achiever.checkableEventsProvider = &checkables;
    // The starts run once the achiever knows its sequence, event and provider, and before the
    // first entry.
    world.RunStarts();

    sequence.OnTriggerEnter(*body);
    guard.facade->Finish(true);
    guard.facade->Finish(false);  // a see-player reaction cuts the second clip
    // Finish(true) moved the sequence from Look to Listen; Finish(false) dropped the rest, so
    // there is no Shrug and no "sequence done".
    EXPECT_EQ(lines, (Lines{"perform Look walk 0 at Spot", "done", "perform Listen walk 0 at Spot"}));

    lines.clear();
    // Set only now, because the first entry had to leave the volume usable for this second one.
    sequence.disableTrigger = true;
    sequence.OnTriggerEnter(*body);
    for (int i = 0; i < 3; ++i) {
        guard.facade->Finish(true);
    }
    EXPECT_EQ(lines.back(), "achieved Searched");
    // Three done lines for three finishes show that the second entry began again at Look rather
    // than resuming at Shrug.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "done"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "sequence done"), 1);
    EXPECT_FALSE(volumeObject->GetComponent<Engine::BoxCollider>()->enabled());
}

TEST_F(AnimationVolumesTest, ProviderVolumesNeedBothProvidersOnTheEnteringPart) {
    Engine::SceneObject& arm = Object("Arm", guard.object);
    // The entering part is the arm, not the guard, and it carries the matching tag itself, so the
    // refusals below come from the missing providers and not from the tag.
    arm.tag = "Enemy";
    auto& armBody = arm.AddComponent<Engine::BoxCollider>();
    auto& single = Volume<EnemyDoAnimationOnTagAnimatorProviderTriggerEnter>();
    single.enemyTag = "Enemy";
    single.clips = {Clip("Wave")};
    single.animationLoopTime = 2.0f;
    auto& sequence = Volume<DoAnimationSequenceOnTagAnimatorProviderTriggerEnter>();
    sequence.enemyTag = "Enemy";
    sequence.animations = {Step("Point")};

    single.OnTriggerEnter(armBody);
    sequence.OnTriggerEnter(armBody);
    EXPECT_TRUE(lines.empty()) << "no providers yet";

    arm.AddComponent<EnemyAnimatorProvider>();
    single.OnTriggerEnter(armBody);
    EXPECT_TRUE(lines.empty()) << "an animator provider without a walker provider";
}

TEST_F(AnimationVolumesTest, AnIdleVolumeStopsAWalkerButNotAChaser) {
    guard.facade->walker = walker;
    // The walker writes into the shared lines, so a stop appears there as "StopAbility".
    walker->calls = &lines;
    auto& idle = volumeObject->AddComponent<Enemy::EnemyIdleOnTriggerEnter>();
    guard.chase->following = true;
    idle.OnTriggerEnter(*body);
    EXPECT_TRUE(lines.empty());
    guard.chase->following = false;
    idle.OnTriggerEnter(*body);
    EXPECT_EQ(lines, (Lines{"StopAbility"}));
}

TEST_F(AnimationVolumesTest, OneIdleVariantAlwaysTargetsZero) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorParameter idle;
    idle.name = "idle";
    idle.type = Engine::AnimatorParameterType::Float;
    // Starting at five means that a final value near zero must have been brought about by the
    // picker.
    idle.defaultFloat = 5.0f;
    controller->parameters.push_back(idle);
    auto& animator = guard.object->AddComponent<Engine::Animator>();
    animator.runtimeAnimatorController = controller;
    auto& picker = volumeObject->AddComponent<Enemy::EnemyIdleWithRandomAnimatorParameter>();
    picker.parameterName = "idle";
    picker.animationsCount = 1;
    picker.animator = &animator;
    picker.enemyWalker = guard.object;
    world.RunStarts();
    // With one variant the sole index is zero, so choosing again sixty times must not pull the
    // parameter away. The frame after each choice gives the value time to move.
    for (int i = 0; i < 60; ++i) {
        walker->onReached.Invoke();
        Frames(1);
    }
    EXPECT_NEAR(animator.GetFloat("idle"), 0.0f, 0.05f);
}

}  // namespace
}  // namespace Zundrel::Game::IA
