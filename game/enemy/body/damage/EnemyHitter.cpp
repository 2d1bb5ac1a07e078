/*
 * Turns a hit into a timed coroutine: check that both sides live, raise the deadly-hit event,
 * start an animation, await the death manager, then await the recovery and hand the enemy back.
 * The GetDeadlyHit overloads share this path through Die and Return and differ in how they choose
 * the animation and the waits. HitExplode has no way back, and GetHit bypasses the death manager,
 * using the facade's disabled flag as its lock. Objects can vanish or die during an await, so
 * helpers look references up afresh and the code asks again who is alive after waiting.
 */
#include "game/enemy/body/damage/EnemyHitter.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IDeactivatable.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

namespace {

// The animator bool that HitExplode clears; the name must match the parameter in the animator.
constexpr const char* kIsAlive = "isAlive";
// Seconds of blending into a hit or killed state.
constexpr float kHitFade = 0.2f;
// Keep this below kRecoverFadeSettle: at 0.3 s against 0.31 s the blend is over when the recovery
// length is read.
constexpr float kRecoverFade = 0.3f;
// Lets the recovery cross-fade settle before its length is read.
constexpr double kRecoverFadeSettle = 0.31;
// How long a stunned enemy stays still after its bool is cleared.
constexpr double kStunTail = 3.0;

}  // namespace

// A player that was not injected counts as dead, so hits are refused rather than run without one.
bool EnemyHitter::PlayerAlive() const {
    return player != nullptr && player->Alive();
}

// The gate for each hit. A missing killableEnemy counts as dead here, so an enemy without one
// ignores hits; EnemyTemporarilyDisabler treats the same gap as alive.
bool EnemyHitter::EnemyAndPlayerAlive() const {
    const KillableEnemy* killable = killableEnemy.Get();
    return killable != nullptr && killable->IsAlive() && PlayerAlive();
}

// Looked up on each call instead of cached, because a coroutine may resume after the facade's
// object has gone. Callers must handle null.
IEnemyAnimator* EnemyHitter::Facade() const {
    Engine::SceneObject* object = enemyAnimatorAbility.Get();
    return object != nullptr ? object->GetComponent<IEnemyAnimator>() : nullptr;
}

Engine::Animator* EnemyHitter::Animator() const {
    IEnemyAnimator* facade = Facade();
    return facade != nullptr ? facade->Animator() : nullptr;
}

// Reads layer 0 only. Without an animator the answer is 0, so a wait built on it shrinks to
// nothing instead of failing.
float EnemyHitter::CurrentStateLength() const {
    const Engine::Animator* animator = Animator();
    return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

float EnemyHitter::PlayAtOnce(const std::string& state) {
    if (Engine::Animator* animator = Animator()) {
        animator->Play(state);
    }
    return CurrentStateLength();
}

// Callers raise this before awaiting Die, so listeners learn the dead time before the death
// manager starts. Without a ragdoll nothing is raised.
void EnemyHitter::RaiseDeadlyHit(bool ragdol, float diedTime) {
    if (ragdol) {
        onDeadlyHit_.Invoke(diedTime);
    }
}

// Forwards to the death manager with the facade, killable and disabler as they are at this moment.
// Without a manager it logs and finishes at once, and the caller carries on with its recovery.
Engine::Task<> EnemyHitter::Die(float secondsBeforeRagdoll, bool ragdol, float diedTime) {
    EnemyDeathManager* death = enemyDeath.Get();
    if (death == nullptr) {
        Engine::Log::Error("EnemyHitter on '" + gameObject().name + "': no enemyDeath; the hit kills nobody");
        co_return;
    }
    co_await death->Die(secondsBeforeRagdoll, ragdol, diedTime, Facade(), killableEnemy.Get(),
                        enemyDisabler.Get());
}

// The counterpart of Die, with the references fetched anew because the enemy may have lain dead
// for a long time. Without a death manager it does nothing.
Engine::Task<> EnemyHitter::Return(bool playWalk, bool wasRagdoll) {
    if (EnemyDeathManager* death = enemyDeath.Get()) {
        co_await death->BackFromDeath(playWalk, wasRagdoll, Facade(), killableEnemy.Get(),
                                      enemyDisabler.Get());
    }
}

// Runs in one go, with no await and no call to Return, which is what makes this death final. It
// does not raise OnDeadlyHit either.
void EnemyHitter::HitExplode() {
    if (!EnemyAndPlayerAlive()) {
        return;
    }
    // The AI and the walking are stopped before the killed state starts, so neither drives the
    // body while it blends in.
    if (EnemyDisabler* disabler = enemyDisabler.Get()) {
        disabler->DisableAI();
    }
    if (IEnemyAnimator* facade = Facade()) {
        facade->StopWalking();
        if (IEnemyWalker* walker = facade->EnemyWalker()) {
            walker->OnDie();
        }
    }
    if (killedClip) {
        if (Engine::Animator* animator = Animator()) {
            animator->CrossFade(killedClip->name, kHitFade);
        }
    }
    if (KillableEnemy* killable = killableEnemy.Get()) {
        killable->Die(false);
    }
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool(kIsAlive, false);
    }
}

