/*
 * Runs a timed disable as one coroutine: lock the facade, stop AI and walking, wait, then undo it
 * in stages. The wait is a shared TemporaryStateWait that the clock, the token, the end of the
 * game, a death on either side or a cutscene can influence. Afterwards the facade is freed first,
 * then walking starts, then the AI, with short pauses and a fresh check of the state between them.
 * With 30 s this brings the AI back after about 30.5 s.
 */
#include "game/enemy/body/disable/EnemyTemporarilyDisabler.h"

#include <memory>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/SceneObject.h"
#include "game/enemy/body/life/Subscriptions.h"
#include "game/enemy/body/life/TemporaryStateWait.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

Engine::Task<> EnemyTemporarilyDisabler::DisableTemp(Engine::CancellationToken token) {
    return DisableTemp(disableTime, std::move(token));
}

// A missing killableEnemy counts as alive, so an enemy that cannot be killed can still be
// disabled. A missing player counts as dead.
bool EnemyTemporarilyDisabler::PlayerAndEnemyAlive() const {
    const KillableEnemy* killable = killableEnemy.Get();
    return player != nullptr && player->Alive() && (killable == nullptr || killable->IsAlive());
}

// An object without an IDeactivatable is never reported as disabled.
bool EnemyTemporarilyDisabler::FacadeDisabled() const {
    Engine::SceneObject* object = enemyAnimatorAbility.Get();
    auto* deactivatable = object != nullptr ? object->GetComponent<IDeactivatable>() : nullptr;
    return deactivatable != nullptr && deactivatable->Disabled();
}

void EnemyTemporarilyDisabler::SetFacadeDisabled(bool value) {
    Engine::SceneObject* object = enemyAnimatorAbility.Get();
    if (auto* deactivatable = object != nullptr ? object->GetComponent<IDeactivatable>() : nullptr) {
        deactivatable->SetDisabled(value);
    }
}

// Turns a cancellation into a plain false, so the caller can still undo its changes before
// leaving. It needs a timeAdapter; DisableTemp returns before calling it without one.
Engine::Task<bool> EnemyTemporarilyDisabler::Wait(int milliseconds, Engine::CancellationToken token) {
    bool ranOut = true;
    try {
        co_await timeAdapter->Delay(milliseconds, token);
    } catch (const Engine::OperationCanceledException&) {
        ranOut = false;
    }
    co_return ranOut;
}

Engine::Task<> EnemyTemporarilyDisabler::DisableTemp(float seconds, Engine::CancellationToken token) {
    SetFacadeDisabled(true);
    onTemporarilyDisabled_.Invoke(true);

    // Shared ownership, because the token registration, the event handlers and the running timer
    // all hold on to the wait.
    auto wait = std::make_shared<TemporaryStateWait>(seconds);
    Engine::CancellationRegistration cut = token.Register([wait] { wait->Interrupt(); });
    // If either side is already dead, the AI is left alone and the long wait is skipped, but the
    // facade is still released below.
    if (PlayerAndEnemyAlive()) {
        if (EnemyDisabler* disabler = enemyDisabler.Get()) {
            disabler->DisableAI();
        }
        Engine::SceneObject* facadeObject = enemyAnimatorAbility.Get();
        if (auto* facade = facadeObject != nullptr ? facadeObject->GetComponent<IEnemyAnimator>() : nullptr) {
            facade->StopWalking();
        }

        // Lives only inside this block, so the handlers belong to the wait and not to the staged
        // release after it.
        Subscriptions handlers;
        const auto stop = [wait] { wait->Interrupt(); };
        handlers.Add(gameRestarter, &IGameRestarter::OnEndGame, stop);
        auto* lives = static_cast<Utils::ILiveDead*>(player);
        handlers.Add(lives, &Utils::ILiveDead::OnKilledByEnemy, stop);
        handlers.Add(lives, &Utils::ILiveDead::OnDeadByAccident, stop);
        handlers.Add(static_cast<IKillable*>(killableEnemy.Get()), &IKillable::OnBeKilled, stop);
        // The lambda captures this local pointer and the wait instead of the component.
        Cutscenes::ICutsceneManager* cutscenes = cutsceneManager;
        handlers.Add(cutscenes, &Cutscenes::ICutsceneManager::OnCutsceneBegin,
                     [wait, cutscenes] { wait->OnCutsceneBegin(*cutscenes); });
        if (timeAdapter != nullptr) {
            TemporaryStateWait::Run(wait, *timeAdapter, token).Forget();
        } else {
            // With no clock to run the time down, the wait is ended here; otherwise the await
            // below would hang until some event came.
            wait->Interrupt();
        }
        co_await wait->Ended();
    }
    // The wait is over, so a later cancellation has nothing left to interrupt.
    cut.Dispose();
    if (timeAdapter == nullptr) {
        co_return;
    }

    // A cut by the caller's token still gives the facade back, so the next start of the AI can walk;
    // that start brings the AI back.
    const bool ranOut = co_await Wait(200, token);
    // Freed before the event is raised, so listeners hearing false already find the facade usable.
    SetFacadeDisabled(false);
    onTemporarilyDisabled_.Invoke(false);
    if (!ranOut) {
        co_return;
    }

    // The facade was freed just above, so finding it disabled here means that something has locked
    // it again; the walk is then left to whoever did.
    if (PlayerAndEnemyAlive() && !FacadeDisabled()) {
        if (!co_await Wait(300, token)) {
            co_return;
        }
        // Looked up again because the object may have gone during the waits.
        Engine::SceneObject* facadeObject = enemyAnimatorAbility.Get();
        if (auto* facade = facadeObject != nullptr ? facadeObject->GetComponent<IEnemyAnimator>() : nullptr) {
            facade->StartWalking();
        }
    }
    // Asked once more since another 300 ms may have passed: a death or a new disable in that time
    // must not be answered by switching the AI on.
    if (PlayerAndEnemyAlive() && !FacadeDisabled()) {
        if (EnemyDisabler* disabler = enemyDisabler.Get()) {
            disabler->EnableAI();
        }
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
