/*
 * Sequences an enemy's death and its return as coroutines over parts supplied by the caller. Die
 * quiets the AI and the walk first, then lets the body fall and waits on the killable;
 * BackFromDeath revives the killable first, then restores animation, AI and walking. The manager
 * keeps no state per enemy, so parts needed after a wait are held weakly and looked up again.
 */
#include "game/enemy/body/damage/EnemyDeathManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/InterfaceRef.h"
#include "engine/log/Log.h"
#include "game/enemy/body/interface/IDeactivatable.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

namespace {

constexpr const char* kIsAlive = "isAlive";

Engine::Animator* AnimatorOf(const Engine::InterfaceRef<IEnemyAnimator>& facade) {
    IEnemyAnimator* f = facade.Get();
    return f != nullptr ? f->Animator() : nullptr;
}

}  // namespace

Engine::Task<> EnemyDeathManager::Die(float secondsToWaitBeforeRagdoll, bool ragdol, float diedTime,
                                      IEnemyAnimator* enemyAnimator, KillableEnemy* killable,
                                      EnemyDisabler* enemyDisabler) {
    // The enemy's parts may live on another object than this manager: held weakly across the waits.
    const Engine::InterfaceRef<IEnemyAnimator> facade(enemyAnimator);
    const Engine::Ref<KillableEnemy> life(killable);
    if (Engine::Animator* animator = AnimatorOf(facade)) {
        animator->SetBool(kIsAlive, false);
    }
    // Used before the first wait, so the raw pointer needs no weak reference, unlike in
    // BackFromDeath.
    if (enemyDisabler != nullptr) {
        enemyDisabler->DisableAI();
    }
    if (IEnemyAnimator* f = facade.Get()) {
        f->StopWalking();
    }
    if (ragdol) {
        // Without a time adapter the wait is skipped and the ragdoll starts at once.
        if (secondsToWaitBeforeRagdoll > 0.0f && timeAdapter != nullptr) {
            co_await timeAdapter->Delay(Utils::TimeSpan(secondsToWaitBeforeRagdoll));
        }
        // Fetched again because the facade may have gone during the delay. The animator goes off
        // before the killable's Die, so that it doesn't pose the body while it falls.
        if (Engine::Animator* animator = AnimatorOf(facade)) {
            animator->SetEnabled(false);
        }
    }
    if (KillableEnemy* k = life.Get()) {
        co_await k->Die(ragdol, diedTime);
    }
}

Engine::Task<> EnemyDeathManager::BackFromDeath(bool playWalk, bool wasRagdoll, IEnemyAnimator* enemyAnimator,
                                                KillableEnemy* killable, EnemyDisabler* enemyDisabler) {
    if (killable == nullptr || killable->IsAlive()) {
        co_return;
    }
    // A null facade, or one that isn't an IDeactivatable, casts to null and doesn't hold back the
    // return.
    const auto* deactivatable = dynamic_cast<const IDeactivatable*>(enemyAnimator);
    if (deactivatable != nullptr && deactivatable->Disabled()) {
        Engine::Log::Info("OPS enemyAnimator.Disabled");
        co_return;
    }
    // Both are wrapped before the await below, after which the raw pointers may dangle.
    const Engine::InterfaceRef<IEnemyAnimator> facade(enemyAnimator);
    const Engine::Ref<EnemyDisabler> disabler(enemyDisabler);
    Engine::Log::Info("2 back from dead");
    co_await killable->BackFromDead(wasRagdoll);
    if (wasRagdoll) {
        if (Engine::Animator* animator = AnimatorOf(facade)) {
            animator->SetEnabled(true);
            animator->SetBool(kIsAlive, true);
        }
    }
    if (EnemyDisabler* d = disabler.Get()) {
        d->EnableAI();
    }
    // A missing facade ends the sequence here, after the AI is back on, since the remaining steps
    // all need it.
    IEnemyAnimator* f = facade.Get();
    if (f == nullptr) {
        co_return;
    }
    if (playWalk) {
        if (Engine::Animator* animator = f->Animator()) {
            animator->CrossFade("Walk", 0.2f);
        }
    }
    // The facade's own running state is passed back in, so the enemy resumes at the gait it
    // reports.
    f->StartWalking(f->Running());
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
