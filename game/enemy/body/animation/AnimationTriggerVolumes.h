#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MethodTarget.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/animation/EnemyAnimatorHelpers.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

// Volumes through which level designers script enemy performances: an enemy that walks in (not one that runs,
// so a chaser runs through) stops at a spot, plays clips and walks on. A performance runs without blocking
// the contact and a cut-short one raises nothing.
namespace Zundrel::Game::IA {

// Stops the entering enemy at the spot for its clips (or the modified clips while the named animator bool is
// true); a completed performance raises OnAnimationDone and achieves the checkable event, when one is named.
class EnemyDoAnimationOnTriggerEnter : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> transformWhereDoAnimation;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> clips;
    bool walkAfterAnimation = true;
    std::string reactionModifierVariableName;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> modifiedClips;
    std::string checkableEventToAchieve;
    Engine::Event<> OnAnimationDone;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformWhereDoAnimation", &EnemyDoAnimationOnTriggerEnter::transformWhereDoAnimation);
        f.Field("clips", &EnemyDoAnimationOnTriggerEnter::clips);
        f.Field("walkAfterAnimation", &EnemyDoAnimationOnTriggerEnter::walkAfterAnimation);
        f.Field("reactionModifierVariableName",
                &EnemyDoAnimationOnTriggerEnter::reactionModifierVariableName);
        f.Field("modifiedClips", &EnemyDoAnimationOnTriggerEnter::modifiedClips);
        f.Field("checkableEventToAchieve", &EnemyDoAnimationOnTriggerEnter::checkableEventToAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyDoAnimationOnTriggerEnter::checkableEventsProvider);
    }

    Engine::Transform* TransformWhereDoAnimation() const;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Task<> Perform(Engine::InterfaceRef<Enemy::Abilities::IEnemyAnimator> facade);
};

// The same, only for bodies with the tag.
class TaggedEnemyDoAnimationOnTriggerEnter : public EnemyDoAnimationOnTriggerEnter {
public:
    std::string enemyTag;

    template <class F>
    static void DeclareFields(F& f) {
        EnemyDoAnimationOnTriggerEnter::DeclareFields(f);
        f.Field("enemyTag", &TaggedEnemyDoAnimationOnTriggerEnter::enemyTag);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// For body parts that carry an animator provider and a walker provider instead of the facade and walker.
class EnemyDoAnimationOnTagAnimatorProviderTriggerEnter : public Engine::Component {
public:
    Engine::Event<> OnAnimationDone;
    Engine::Ref<Engine::SceneObject> transformWhereDoAnimation;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> clips;
    bool walkAfterAnimation = true;
    std::string enemyTag;
    float animationLoopTime = 0.0f;  // seconds per clip; 0: each clip's length

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformWhereDoAnimation",
                &EnemyDoAnimationOnTagAnimatorProviderTriggerEnter::transformWhereDoAnimation);
        f.Field("clips", &EnemyDoAnimationOnTagAnimatorProviderTriggerEnter::clips);
        f.Field("walkAfterAnimation", &EnemyDoAnimationOnTagAnimatorProviderTriggerEnter::walkAfterAnimation);
        f.Field("enemyTag", &EnemyDoAnimationOnTagAnimatorProviderTriggerEnter::enemyTag);
        f.Field("animationLoopTime", &EnemyDoAnimationOnTagAnimatorProviderTriggerEnter::animationLoopTime);
    }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Task<> Perform(Engine::InterfaceRef<Enemy::Abilities::IEnemyAnimator> facade);
};

// Chains spots: each entry of `animations` stops the enemy, plays and slides; OnAnimationDone follows each
// completed entry and OnAnimationSequenceDone the last one. With disableTrigger the volume plays once.
class EnemyDoAnimationSequenceOnTriggerEnter : public Engine::Component {
public:
    Engine::Event<> OnAnimationDone;
    Engine::Event<> OnAnimationSequenceDone;
    std::string enemyTag;
    std::vector<AnimationWithTranslation> animations;
    bool disableTrigger = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyTag", &EnemyDoAnimationSequenceOnTriggerEnter::enemyTag);
        f.Field("animations", &EnemyDoAnimationSequenceOnTriggerEnter::animations);
        f.Field("disableTrigger", &EnemyDoAnimationSequenceOnTriggerEnter::disableTrigger);
    }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    // The base finds each on the entering collider's object.
    virtual Enemy::Abilities::IEnemyAnimator* GetAnimator(Engine::Collider& other);
    virtual IEnemyWalker* GetWalker(Engine::Collider& other);

private:
    Engine::Task<> Perform(Engine::InterfaceRef<Enemy::Abilities::IEnemyAnimator> facade,
                           Engine::InterfaceRef<IEnemyWalker> walker);
};

// The sequence for body parts with an animator provider and a walker provider; nothing without them.
class DoAnimationSequenceOnTagAnimatorProviderTriggerEnter : public EnemyDoAnimationSequenceOnTriggerEnter {
protected:
    Enemy::Abilities::IEnemyAnimator* GetAnimator(Engine::Collider& other) override;
    IEnemyWalker* GetWalker(Engine::Collider& other) override;
};

// Achieves a checkable event at the end of every completed sequence of a volume.
class AchieveCheckableEventOnAnimationSequenceDone : public Engine::Component {
public:
    Engine::Ref<EnemyDoAnimationSequenceOnTriggerEnter> animationSequence;
    std::string checkableEventToAchieve;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationSequence", &AchieveCheckableEventOnAnimationSequenceDone::animationSequence);
        f.Field("checkableEventToAchieve",
                &AchieveCheckableEventOnAnimationSequenceDone::checkableEventToAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnAnimationSequenceDone::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimationSequenceDone();

    Engine::Ref<EnemyDoAnimationSequenceOnTriggerEnter> bound_;
};

}  // namespace Zundrel::Game::IA

namespace Zundrel::Game::IA::Enemy {

// Halts an entering enemy that is not chasing; it stands until its behaviour moves it again.
class EnemyIdleOnTriggerEnter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// At every arrival of the walker the animator float picks one of `animationsCount` idle variants.
class EnemyIdleWithRandomAnimatorParameter : public Engine::Component {
public:
    std::string parameterName;
    int animationsCount = 0;
    Engine::Ref<Engine::Animator> animator;
    // The object carrying the enemy's walker.
    Engine::Ref<Engine::SceneObject> enemyWalker;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parameterName", &EnemyIdleWithRandomAnimatorParameter::parameterName);
        f.Field("animationsCount", &EnemyIdleWithRandomAnimatorParameter::animationsCount);
        f.Field("animator", &EnemyIdleWithRandomAnimatorParameter::animator);
        f.Field("enemyWalker", &EnemyIdleWithRandomAnimatorParameter::enemyWalker);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnWalkingDestinationReached();

    Engine::InterfaceRef<IEnemyWalker> bound_;
};

// Sets an animator float when it starts, and on scene events.
class SetAnimatorFloatParameter : public Engine::Component,
                                  public Engine::MethodTarget<SetAnimatorFloatParameter> {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string parameterName;
    float parameterValue = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &SetAnimatorFloatParameter::animator);
        f.Field("parameterName", &SetAnimatorFloatParameter::parameterName);
        f.Field("parameterValue", &SetAnimatorFloatParameter::parameterValue);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("SetFloat", &SetAnimatorFloatParameter::SetFloat);
    }

    void Start() override { SetFloat(parameterValue); }
    void SetFloat(float value);
};

}  // namespace Zundrel::Game::IA::Enemy
