/*
 * Ties enemy attack events to sounds and particles. Each component subscribes in Start to the
 * source its field refers to, keeps that source in bound_, and in OnDestroy unsubscribes through
 * bound_, so a field reassigned in between does no harm. A source that is absent when Start runs
 * leaves the component idle for good, since nothing here tries again.
 */
#include "game/enemy/body/reactions/AttackEventReactions.h"

#include "engine/core/SceneObject.h"
#include "game/enemy/body/interface/EnemySoundRules.h"

namespace Zundrel::Game::IA::Enemy {

void PlaySoundOnTryCatchPlayer::Start() {
    if (Abilities::EnemyAnimatorAbility* facade = animator.Get()) {
        facade->OnTryCatchPlayer().Add(this, &PlaySoundOnTryCatchPlayer::OnTryCatchPlayer);
        bound_ = facade;
    }
}

void PlaySoundOnTryCatchPlayer::OnDestroy() {
    if (Abilities::EnemyAnimatorAbility* facade = bound_.Get()) {
        facade->OnTryCatchPlayer().Remove(this, &PlaySoundOnTryCatchPlayer::OnTryCatchPlayer);
    }
    bound_ = nullptr;
}

void PlaySoundOnTryCatchPlayer::OnTryCatchPlayer() {
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(),
                   {.play = EnemySoundPlay::AtTransform});
}

void PlayParticleSystemOnTryCatchPlayer::Start() {
    if (Abilities::EnemyAnimatorAbility* facade = animator.Get()) {
        facade->OnTryCatchPlayer().Add(this, &PlayParticleSystemOnTryCatchPlayer::OnTryCatchPlayer);
        bound_ = facade;
    }
}

void PlayParticleSystemOnTryCatchPlayer::OnDestroy() {
    if (Abilities::EnemyAnimatorAbility* facade = bound_.Get()) {
        facade->OnTryCatchPlayer().Remove(this, &PlayParticleSystemOnTryCatchPlayer::OnTryCatchPlayer);
    }
    bound_ = nullptr;
}

void PlayParticleSystemOnTryCatchPlayer::OnTryCatchPlayer() {
    // The effect is looked up on each event, not at Start, so it may be assigned late or be gone
    // by then; a missing one ends the handler quietly.
    Engine::ParticleEffect* effect = ps.Get();
    if (effect == nullptr) {
        return;
    }
    // An attempt that comes while the particles still run stops them first, so Play begins from a
    // stopped effect in both cases.
    if (effect->isPlaying()) {
        effect->Stop();
    }
    effect->Play();
}

void PlaySoundOnPlayerIsDead::Start() {
    if (EnemyPlayerKiller* killer = enemyPlayerKiller.Get()) {
        killer->OnPlayerIsDead().Add(this, &PlaySoundOnPlayerIsDead::OnPlayerIsDead);
        bound_ = killer;
    }
}

void PlaySoundOnPlayerIsDead::OnDestroy() {
    if (EnemyPlayerKiller* killer = bound_.Get()) {
        killer->OnPlayerIsDead().Remove(this, &PlaySoundOnPlayerIsDead::OnPlayerIsDead);
    }
    bound_ = nullptr;
}

void PlaySoundOnPlayerIsDead::OnPlayerIsDead() {
    if (audioProvider != nullptr) {
        audioProvider->PlaySound(audioName);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
