/*
 * Gathers the bones under an object and switches them together between physics and their stored
 * pose. RagDollAbility does the work on the bones; EnemyRagdoll adds the subscription that lets
 * the killable on the same object trigger it. Initialize has to run first, since until then the
 * bone list is empty and both switches do nothing.
 */
#include "game/enemy/body/ragdoll/RagDollAbility.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

using Character::IBone;

void RagDollAbility::Initialize() {
    // Cleared first, so running again does not list a bone twice.
    bones_.clear();
    for (IBone* bone : gameObject().GetComponentsInChildren<IBone>(true)) {
        bones_.emplace_back(bone);
        bone->Initialize();
    }
}

std::vector<IBone*> RagDollAbility::Bones() const {
    std::vector<IBone*> alive;
    alive.reserve(bones_.size());
    for (const Engine::InterfaceRef<IBone>& bone : bones_) {
        if (IBone* b = bone.Get()) {
            alive.push_back(b);
        }
    }
    return alive;
}

void RagDollAbility::EnableRagdoll() {
    // Bones() returns a fresh vector, so the loop does not walk bones_ itself and a change to that
    // list cannot invalidate it.
    for (IBone* bone : Bones()) {
        bone->SetKinematic(false);
    }
}

void RagDollAbility::EnableRagdoll(DieReason /*reason*/) {}

void RagDollAbility::RestoreRagdoll() {
    for (IBone* bone : Bones()) {
        bone->RestoreBone();
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities

using Zundrel::Game::IA::Enemy::IKillable;
using Zundrel::Game::IA::Enemy::Abilities::RagDollAbility;

void EnemyRagdoll::Initialize() {
    // The bones are collected before subscribing, so the first ragdoll event already finds them.
    RagDollAbility::Initialize();
    // Initialize may run again: one subscription at a time.
    if (IKillable* old = killableEnemy_.Get()) {
        old->OnActiveRagdoll().Remove(
            this, static_cast<void (RagDollAbility::*)()>(&RagDollAbility::EnableRagdoll));
        old->OnRestoreRagdoll().Remove(this, &RagDollAbility::RestoreRagdoll);
    }
    killableEnemy_.Reset(GetComponent<IKillable>());
    if (IKillable* killable = killableEnemy_.Get()) {
        // The cast picks the overload without arguments, as EnableRagdoll also exists with a
        // DieReason; Remove has to name the same one.
        killable->OnActiveRagdoll().Add(
            this, static_cast<void (RagDollAbility::*)()>(&RagDollAbility::EnableRagdoll));
        killable->OnRestoreRagdoll().Add(this, &RagDollAbility::RestoreRagdoll);
    } else {
        Zundrel::Engine::Log::Error("EnemyRagdoll on '" + gameObject().name +
                                    "': no killable on the object; the body never falls");
    }
}

void EnemyRagdoll::OnDestroy() {
    if (IKillable* killable = killableEnemy_.Get()) {
        killable->OnActiveRagdoll().Remove(
            this, static_cast<void (RagDollAbility::*)()>(&RagDollAbility::EnableRagdoll));
        killable->OnRestoreRagdoll().Remove(this, &RagDollAbility::RestoreRagdoll);
    }
    killableEnemy_.Reset();
}
