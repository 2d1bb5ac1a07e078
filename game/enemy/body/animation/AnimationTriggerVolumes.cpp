/*
 * Turns trigger contacts into enemy performances. An entry handler filters the entering body,
 * finds its animator facade, and starts a Perform coroutine with Forget so that the contact
 * returns at once. Perform hands the spot and the clips to the facade, waits for its bool, and
 * raises the done events when that is true. The sequence volume repeats this over a list, and a
 * listener component turns its final event into a checkable event. Components that subscribe to
 * something do so in Start, remember the publisher in bound_, and unsubscribe through it in
 * OnDestroy.
 */
#include "game/enemy/body/animation/AnimationTriggerVolumes.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/interface/IEnemyWalkerProvider.h"

namespace Zundrel::Game::IA {
namespace {

// Keeps the order of the clips, which is the order they play in. The result holds plain pointers,
// so it does not keep the clips alive by itself.
std::vector<const Engine::AnimationClip*> ClipList(
    const std::vector<Engine::AssetRef<Engine::AnimationClip>>& clips) {
    std::vector<const Engine::AnimationClip*> list;
    list.reserve(clips.size());
    for (const auto& clip : clips) {
        list.push_back(clip.get());
    }
    return list;
}

// An unset or destroyed object gives null, which EnemyAnimatorAbility takes as no spot: it skips
// the move and plays where the enemy stands.
Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* o = object.Get();
    return o != nullptr ? &o->transform() : nullptr;
}

// A running enemy (a chaser) goes through the volumes.
bool IsRunning(const IEnemyWalker* walker) {
    return walker != nullptr && walker->IsRunning();
}

}  // namespace

Engine::Transform* EnemyDoAnimationOnTriggerEnter::TransformWhereDoAnimation() const {
    return TransformOf(transformWhereDoAnimation);
}

// A body without a walker passes the filter, since IsRunning is false for null; a body without the
// facade is ignored.
void EnemyDoAnimationOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& body = other.gameObject();
    auto* facade = body.GetComponent<Enemy::Abilities::IEnemyAnimator>();
    if (facade == nullptr || IsRunning(body.GetComponent<IEnemyWalker>())) {
        return;
    }
    Perform(facade).Forget();
}

// A member coroutine: a volume destroyed meanwhile is never touched again.
Engine::Task<> EnemyDoAnimationOnTriggerEnter::Perform(
    Engine::InterfaceRef<Enemy::Abilities::IEnemyAnimator> facade) {
    // The bool is read once, before the enemy moves to the spot, so a change during the
    // performance does not swap the clips. An empty name skips the lookup and keeps the normal
    // clips.
    bool modified = false;
    if (!reactionModifierVariableName.empty()) {
        const Engine::Animator* animator = facade->Animator();
        modified = animator != nullptr && animator->GetBool(reactionModifierVariableName);
    }
    std::vector<const Engine::AnimationClip*> chosen = ClipList(modified ? modifiedClips : clips);
    Engine::Transform* spot = TransformWhereDoAnimation();
    // The final 0.0f lets each clip run for its own length.
    const bool done = co_await facade->StopAtTransformAndPlayCustomAnimation(spot, std::move(chosen),
                                                                             walkAfterAnimation, 0.0f);
    if (!done) {
        co_return;
    }
    OnAnimationDone.Invoke();
    if (!checkableEventToAchieve.empty() && checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(checkableEventToAchieve)->Achieve();
    }
}

// The tag test comes on top of the base filter, so a tagged enemy that runs is still ignored.
void TaggedEnemyDoAnimationOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject().CompareTag(enemyTag)) {
        EnemyDoAnimationOnTriggerEnter::OnTriggerEnter(other);
    }
}