// Not a coroutine itself: it copies the dead clip's name and passes the string on by value, so
// clipDead is not needed once this call returns.
Engine::Task<> EnemyHitter::GetDeadlyHit(const Engine::AnimationClip* clipDead,
                                         const Engine::AnimationClip* clipRecover, bool ragdol,
                                         float diedTime) {
    std::string deadState = clipDead != nullptr ? clipDead->name : std::string();
    return GetDeadlyHit(std::move(deadState), clipRecover, ragdol, diedTime);
}

Engine::Task<> EnemyHitter::GetDeadlyHit(std::string deadAnimatorStateName,
                                         const Engine::AnimationClip* clipRecover, bool ragdol,
                                         float diedTime) {
    if (!EnemyAndPlayerAlive()) {
        co_return;
    }
    // Read now: the clip's owner may go while the enemy lies dead.
    const std::string recoverState = clipRecover != nullptr ? clipRecover->name : std::string();
    const double recoverSeconds = clipRecover != nullptr ? clipRecover->length : 0.0;
    RaiseDeadlyHit(ragdol, diedTime);
    PlayAtOnce(deadAnimatorStateName);
    co_await Die(0.0f, ragdol, diedTime);
    // Only the player is asked, since the enemy has just been through Die and its own state says
    // nothing about whether to recover. With the player dead, the enemy is left down.
    if (!PlayerAlive()) {
        co_return;
    }
    if (!recoverState.empty()) {
        PlayAtOnce(recoverState);
    }
    // The token lets the recovery wait be cut short. If the cut surfaces as an exception, Return
    // below is not reached. A missing recovery clip gives a delay of 0 s.
    const Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(recoverSeconds), token);
    }
    co_await Return(false, ragdol);
}

// The strings are taken by value so that they live in the coroutine's frame across the awaits;
// references could dangle once the caller has moved on.
Engine::Task<> EnemyHitter::GetDeadlyHit(std::string hitAnimatorState, std::string recoverStateName,
                                         bool ragdol, float diedTime, float timeToDieOnHit) {
    if (!EnemyAndPlayerAlive()) {
        co_return;
    }
    if (!hitAnimatorState.empty()) {
        if (Engine::Animator* animator = Animator()) {
            animator->CrossFade(hitAnimatorState, kHitFade);
        }
    }
    RaiseDeadlyHit(ragdol, diedTime);
    float waitBeforeRagdoll = timeToDieOnHit;
    // Exactly -1 is the marker; other values pass unchanged, so 1.5 waits 1.5 s and 0 does not
    // wait. With the marker and no hit state, -1 itself goes on to Die.
    if (timeToDieOnHit == -1.0f) {
        waitBeforeRagdoll = hitAnimatorState.empty() ? -1.0f : CurrentStateLength();
    }
    co_await Die(waitBeforeRagdoll, ragdol, diedTime);
    if (!PlayerAlive()) {
        co_return;
    }
    // A ragdoll skips the recovery state and goes straight to Return. Otherwise the two delays add
    // up: a recovery state of 2 s holds the enemy for 0.31 + 2 = 2.31 s.
    if (!ragdol && !recoverStateName.empty() && timeAdapter != nullptr) {
        if (Engine::Animator* animator = Animator()) {
            animator->CrossFade(recoverStateName, kRecoverFade);
        }
        co_await timeAdapter->Delay(Utils::TimeSpan(kRecoverFadeSettle));
        const Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
        const Utils::TimeSpan recoverSeconds(CurrentStateLength());
        co_await timeAdapter->Delay(recoverSeconds, token);
    }
    co_await Return(false, ragdol);
}

