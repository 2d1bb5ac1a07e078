/*
 * Runs an enemy's death and return as flags plus events. Both forms of Die clear isAlive_ before
 * raising anything, so a listener that asks IsAlive gets false. The timed form then waits on a
 * shared TemporaryStateWait, which the time adapter runs and several outside events can interrupt.
 * The end of that wait revives nobody: isAlive_ comes back through BackFromDead, Init or
 * SetIsAlive.
 */
#include "game/enemy/body/life/KillableEnemy.h"

#include <memory>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/log/Log.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/life/Subscriptions.h"
#include "game/enemy/body/life/TemporaryStateWait.h"

namespace Zundrel::Game::IA::Enemy {

void KillableEnemy::Start() {
    if (autoInitialize) {
        Init(Engine::CancellationToken::None());
    }
}

void KillableEnemy::Init(Engine::CancellationToken cancellationToken) {
    // A pending wait is linked to the token of the previous Init, so the new token could not end
    // it; it has to be cancelled here.
    if (ctsWaitDead_ && !ctsWaitDead_->IsCancellationRequested()) {
        ctsWaitDead_->Cancel();
    }
    cancellationToken_ = cancellationToken;
    isAlive_ = true;
    canBeKilled_ = true;
}

void KillableEnemy::Die(bool activeRagdoll) {
    if (!canBeKilled_) {
        return;
    }
    isAlive_ = false;
    onBeKilled_.Invoke();
    if (activeRagdoll) {
        onActiveRagdoll_.Invoke();
    }
}

Engine::Task<> KillableEnemy::Die(bool activeRagdoll, float diedTime) {
    if (!canBeKilled_) {
        co_return;
    }
    // The linked source lets either the owner's token or the next Init end this wait. The token is
    // taken before the events go out, so an Init called by a listener already cancels it.
    ctsWaitDead_ = Engine::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken_);
    const Engine::CancellationToken waitToken = ctsWaitDead_->Token();
    auto wait = std::make_shared<TemporaryStateWait>(diedTime);

    isAlive_ = false;
    onBeKilled_.Invoke();
    onBeTemporarilyKilled_.Invoke(diedTime);
    if (activeRagdoll) {
        onActiveRagdoll_.Invoke();
    }

    Subscriptions handlers;
    // The lambda holds its own shared pointer, so the wait outlives whichever of the handlers, Run
    // and this coroutine finishes first.
    const auto stop = [wait] { wait->Interrupt(); };
    handlers.Add(gameRestarter, &IGameRestarter::OnEndGame, stop);
    auto* lives = static_cast<Utils::ILiveDead*>(player);
    handlers.Add(lives, &Utils::ILiveDead::OnKilledByEnemy, stop);
    handlers.Add(lives, &Utils::ILiveDead::OnDeadByAccident, stop);
    handlers.Add(this, &KillableEnemy::OnCancelDie, stop);
    Cutscenes::ICutsceneManager* cutscenes = cutsceneManager;
    handlers.Add(cutscenes, &Cutscenes::ICutsceneManager::OnCutsceneBegin,
                 [wait, cutscenes] { wait->OnCutsceneBegin(*cutscenes); });

    if (timeAdapter != nullptr) {
        TemporaryStateWait::Run(wait, *timeAdapter, waitToken).Forget();
    } else {
        Engine::Log::Error("KillableEnemy on '" + gameObject().name +
                           "': no time adapter injected; the temporary death ends at once");
        wait->Interrupt();
    }
    co_await wait->Ended();
}

Engine::Task<> KillableEnemy::BackFromDead(bool ragdoll) {
    if (!isAlive_) {
        co_await OnRestoreFromRagdoll(ragdoll);
    }
}

void KillableEnemy::CancelDie() {
    onCancelDie_.Invoke();
}

Engine::Task<> KillableEnemy::OnRestoreFromRagdoll(bool ragdoll) {
    isAlive_ = true;
    onResurrect_.Invoke();
    if (ragdoll) {
        onRestoreRagdoll_.Invoke();
    }
    // Not a coroutine: the enemy is already alive when the call returns, and the task is complete.
    return Engine::CompletedTask();
}

Engine::Task<> KillableEnemyAdvanced::OnRestoreFromRagdoll(bool ragdoll) {
    if (ragdoll) {
        onRestoreRagdoll_.Invoke();
        // A member coroutine: an enemy destroyed during these waits is never resumed.
        if (timeAdapter != nullptr) {
            // This wait uses the time adapter, the later one real time. With a 2 second state the
            // enemy counts as alive about 2.1 seconds after the ragdoll is restored, at normal
            // game speed; without a ragdoll it is alive at once.
            co_await timeAdapter->Delay(100);
        }
        auto* facade = GetComponent<Abilities::IEnemyAnimator>();
        if (Engine::Animator* animator = facade != nullptr ? facade->Animator() : nullptr) {
            // Read after the delay, so it is the length of the state that layer 0 is in by then.
            const float length = animator->GetCurrentAnimatorStateInfo(0).length;
            std::ostringstream line;
            line << "va a esperar a que se levante: " << length;
            Engine::Log::Info(line.str());
            co_await Engine::DelayRealtime(Engine::Seconds(length));
        }
    }
    isAlive_ = true;
    onResurrect_.Invoke();
}

}  // namespace Zundrel::Game::IA::Enemy