void EnemyDoAnimationOnTagAnimatorProviderTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& body = other.gameObject();
    if (!body.CompareTag(enemyTag)) {
        return;
    }
    // The body itself holds just the two providers, so the facade and the walker are reached
    // through them. Unlike in the untagged volume, a missing walker ends the contact here.
    const auto* animatorProvider = body.GetComponent<EnemyAnimatorProvider>();
    const auto* walkerProvider = body.GetComponent<IEnemyWalkerProvider>();
    Enemy::Abilities::IEnemyAnimator* facade =
        animatorProvider != nullptr ? animatorProvider->EnemyAnimator() : nullptr;
    const IEnemyWalker* walker = walkerProvider != nullptr ? walkerProvider->EnemyWalker() : nullptr;
    if (facade == nullptr || walker == nullptr || walker->IsRunning()) {
        return;
    }
    Perform(facade).Forget();
}

Engine::Task<> EnemyDoAnimationOnTagAnimatorProviderTriggerEnter::Perform(
    Engine::InterfaceRef<Enemy::Abilities::IEnemyAnimator> facade) {
    std::vector<const Engine::AnimationClip*> list = ClipList(clips);
    Engine::Transform* spot = TransformOf(transformWhereDoAnimation);
    // A loop time other than zero replaces the length of every clip: two clips with 3.0 hold the
    // enemy for 6 seconds after it reaches the spot.
    const bool done = co_await facade->StopAtTransformAndPlayCustomAnimation(
        spot, std::move(list), walkAfterAnimation, animationLoopTime);
    if (done) {
        OnAnimationDone.Invoke();
    }
}

void EnemyDoAnimationSequenceOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!other.gameObject().CompareTag(enemyTag)) {
        return;
    }
    // These calls are virtual, so a derived volume changes where the animator and the walker come
    // from while the filter and the order of steps stay shared.
    Enemy::Abilities::IEnemyAnimator* facade = GetAnimator(other);
    IEnemyWalker* walker = GetWalker(other);
    if (facade == nullptr || walker == nullptr || walker->IsRunning()) {
        return;
    }
    // This comes after the filter, so a rejected body does not use the volume up. It comes before
    // the performance, so one that is cut short has used it up all the same.
    if (disableTrigger) {
        if (auto* own = gameObject().GetComponent<Engine::Collider>()) {
            own->SetEnabled(false);
        }
    }
    Perform(facade, walker).Forget();
}

Enemy::Abilities::IEnemyAnimator* EnemyDoAnimationSequenceOnTriggerEnter::GetAnimator(
    Engine::Collider& other) {
    return other.gameObject().GetComponent<Enemy::Abilities::IEnemyAnimator>();
}

IEnemyWalker* EnemyDoAnimationSequenceOnTriggerEnter::GetWalker(Engine::Collider& other) {
    return other.gameObject().GetComponent<IEnemyWalker>();
}

Engine::Task<> EnemyDoAnimationSequenceOnTriggerEnter::Perform(
    Engine::InterfaceRef<Enemy::Abilities::IEnemyAnimator> facade,
    Engine::InterfaceRef<IEnemyWalker> walker) {
    // With three entries and the second cut short, OnAnimationDone is raised once and
    // OnAnimationSequenceDone not at all. An empty list goes straight to OnAnimationSequenceDone.
    for (size_t i = 0; i < animations.size(); ++i) {
        // Both references are resolved again on every pass, because the enemy may be destroyed
        // while the previous entry is awaited.
        Enemy::Abilities::IEnemyAnimator* animator = facade.Get();
        IEnemyWalker* legs = walker.Get();
        if (animator == nullptr || legs == nullptr) {
            co_return;
        }
        const bool done = co_await animations[i].DoAnimation(*animator, *legs);
        if (!done) {
            co_return;
        }
        OnAnimationDone.Invoke();
    }
    OnAnimationSequenceDone.Invoke();
}

// A null from here or from GetWalker makes the inherited OnTriggerEnter drop the contact before it
// disables the trigger.
Enemy::Abilities::IEnemyAnimator* DoAnimationSequenceOnTagAnimatorProviderTriggerEnter::GetAnimator(
    Engine::Collider& other) {
    const auto* provider = other.gameObject().GetComponent<EnemyAnimatorProvider>();
    return provider != nullptr ? provider->EnemyAnimator() : nullptr;
}