// Recovers by a fixed time, recoverAnimationTime, and not by a clip's length. An empty animOnHit
// plays nothing and gives Die a wait of 0.
Engine::Task<> EnemyHitter::GetDeadlyHit(bool ragdol, std::string animOnHit, float diedTime) {
    if (!EnemyAndPlayerAlive()) {
        co_return;
    }
    RaiseDeadlyHit(ragdol, diedTime);
    const float waitBeforeRagdoll = animOnHit.empty() ? 0.0f : PlayAtOnce(animOnHit);
    co_await Die(waitBeforeRagdoll, ragdol, diedTime);
    if (!PlayerAlive()) {
        co_return;
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(recoverAnimationTime));
    }
    // The ragdoll flag is passed twice: here, unlike in the other variants, it also decides
    // playWalk.
    co_await Return(ragdol, ragdol);
}

// The bool set here must be cleared on both ways out: at once when the player has died, or after
// recoverAnimationTime when the enemy recovers.
Engine::Task<> EnemyHitter::GetDeadlyHit(std::string animatorParameter, bool ragdol, float diedTime) {
    if (!EnemyAndPlayerAlive()) {
        co_return;
    }
    RaiseDeadlyHit(ragdol, diedTime);
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool(animatorParameter, true);
    }
    co_await Die(secondsToWaitBeforeRagdoll, ragdol, diedTime);
    if (!PlayerAlive()) {
        if (Engine::Animator* animator = Animator()) {
            animator->SetBool(animatorParameter, false);
        }
        co_return;
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(recoverAnimationTime));
    }
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool(animatorParameter, false);
    }
    co_await Return(false, ragdol);
}

// A facade that is already disabled makes the hit a no-op, so a second stun cannot overlap the
// first and free the enemy early. A facade that is not an IDeactivatable has no such lock.
Engine::Task<> EnemyHitter::GetHit(std::string animatorParameter, bool ragdoll, float diedTime) {
    IEnemyAnimator* facade = Facade();
    auto* deactivatable = dynamic_cast<IDeactivatable*>(facade);
    if (!EnemyAndPlayerAlive() || (deactivatable != nullptr && deactivatable->Disabled())) {
        co_return;
    }
    RaiseDeadlyHit(ragdoll, diedTime);
    // Must be set before the first await, since a further hit could arrive as soon as this
    // coroutine is suspended.
    if (deactivatable != nullptr) {
        deactivatable->SetDisabled(true);
    }
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool(animatorParameter, true);
    }
    if (EnemyDisabler* disabler = enemyDisabler.Get()) {
        disabler->DisableAI();
    }
    if (facade != nullptr) {
        facade->StopWalking();
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(diedTime));
    }
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool(animatorParameter, false);
    }
    // The enemy stays locked after its animation is released: with a diedTime of 5 s the bool is
    // on for 5 s and the facade disabled for 8 s.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(kStunTail));
    }
    // The facade is looked up again: it may have gone meanwhile. It is freed even when the player died,
    // or the enemy could never walk again on the next day; the AI comes back only for a living pair.
    facade = Facade();
    if (auto* d = dynamic_cast<IDeactivatable*>(facade)) {
        d->SetDisabled(false);
    }
    if (EnemyAndPlayerAlive()) {
        if (EnemyDisabler* disabler = enemyDisabler.Get()) {
            disabler->EnableAI();
        }
        // Passing Running() back keeps the gait the facade reports, so a running enemy goes on
        // running.
        if (facade != nullptr) {
            facade->StartWalking(facade->Running());
        }
    }
    // No return from death: the stun kills nobody, and an enemy that died meanwhile (blown up for good)
    // stays dead.
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
