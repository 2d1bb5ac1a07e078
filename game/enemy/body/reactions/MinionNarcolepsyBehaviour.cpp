/*
 * Counts down game time and puts the minion to sleep when it runs out, through the temporary
 * disabler. Falling asleep also ends the count, which resumes from the full interval when
 * StartNarcolepsy is called by the AI-enabled event, a new life or enabling the component.
 */
#include "game/enemy/body/reactions/MinionNarcolepsyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

void MinionNarcolepsyBehaviour::Start() {
    if (Abilities::EnemyDisabler* disabler = enemyDisabler.Get()) {
        // The subscribed object is remembered apart from the public field, so OnDestroy removes
        // the handlers from the same disabler even if the field has changed since.
        boundDisabler_ = disabler;
        disabler->OnDisableAI().Add(this, &MinionNarcolepsyBehaviour::StopNarcolepsy);
        disabler->OnEnableAI().Add(this, &MinionNarcolepsyBehaviour::StartNarcolepsy);
    }
    if (gameProgress != nullptr) {
        boundProgress_.Reset(gameProgress);
        gameProgress->OnNewLifeStarts().Add(this, &MinionNarcolepsyBehaviour::StartNarcolepsy);
    }
    StartNarcolepsy();
}

void MinionNarcolepsyBehaviour::OnDestroy() {
    if (Abilities::EnemyDisabler* disabler = boundDisabler_.Get()) {
        disabler->OnDisableAI().Remove(this, &MinionNarcolepsyBehaviour::StopNarcolepsy);
        disabler->OnEnableAI().Remove(this, &MinionNarcolepsyBehaviour::StartNarcolepsy);
    }
    if (Data::Progression::IGameProgressService* progress = boundProgress_.Get()) {
        progress->OnNewLifeStarts().Remove(this, &MinionNarcolepsyBehaviour::StartNarcolepsy);
    }
    boundDisabler_ = nullptr;
    boundProgress_.Reset();
}

void MinionNarcolepsyBehaviour::StartNarcolepsy() {
    narcolepsy_ = true;
    // A restart discards the time already counted: with 60 seconds between sleeps and 15 left, the
    // next sleep is again 60 seconds away.
    nextSleepTime_ = timeBetweenSleep;
}

void MinionNarcolepsyBehaviour::Update() {
    if (!narcolepsy_) {
        return;
    }
    nextSleepTime_ -= world().clock.deltaTime;
    if (nextSleepTime_ <= 0.0f) {
        FallAsleep();
    }
}

void MinionNarcolepsyBehaviour::FallAsleep() {
    // Cleared first, otherwise the next Update would find the time still at or below zero and fall
    // asleep again.
    narcolepsy_ = false;
    if (Engine::SceneObject* object = enemyAnimatorAbility.Get()) {
        auto* facade = object->GetComponent<Abilities::IEnemyAnimator>();
        Engine::Animator* animator = facade != nullptr ? facade->Animator() : nullptr;
        // A missing animator or clip costs just the animation; the minion is still disabled below.
        if (animator != nullptr && narcolepsyClip) {
            animator->CrossFadeInFixedTime(narcolepsyClip->name, kFallAsleepFade);
        }
    }
    if (Abilities::EnemyTemporarilyDisabler* disabler = enemyTemporarilyDisabler.Get()) {
        const Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
        disabler->DisableTemp(sleepTime, token).Forget();
    }
}

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