IEnemyWalker* DoAnimationSequenceOnTagAnimatorProviderTriggerEnter::GetWalker(Engine::Collider& other) {
    const auto* provider = other.gameObject().GetComponent<IEnemyWalkerProvider>();
    return provider != nullptr ? provider->EnemyWalker() : nullptr;
}

void AchieveCheckableEventOnAnimationSequenceDone::Start() {
    if (EnemyDoAnimationSequenceOnTriggerEnter* sequence = animationSequence.Get()) {
        sequence->OnAnimationSequenceDone.Add(
            this, &AchieveCheckableEventOnAnimationSequenceDone::OnAnimationSequenceDone);
        // Remembers the volume actually subscribed to, so OnDestroy removes the handler from that
        // one even if the public field has changed since.
        bound_ = sequence;
    }
}

void AchieveCheckableEventOnAnimationSequenceDone::OnDestroy() {
    if (EnemyDoAnimationSequenceOnTriggerEnter* sequence = bound_.Get()) {
        sequence->OnAnimationSequenceDone.Remove(
            this, &AchieveCheckableEventOnAnimationSequenceDone::OnAnimationSequenceDone);
    }
    bound_ = nullptr;
}

void AchieveCheckableEventOnAnimationSequenceDone::OnAnimationSequenceDone() {
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(checkableEventToAchieve)->Achieve();
    }
}

}  // namespace Zundrel::Game::IA

namespace Zundrel::Game::IA::Enemy {

// The filter here is following the player, not running, and an enemy without that behaviour is
// halted too. Searching the parents lets the collider sit on a child part of the enemy.
void EnemyIdleOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& body = other.gameObject();
    if (const auto* follow = body.GetComponentInParent<Behaviour::IEnemyFollowPlayerBehaviour>();
        follow != nullptr && follow->FollowingPlayer()) {
        return;
    }
    const auto* facade = body.GetComponentInParent<Abilities::IEnemyAnimator>();
    if (IEnemyWalker* walker = facade != nullptr ? facade->EnemyWalker() : nullptr) {
        walker->StopAbility();
    }
}

void EnemyIdleWithRandomAnimatorParameter::Start() {
    Engine::SceneObject* walkerObject = enemyWalker.Get();
    IEnemyWalker* walker = walkerObject != nullptr ? walkerObject->GetComponent<IEnemyWalker>() : nullptr;
    if (walker == nullptr) {
        return;
    }
    walker->OnWalkingDestinationReached().Add(
        this, &EnemyIdleWithRandomAnimatorParameter::OnWalkingDestinationReached);
    // Set only after subscribing, so when no walker was found OnDestroy has nothing to remove.
    bound_ = walker;
}

void EnemyIdleWithRandomAnimatorParameter::OnDestroy() {
    if (IEnemyWalker* walker = bound_.Get()) {
        walker->OnWalkingDestinationReached().Remove(
            this, &EnemyIdleWithRandomAnimatorParameter::OnWalkingDestinationReached);
    }
    bound_ = nullptr;
}

void EnemyIdleWithRandomAnimatorParameter::OnWalkingDestinationReached() {
    Engine::Animator* target = animator.Get();
    if (target == nullptr) {
        return;
    }
    const int variant = Engine::Random::Range(0, animationsCount);
    target->SetFloat(parameterName, static_cast<float>(variant), 0.3f, 0.3f * world().clock.deltaTime);
}

// Start passes parameterValue, and scene events reach this by name through DeclareMethods. The
// value goes to the animator alone; parameterValue keeps what was set in the scene.
void SetAnimatorFloatParameter::SetFloat(float value) {
    if (Engine::Animator* target = animator.Get()) {
        target->SetFloat(parameterName, value);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
