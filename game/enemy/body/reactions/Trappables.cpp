/*
 * Gives the enemy's different answers to a trap: fall and get up with a random clip, go limp under
 * a blast, be electrocuted, play a set of clips, or nothing. The knock-downs pass a random time to
 * EnemyHitter and also send it to the onBeTrapped_ listeners. Reactions with a busy flag drop a
 * second trap while the first is running.
 */
#include "game/enemy/body/reactions/Trappables.h"

#include "engine/animation/Animator.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/ragdoll/RagDollAbility.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

void Trappable::Start() {
    animator_.Reset(GetComponent<Abilities::IEnemyAnimator>());
}

Engine::Task<> Trappable::FallIntoTrap(Engine::Vector3 /*trapPosition*/) {
    if (trapped_) {
        co_return;
    }
    trapped_ = true;
    // The index must stay below the clip count, as it is used to read the list: three clips allow
    // 0, 1 and 2.
    const int index = Engine::Random::Range(0, static_cast<int>(recoverFromTrapClips.size()));
    if (Abilities::IEnemyAnimator* facade = animator_.Get()) {
        if (Engine::Animator* animator = facade->Animator()) {
            // The animator gets the same index that picks the recovery clip, so the two choices
            // agree.
            animator->SetFloat(randomVar, static_cast<float>(index));
        }
    }
    const Engine::AnimationClip* clipRecover = nullptr;
    // An empty list is reported but does not stop the fall; the hitter receives a null clip.
    if (recoverFromTrapClips.empty()) {
        Engine::Log::Error("Trappable on '" + gameObject().name +
                           "': field 'recoverFromTrapClips' is empty; the enemy gets up without a clip");
    } else {
        clipRecover = recoverFromTrapClips[static_cast<size_t>(index)].get();
    }
    // Drawn once and used twice: if the limits are 20 and 40 and the draw is 27.5, listeners and
    // hitter both get 27.5.
    const float diedTime = Engine::Random::Range(minTrapTime, maxTrapTime);
    onBeTrapped_.Invoke(diedTime);
    Abilities::EnemyHitter* hitter = enemyHitter.Get();
    if (hitter == nullptr) {
        trapped_ = false;
        co_return;
    }
    try {
        co_await hitter->GetDeadlyHit(fallIntoTrapAnimatorStateName, clipRecover, false, diedTime);
    } catch (...) {
        trapped_ = false;
        throw;
    }
    trapped_ = false;
}

void Trappable::PlayFallSound() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(soundName, transform());
    }
}

void TrappableRagdoll::Start() {
    ragdoll_ = GetComponent<Abilities::RagDollAbility>();
    trapped_ = false;
}

Engine::Task<> TrappableRagdoll::FallIntoTrap(Engine::Vector3 trapPosition) {
    if (trapped_) {
        return Engine::CompletedTask();
    }
    // A dead enemy is left alone: no forces, no event.
    if (const IKillable* killable = GetComponent<IKillable>(); killable != nullptr && !killable->IsAlive()) {
        return Engine::CompletedTask();
    }
    const float time = Engine::Random::Range(minTrapTime, maxTrapTime);
    // Not awaited, so the caller gets a finished task while the enemy is still down. DoTrap alone
    // owns the busy flag.
    DoTrap(time).Forget();
    if (Abilities::RagDollAbility* ragdoll = ragdoll_.Get()) {
        // The blast sits half a unit ahead of the trap along the enemy's facing: a trap at (2, 0,
        // 3) and forward (0, 0, 1) give (2, 0, 3.5).
        const Engine::Vector3 centre = trapPosition + 0.5f * transform().forward();
        for (Character::IBone* bone : ragdoll->Bones()) {
            // Bones without a rigidbody are passed over. The force is drawn anew for each body, so
            // the limbs do not all fly alike.
            if (auto* body = bone->BoneTransform().Owner().GetComponent<Engine::Rigidbody>()) {
                body->AddExplosionForce(Engine::Random::Range(minForce, maxForce), centre, kBlastRadius,
                                        kBlastUpwards, Engine::ForceMode::Impulse);
            }
        }
    }
    onBeTrapped_.Invoke(time);
    return Engine::CompletedTask();
}

Engine::Task<> TrappableRagdoll::DoTrap(float time) {
    trapped_ = true;
    Abilities::EnemyHitter* hitter = enemyHitter.Get();
    if (hitter == nullptr) {
        trapped_ = false;
        co_return;
    }
    try {
        co_await hitter->GetDeadlyHit(true, std::string(), time);
    } catch (...) {
        // The exception goes on to the forgotten task, but the flag must be free for the next
        // trap.
        trapped_ = false;
        throw;
    }
    trapped_ = false;
}

void TrappableElectrocute::Start() {
    electrocutable_.Reset(GetComponent<Environment::IElectrocutable>());
}

Engine::Task<> TrappableElectrocute::FallIntoTrap(Engine::Vector3 /*trapPosition*/) {
    const float time = Engine::Random::Range(minTrapTime, maxTrapTime);
    // No flag is kept here; a repeated trap is passed straight to the electrocutable.
    if (Environment::IElectrocutable* electrocutable = electrocutable_.Get()) {
        co_await electrocutable->Electrocute(time);
    }
    onBeTrapped_.Invoke(time);
}

Engine::Task<> TrappableAnimReaction::FallIntoTrap(Engine::Vector3 /*trapPosition*/) {
    if (doingAnim_) {
        co_return;
    }
    doingAnim_ = true;
    auto* facade = GetComponent<Abilities::IEnemyAnimator>();
    if (facade == nullptr) {
        doingAnim_ = false;
        co_return;
    }
    // The facade takes a list of plain pointers, which is moved into the call; the clips
    // themselves stay with the asset references in this component.
    std::vector<const Engine::AnimationClip*> played;
    played.reserve(clips.size());
    for (const Engine::AssetRef<Engine::AnimationClip>& clip : clips) {
        played.push_back(clip.get());
    }
    try {
        co_await facade->StopAtTransformAndPlayCustomAnimation(&transform(), std::move(played), true, 0.0f);
    } catch (...) {
        doingAnim_ = false;
        throw;
    }
    doingAnim_ = false;
}

// Returns a finished task, so a trap that awaits the reaction continues at once.
Engine::Task<> TrappableIgnore::FallIntoTrap(Engine::Vector3 /*trapPosition*/) {
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
