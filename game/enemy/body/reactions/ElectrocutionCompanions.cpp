/*
 * Adds side effects to an enemy's electrocution and temporary disabling: a shock field, sounds, a
 * message and particles. The components find their source in Start, subscribe, and keep a
 * reference through which OnDestroy unsubscribes. Most work happens in the event handlers. The
 * exception is the repeating sound, whose handler merely sets canPlay_ and leaves the playing to
 * Update, driven by a countdown in game time.
 */
#include "game/enemy/body/reactions/ElectrocutionCompanions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/enemy/body/interface/IDeactivatable.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/reactions/DownTimeMessage.h"

namespace Zundrel::Game::IA::Enemy {

using Environment::IElectrocutable;

void ElectrocuteNearOnTryCatch::Start() {
    if (Engine::SceneObject* object = animator.Get()) {
        if (auto* facade = object->GetComponent<Abilities::IEnemyAnimator>()) {
            facade_.Reset(facade);
            facade->OnTryCatchPlayer().Add(this, &ElectrocuteNearOnTryCatch::SwitchOn);
        }
    }
    if (Abilities::EnemyDisabler* d = enemyDisabler.Get()) {
        disabler_ = d;
        d->OnDisableAI().Add(this, &ElectrocuteNearOnTryCatch::SwitchOff);
    }
    // The collider is off until SwitchOn, so nothing is shocked before the first catch attempt. As
    // a trigger it reports overlaps through OnTriggerEnter instead of blocking bodies. Without a
    // collider both switches do nothing.
    col_ = GetComponent<Engine::Collider>();
    if (Engine::Collider* collider = col_.Get()) {
        collider->SetEnabled(false);
        collider->isTrigger = true;
    }
}

void ElectrocuteNearOnTryCatch::OnDestroy() {
    if (Abilities::IEnemyAnimator* facade = facade_.Get()) {
        facade->OnTryCatchPlayer().Remove(this, &ElectrocuteNearOnTryCatch::SwitchOn);
    }
    if (Abilities::EnemyDisabler* d = disabler_.Get()) {
        d->OnDisableAI().Remove(this, &ElectrocuteNearOnTryCatch::SwitchOff);
    }
    facade_.Reset();
    disabler_ = nullptr;
}

void ElectrocuteNearOnTryCatch::SwitchOn() {
    if (Engine::Collider* collider = col_.Get()) {
        collider->SetEnabled(true);
    }
}

void ElectrocuteNearOnTryCatch::SwitchOff() {
    if (Engine::Collider* collider = col_.Get()) {
        collider->SetEnabled(false);
    }
}

// The call without arguments leaves the duration to whatever was touched. It isn't awaited, so
// several victims can be down at once, and the electrocutions in Electrocutables.cpp drop a
// repeated call while one is running.
void ElectrocuteNearOnTryCatch::OnTriggerEnter(Engine::Collider& other) {
    if (auto* electrocutable = other.gameObject().GetComponent<IElectrocutable>()) {
        electrocutable->Electrocute().Forget();
    }
}

void PlaySoundOnElectrocute::Start() {
    if (auto* electrocutable = GetComponentInParent<IElectrocutable>(true)) {
        electrocutable_.Reset(electrocutable);
        // OnElectrocuted is overloaded, so the casts choose which overload each event gets;
        // OnDestroy has to name the same pair to undo it. Both events are needed because an
        // electrocutable may raise just one: ElectrocutableEnemyDisableTemp raises the plain
        // event, the other two the timed one.
        electrocutable->OnElectrocuted().Add(
            this, static_cast<void (PlaySoundOnElectrocute::*)()>(&PlaySoundOnElectrocute::OnElectrocuted));
        electrocutable->OnTemporarilyElectrocuted().Add(
            this,
            static_cast<void (PlaySoundOnElectrocute::*)(float)>(&PlaySoundOnElectrocute::OnElectrocuted));
    }
}

void PlaySoundOnElectrocute::OnDestroy() {
    if (IElectrocutable* electrocutable = electrocutable_.Get()) {
        electrocutable->OnElectrocuted().Remove(
            this, static_cast<void (PlaySoundOnElectrocute::*)()>(&PlaySoundOnElectrocute::OnElectrocuted));
        electrocutable->OnTemporarilyElectrocuted().Remove(
            this,
            static_cast<void (PlaySoundOnElectrocute::*)(float)>(&PlaySoundOnElectrocute::OnElectrocuted));
    }
    electrocutable_.Reset();
}

void PlaySoundOnElectrocute::OnElectrocuted() {
    Play(true);
}

// The timed event leaves the sounds already playing on this transform alone, unlike the plain one.
void PlaySoundOnElectrocute::OnElectrocuted(float /*seconds*/) {
    Play(false);
}

// A disabled or dead enemy makes no sound and has none stopped. A parent chain without
// IDeactivatable or IKillable passes that check, so a missing interface counts as enabled or
// alive.
void PlaySoundOnElectrocute::Play(bool stopOthers) {
    if (const auto* deactivatable = GetComponentInParent<IDeactivatable>(true);
        deactivatable != nullptr && deactivatable->Disabled()) {
        return;
    }
    if (const auto* killable = GetComponentInParent<IKillable>(true);
        killable != nullptr && !killable->IsAlive()) {
        return;
    }
    if (audioProvider == nullptr) {
        return;
    }
    // Stopping comes before the chance is drawn, so the plain event cuts the running sounds even
    // when no new one follows.
    if (stopOthers) {
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
    // With a probability of 0.5 a draw of 0.49 plays and one of 0.5 doesn't. The empty list must
    // be ruled out here, since the pick below indexes it.
    if (Engine::Random::value() >= probabilityToPlay || audioNamesEffect.empty()) {
        return;
    }
    const int pick = Engine::Random::Range(0, static_cast<int>(audioNamesEffect.size()));
    audioProvider->Play3DSoundFollowingTransform(audioNamesEffect[static_cast<size_t>(pick)], transform());
}

void ShowMessageOnTemporarilyElectrocute::Start() {
    if (auto* electrocutable = GetComponent<IElectrocutable>()) {
        electrocutableEnemy_.Reset(electrocutable);
        electrocutable->OnTemporarilyElectrocuted().Add(
            this, &ShowMessageOnTemporarilyElectrocute::OnEnemyTemporarilyKilled);
    }
}

void ShowMessageOnTemporarilyElectrocute::OnDestroy() {
    if (IElectrocutable* electrocutable = electrocutableEnemy_.Get()) {
        electrocutable->OnTemporarilyElectrocuted().Remove(
            this, &ShowMessageOnTemporarilyElectrocute::OnEnemyTemporarilyKilled);
    }
    electrocutableEnemy_.Reset();
}

// A dead enemy gets no message, as it won't stand up again after the given time; an object without
// IKillable counts as alive.
void ShowMessageOnTemporarilyElectrocute::OnEnemyTemporarilyKilled(float time) {
    if (const auto* killable = GetComponent<IKillable>(); killable != nullptr && !killable->IsAlive()) {
        return;
    }
    ShowDownTimeMessage(canvasRoot, localizationService, ctProvider, message, time);
}

void PlaySoundWhileTemporarilyDisable::Start() {
    if (Abilities::EnemyTemporarilyDisabler* d = disabler.Get()) {
        bound_ = d;
        d->OnTemporarilyDisabled().Add(this, &PlaySoundWhileTemporarilyDisable::StartPlayingSound);
    }
}

void PlaySoundWhileTemporarilyDisable::OnDestroy() {
    if (Abilities::EnemyTemporarilyDisabler* d = bound_.Get()) {
        d->OnTemporarilyDisabled().Remove(this, &PlaySoundWhileTemporarilyDisable::StartPlayingSound);
    }
    bound_ = nullptr;
}

// The countdown starts at 0, so the first sound comes on the first update after the enemy is
// disabled. With 5 seconds between sounds and frames of 0.5, that frame resets the count to 5 and
// leaves 4.5; the tenth frame reaches 0 and the eleventh plays again, 5 seconds after the first.
// The count stands still while canPlay_ is false and keeps its remainder for the next disabling.
void PlaySoundWhileTemporarilyDisable::Update() {
    if (!canPlay_) {
        return;
    }
    if (timeCount_ <= 0.0f) {
        if (audioProvider != nullptr) {
            audioProvider->CheckSoundBarrierAndPlay3DSoundFollowingTransform(audioNameEffect, transform());
        }
        // The count restarts even without an audio provider, so the rhythm doesn't depend on one
        // being there.
        timeCount_ = secondsBetweenSounds;
    }
    timeCount_ -= world().clock.deltaTime;
}

void PlayParticleSystemWhileTemporarilyDisable::Start() {
    if (Abilities::EnemyTemporarilyDisabler* d = disabler.Get()) {
        bound_ = d;
        d->OnTemporarilyDisabled().Add(
            this, &PlayParticleSystemWhileTemporarilyDisable::StartPlayingParticleSystem);
    }
}

void PlayParticleSystemWhileTemporarilyDisable::OnDestroy() {
    if (Abilities::EnemyTemporarilyDisabler* d = bound_.Get()) {
        d->OnTemporarilyDisabled().Remove(
            this, &PlayParticleSystemWhileTemporarilyDisable::StartPlayingParticleSystem);
    }
    bound_ = nullptr;
}

// One handler serves both edges of the event: true starts the particles, false stops them.
void PlayParticleSystemWhileTemporarilyDisable::StartPlayingParticleSystem(bool disabled) {
    Engine::ParticleEffect* effect = ps.Get();
    if (effect == nullptr) {
        return;
    }
    if (disabled) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

}  // namespace Zundrel::Game::IA::Enemy
