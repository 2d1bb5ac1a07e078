/*
 * Holds an enemy in its drugged state by suspending BeginBehaviour on a completion source until
 * the countdown, a game or player event, or leaving the behaviour completes it. The result stored
 * in the source is not read; inDrugs_ tells a time that ran out from one that was cut, and only
 * the first raises OnEndBehaviour. Whoever cuts the wait must therefore clear the flag before
 * completing the source.
 */
#include "game/enemy/ai/behaviours/drugged/EnemyInDrugsBehaviour.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "foundation/interface/AsyncAwaiter.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

Engine::Task<> EnemyInDrugsBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                     Engine::CancellationToken cancellationToken) {
    inDrugs_ = true;
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StopWalking();
        std::vector<const Engine::AnimationClip*> clips;
        clips.reserve(inDrugsClips.size());
        for (const auto& clip : inDrugsClips) {
            clips.push_back(clip.get());
        }
        // Forgotten and not awaited, so the clips play while this begin goes on to the voice and
        // the countdown.
        enemyAnimator_->PlayCustomAnimation(std::move(clips), true, secondsInDrugs).Forget();
    }
    OnCloseEyes().Invoke();
    if (audioService != nullptr) {
        audioService->Play3DSoundAtTransform(inDrugsVoice, transform(), 1.0f, 1.0f, 0.0f);
    }
    // A fresh source for each begin, since a completed one cannot be waited on again. The local
    // copy refers to the same source and keeps this begin tied to it even if a later begin
    // replaces tcs_.
    tcs_.emplace();
    const Engine::TaskCompletionSource<bool> drugged = *tcs_;
    DoCountDown(drugged, cancellationToken).Forget();
    Subscribe();
    co_await Utils::AsyncAwaiter::AwaitTask(drugged, cancellationToken);
    if (audioService != nullptr) {
        audioService->Stop3DSoundOfTransform(inDrugsVoice, transform());
    }
    Unsubscribe();
    // Still set means that neither NotContinue nor SetBehaviourFinished cut the time short.
    if (inDrugs_) {
        OnEndBehaviour().Invoke();
    }
}

Engine::Task<> EnemyInDrugsBehaviour::DoCountDown(Engine::TaskCompletionSource<bool> drugged,
                                                  Engine::CancellationToken ct) {
    // Without a time adapter nothing counts down, and the wait lasts until something else ends it.
    if (timeAdapter == nullptr) {
        co_return;
    }
    // Seconds to whole milliseconds, with any fraction dropped: 6.0 becomes 6000.
    const int milliseconds = static_cast<int>(secondsInDrugs * 1000.0f);
    co_await timeAdapter->Delay(milliseconds, ct);
    if (!drugged.IsCompleted()) {
        drugged.TrySetResult(true);
    }
}

// Completing resumes the begin at once, so the flag is cleared first: the begin must see the cut.
void EnemyInDrugsBehaviour::NotContinue() {
    inDrugs_ = false;
    if (tcs_ && !tcs_->IsCompleted()) {
        tcs_->TrySetResult(false);
    }
}

void EnemyInDrugsBehaviour::SetBehaviourFinished() {
    inDrugs_ = false;
    if (tcs_ && !tcs_->IsCompleted()) {
        // The value differs from the one in NotContinue but the outcome is the same: the cleared
        // flag keeps the end from being reported.
        tcs_->TrySetResult(true);
    }
}

void EnemyInDrugsBehaviour::Subscribe() {
    // The flag keeps a second call from adding the handlers twice, and lets Unsubscribe be called
    // at any time, even when nothing was added.
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Add(this, &EnemyInDrugsBehaviour::NotContinue);
    }
    if (player != nullptr) {
        player->OnCatched().Add(this, &EnemyInDrugsBehaviour::NotContinue);
        player->OnDeadByAccident().Add(this, &EnemyInDrugsBehaviour::NotContinue);
    }
}

void EnemyInDrugsBehaviour::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Remove(this, &EnemyInDrugsBehaviour::NotContinue);
    }
    if (player != nullptr) {
        player->OnCatched().Remove(this, &EnemyInDrugsBehaviour::NotContinue);
        player->OnDeadByAccident().Remove(this, &EnemyInDrugsBehaviour::NotContinue);
    }
}

void EnemyInDrugsBehaviour::OnDestroy() {
    // The events belong to other objects and would otherwise keep handlers that point to a
    // destroyed behaviour.
    Unsubscribe();
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
