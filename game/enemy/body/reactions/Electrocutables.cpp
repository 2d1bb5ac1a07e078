/*
 * Runs three variants of one sequence: turn the call away if busy, raise an event, set the shared
 * busy flag, await the hitter's deadly hit, then clear the flag and raise onRestored_. If the hit
 * throws, the flag is cleared and the exception passed on, so the enemy can be electrocuted again
 * but onRestored_ stays silent. With no hitter assigned there is no wait, and the restore follows
 * directly.
 */
#include "game/enemy/body/reactions/Electrocutables.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

namespace {

// An empty list gives null; otherwise the index is used unchecked and must lie within the list.
const Engine::AnimationClip* Drawn(const std::vector<Engine::AssetRef<Engine::AnimationClip>>& clips,
                                   int index) {
    return clips.empty() ? nullptr : clips[static_cast<size_t>(index)].get();
}

}  // namespace

Engine::Task<> Electrocutable::Electrocute(float time) {
    if (electrocuted_) {
        co_return;
    }
    // Listeners run before the flag is set, so one that reads Electrocuted() here still sees
    // false.
    onTemporarilyElectrocuted_.Invoke(time);
    electrocuted_ = true;
    if (auto* catcher = GetComponent<IEnemyPlayerCatcher>()) {
        catcher->StopAbility();
    }
    try {
        if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
            co_await hitter->GetDeadlyHit(animatorParameterToActive, true, time);
        }
    } catch (...) {
        electrocuted_ = false;
        throw;
    }
    // Listeners run while the flag is still set, so an Electrocute() call made from one of them
    // ends at once.
    onRestored_.Invoke();
    electrocuted_ = false;
}

Engine::Task<> ElectrocutableDisableTemp::Electrocute(float time) {
    if (electrocuted_) {
        co_return;
    }
    onTemporarilyElectrocuted_.Invoke(time);
    electrocuted_ = true;
    if (clipsDead.empty() || clipsRecover.empty()) {
        Engine::Log::Error("ElectrocutableDisableTemp on '" + gameObject().name +
                           "': fields 'clipsDead' and 'clipsRecover' need a clip each");
    }
    // One draw serves two places that must agree: with r = 1 the animator float becomes 1.0 and
    // clipsRecover[1] goes to the hitter. The dead clip has a draw of its own.
    const int r = Engine::Random::Range(0, static_cast<int>(clipsRecover.size()));
    if (auto* facade = GetComponent<Abilities::IEnemyAnimator>()) {
        if (Engine::Animator* animator = facade->Animator()) {
            animator->SetFloat(randomVar, static_cast<float>(r));
        }
    }
    const int d = Engine::Random::Range(0, static_cast<int>(clipsDead.size()));
    const Engine::AnimationClip* clipDead = Drawn(clipsDead, d);
    const Engine::AnimationClip* clipRecover = Drawn(clipsRecover, r);
    try {
        if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
            co_await hitter->GetDeadlyHit(clipDead, clipRecover, false, time);
        }
    } catch (...) {
        electrocuted_ = false;
        throw;
    }
    onRestored_.Invoke();
    electrocuted_ = false;
}

Engine::Task<> ElectrocutableEnemyDisableTemp::Electrocute(float time) {
    if (electrocuted_) {
        co_return;
    }
    onElectrocuted_.Invoke();
    electrocuted_ = true;
    // Exactly -1 selects the field: with disableTime 60, a call with -1 lasts 60 seconds, while 0
    // is passed on as 0.
    const float seconds = time == -1.0f ? disableTime : time;
    try {
        if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
            co_await hitter->GetDeadlyHit(dieStateName, recoverStateName, ragdoll, seconds, -1.0f);
        }
    } catch (...) {
        electrocuted_ = false;
        throw;
    }
    // Clearing the flag first lets a listener of onRestored_ start the next electrocution.
    electrocuted_ = false;
    onRestored_.Invoke();
}

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
