/*
 * Runs the chase as a detached loop that publishes the target's feet position each period, while
 * the handlers steer it through shared flags. Losing sight only sets playerLost_; the loop then
 * counts down and raises the end event itself. Seeing the target again refills the countdown. Each
 * begin starts a new loop, and a generation number retires the older one.
 */
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerBehaviour.h"

#include <algorithm>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

EnemyFollowPlayerBehaviour::EnemyFollowPlayerBehaviour() {
    myState_ = State::FollowPlayer;
    isAgressiveBehaviour_ = true;
}

void EnemyFollowPlayerBehaviour::Awake() {
    // On the enemy's object, or on the enemy above the behaviour's own object.
    seeTarget_ = GetComponentInParent<IEnemySeeTarget>();
    agent_ = GetComponentInParent<Engine::NavMeshAgent>();
}

void EnemyFollowPlayerBehaviour::Update() {
    // The cap makes the clock stop at exactly the minimum, which the equality test in
    // BeginBehaviour depends on: with 10, a step from 9.99 by 0.02 gives 10, not 10.01.
    if (lastTimeSeePlayerReaction_ < minTimeBetweenSeePlayerReactions) {
        lastTimeSeePlayerReaction_ =
            std::min(lastTimeSeePlayerReaction_ + world().clock.deltaTime, minTimeBetweenSeePlayerReactions);
    }
}

Engine::Task<> EnemyFollowPlayerBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                          Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    target_ = seeTarget_ != nullptr ? seeTarget_->CurrentTarget() : nullptr;
    // Started after target_ is set and not awaited, so positions can go out while the reaction
    // below is still playing.
    StartFollowingPlayer(cancellationToken).Forget();
    playerLost_ = false;
    countdownToForgetPlayer_ = secondsToForgetPlayer;
    // The clock starts at zero, so a sighting in the first ten seconds, by default, brings no
    // reaction.
    if (lastTimeSeePlayerReaction_ == minTimeBetweenSeePlayerReactions) {
        onSeePlayerReaction_.Invoke();
        if (enemyAnimator_ != nullptr) {
            co_await enemyAnimator_->SeePlayerReaction(cancellationToken);
        }
        // Restarted only after the reaction, so the time it takes does not count towards the next
        // one.
        lastTimeSeePlayerReaction_ = 0.0f;
    }
    GoToPlayer();
    onStartFollowingPlayer_.Invoke();
}

bool EnemyFollowPlayerBehaviour::AgentOnOffMeshLink() const {
    return agent_ != nullptr && agent_->isOnOffMeshLink();
}

void EnemyFollowPlayerBehaviour::GoToPlayer() {
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(true);
    }
}

Engine::Task<> EnemyFollowPlayerBehaviour::StartFollowingPlayer(Engine::CancellationToken ct) {
    // Each loop remembers its own number. When a second begin raises the counter from 1 to 2, loop
    // 1 no longer matches and ends, though updatingPlayerPosition_ is true again.
    const uint64_t generation = ++loopGeneration_;
    updatingPlayerPosition_ = true;
    const auto current = [this, generation] {
        return updatingPlayerPosition_ && generation == loopGeneration_;
    };
    while (current()) {
        const int milliseconds = static_cast<int>(secondsBetweenFollowingChecking * 1000.0f);
        // On a link no new position is sent and the countdown stands still; the wait keeps this
        // branch from spinning.
        if (AgentOnOffMeshLink()) {
            co_await timeAdapter->Delay(milliseconds, ct);
            continue;
        }
        // The target may have been missing at the begin, or be gone since, so it is looked up
        // again.
        if (!target_ && seeTarget_ != nullptr) {
            target_ = seeTarget_->CurrentTarget();
        }
        if (ITarget* target = target_.Get(); target != nullptr && target->FeetPosition() != nullptr) {
            OnTargetNewPositionFound().Invoke(target->FeetPosition()->position());
        }
        co_await timeAdapter->Delay(milliseconds, ct);
        // Checked straight after the wait, because the countdown is shared and an outdated loop
        // would shorten the newer loop's time.
        if (generation != loopGeneration_) {
            break;
        }
        if (playerLost_) {
            // A whole period is taken off even if sight was lost in the middle of the wait: with
            // 4.0 and 0.5 the chase ends at the eighth such check.
            countdownToForgetPlayer_ -= secondsBetweenFollowingChecking;
            if (countdownToForgetPlayer_ <= 0.0f) {
                // Cleared before the events, so FollowingPlayer already answers false to their
                // listeners.
                updatingPlayerPosition_ = false;
                onStopFollowingPlayer_.Invoke();
                OnEndBehaviour().Invoke();
            }
        }
    }
}

void EnemyFollowPlayerBehaviour::SetBehaviourFinished() {
    // Raises only the stop event, not OnEndBehaviour: here the behaviour is being ended from
    // outside.
    onStopFollowingPlayer_.Invoke();
    updatingPlayerPosition_ = false;
}

void EnemyFollowPlayerBehaviour::StopFollowingPlayer() {
    onStopFollowingPlayer_.Invoke();
    OnEndBehaviour().Invoke();
}

Engine::Task<State> EnemyFollowPlayerBehaviour::DoOnSeePlayer(Engine::CancellationToken) {
    playerLost_ = false;
    countdownToForgetPlayer_ = secondsToForgetPlayer;
    target_ = seeTarget_ != nullptr ? seeTarget_->CurrentTarget() : nullptr;
    return Engine::FromResult(GetNextState(Transition::SeePlayer));
}

Engine::Task<State> EnemyFollowPlayerBehaviour::DoOnStopSeeingPlayer(Engine::CancellationToken) {
    // The loop does the counting. Without a StopSeeingPlayer row the answer is FollowPlayer, so
    // the chase goes on meanwhile.
    playerLost_ = true;
    return Engine::FromResult(GetNextState(Transition::StopSeeingPlayer));
}

Engine::Task<State> EnemyFollowPlayerBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    updatingPlayerPosition_ = false;
    onStopFollowingPlayer_.Invoke();
    return Engine::FromResult(GetNextState(Transition::TargetReached));
}

Engine::Task<State> EnemyFollowPlayerBehaviour::DoOnEndState(Engine::CancellationToken) {
    // Puts the flags and the countdown back, so nothing of this chase carries over; the loop ends
    // at its next check.
    updatingPlayerPosition_ = false;
    playerLost_ = false;
    onStopFollowingPlayer_.Invoke();
    countdownToForgetPlayer_ = secondsToForgetPlayer;
    return Engine::FromResult(GetNextState(Transition::EndState));
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
