/*
 * Plays clips that carry an enemy from one spot to another, and keeps an animator bool in step
 * with the enemy's AI being disabled and enabled. DoAnimation hooks the slide onto the facade's
 * clip event, then awaits the facade's stop-and-play call and passes its result on. The manager's
 * Start writes false before it subscribes, later events all end in SetDisabled, and OnDestroy
 * takes the subscriptions back.
 */
#include "game/enemy/body/animation/EnemyAnimatorHelpers.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::IA {

Engine::Task<bool> AnimationWithTranslation::DoAnimation(Enemy::Abilities::IEnemyAnimator& animator,
                                                         IEnemyWalker& walker) const {
    // The handler is added before the sequence starts, so the first clip's event is not missed.
    // With timeIfLoop at 2, for example, none is added and the enemy does not slide.
    if (timeIfLoop == 0.0f) {
        Engine::SceneObject* end = endInTransform.Get();
        // One shot: only the first clip slides the enemy.
        auto handle = std::make_shared<Engine::EventHandle>();
        // Add returns the handle only after the lambda exists, so the lambda reaches it through
        // the shared pointer.
        Engine::Event<float>& clipStarts = animator.OnPlayCustomClip();
        *handle = clipStarts.Add([&clipStarts, handle, &walker, end](float clipLength) {
            clipStarts.Remove(*handle);
            if (end != nullptr) {
                walker.MoveToTransformSmooth(end->transform(), clipLength).Forget();
            }
        });
    }
    std::vector<const Engine::AnimationClip*> clips;
    clips.reserve(animationClips.size());
    for (const auto& clip : animationClips) {
        clips.push_back(clip.get());
    }
    Engine::SceneObject* begin = beginInTransform.Get();
    const bool done = co_await animator.StopAtTransformAndPlayCustomAnimation(
        begin != nullptr ? &begin->transform() : nullptr, std::move(clips), walkAfter, timeIfLoop);
    co_return done;
}

}  // namespace Zundrel::Game::IA

namespace Zundrel::Game::IA::Enemy {

void DisabledValueAnimatorManager::Start() {
    enemyDisabler_ = GetComponent<Abilities::EnemyDisabler>();
    SetDisableFalse();
    if (player != nullptr) {
        player->OnCatched().Add(this, &DisabledValueAnimatorManager::SetDisableFalse);
    }
    if (enemyDisabler_ != nullptr) {
        enemyDisabler_->OnDisableAI().Add(this, &DisabledValueAnimatorManager::SetDisableTrue);
        enemyDisabler_->OnEnableAI().Add(this, &DisabledValueAnimatorManager::SetDisableFalse);
    }
    subscribed_ = true;
}

void DisabledValueAnimatorManager::OnDestroy() {
    // Destroyed before Start ran: nothing was added, so nothing is removed.
    if (!subscribed_) {
        return;
    }
    if (player != nullptr) {
        player->OnCatched().Remove(this, &DisabledValueAnimatorManager::SetDisableFalse);
    }
    if (enemyDisabler_ != nullptr) {
        enemyDisabler_->OnDisableAI().Remove(this, &DisabledValueAnimatorManager::SetDisableTrue);
        enemyDisabler_->OnEnableAI().Remove(this, &DisabledValueAnimatorManager::SetDisableFalse);
    }
}

void DisabledValueAnimatorManager::SetDisabled(bool value) {
    // The facade is looked up on each call; without one, or without an animator, the value is
    // dropped.
    auto* facade = GetComponentInParent<Abilities::IEnemyAnimator>();
    if (facade == nullptr) {
        facade = GetComponent<Abilities::IEnemyAnimator>();
    }
    if (Engine::Animator* a = facade != nullptr ? facade->Animator() : nullptr) {
        a->SetBool(disabledParameter, value);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
