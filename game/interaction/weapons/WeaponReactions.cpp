/*
 * Connects gameplay events to their effects. Three base classes subscribe in Start and unsubscribe
 * in OnDestroy: to the weapon target on their object, to the weapon on their object, or to the
 * start of a new life in the progress service. Subclasses supply only the effect, and most of them
 * do nothing when the service or object they need is absent.
 */
#include "game/interaction/weapons/WeaponReactions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/vibration/VibrationDevice.h"

namespace Zundrel::Game::Interaction::Weapons {

// The target has to be on this same object when Start runs; without one the reaction stays
// unsubscribed. The callback captures this, so it must be removed before the component goes.
void OnGetShotReaction::Start() {
    if (auto* target = gameObject().GetComponent<IWeaponTarget>()) {
        target_.Reset(target);
        handle_ = target->OnGetShot().Add([this] { DoOnGetShot(); });
    }
}

void OnGetShotReaction::OnDestroy() {
    // The target may be destroyed first, so it is fetched again through the interface reference
    // rather than kept as a plain pointer.
    if (IWeaponTarget* target = target_.Get()) {
        target->OnGetShot().Remove(handle_);
    }
}

void ActiveObjectOnGetShot::DoOnGetShot() {
    if (objectsToActive.empty()) {
        return;
    }
    // Everything is hidden before one is shown, so the object left from the previous shot
    // disappears. If the same one is drawn again it is switched off and on, and if the chosen
    // entry is empty none stays visible.
    for (const Engine::Ref<Engine::SceneObject>& object : objectsToActive) {
        if (object) {
            object->SetActive(false);
        }
    }
    // The size serves as an exclusive upper bound: three objects give index 0, 1 or 2.
    const int chosen = Engine::Random::Range(0, static_cast<int>(objectsToActive.size()));
    if (const Engine::Ref<Engine::SceneObject>& object = objectsToActive[static_cast<size_t>(chosen)]) {
        object->SetActive(true);
    }
}

void PlaySoundOnGetShot::DoOnGetShot() {
    if (playOnce && played) {
        return;
    }
    // Marked before the effects, so with playOnce set the first shot uses up both the sound and
    // the noise, even if a provider is absent.
    played = true;
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtPosition(audioName, transform().position());
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
}

void CheckSquareOnGetShot::DoOnGetShot() {
    if (boardSquare) {
        boardSquare->Check();
    }
}

void OnShoot::Start() {
    if (auto* gun = gameObject().GetComponent<IShootable>()) {
        gun_.Reset(gun);
        handle_ = gun->OnShoot().Add([this] { OnShootShootable(); });
    }
}

void OnShoot::OnDestroy() {
    if (IShootable* gun = gun_.Get()) {
        gun->OnShoot().Remove(handle_);
    }
}

void PlaySoundOnShoot::OnShootShootable() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(shootAudioName, transform());
    }
}

void PlayParticleSystemOnShoot::OnShootShootable() {
    if (!ps) {
        return;
    }
    // A system still playing from the previous shot is stopped first, so that rapid shots each
    // restart the effect.
    if (ps->isPlaying()) {
        ps->Stop();
    }
    ps->Play();
}

void DoNoiseOnShoot::OnShootShootable() {
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
}

void VibrateOnShoot::OnShootShootable() {
    if (settings == nullptr || !settings->Vibration()) {
        return;
    }
    if (auto* device = world().Get<Engine::IVibrationDevice>()) {
        device->Vibrate();
    }
}

// The service pointer is used again in OnDestroy, so it must outlive this component. subscribed_
// records that the handle is real, which keeps OnDestroy from touching the service when Start
// never subscribed.
void OnStartNewDayConsequence::Start() {
    if (gameProgressService != nullptr) {
        handle_ = gameProgressService->OnNewLifeStarts().Add([this] { DoOnStartNewDay(); });
        subscribed_ = true;
    }
}

void OnStartNewDayConsequence::OnDestroy() {
    if (subscribed_) {
        gameProgressService->OnNewLifeStarts().Remove(handle_);
    }
}

void ShotGunManagerTakeWeaponOnStartNewDay::DoOnStartNewDay() {
    if (shotGunManager) {
        shotGunManager->TakeWeapon();
    }
    // Taking the weapon and reloading it are independent: the reload still happens without a
    // manager. SetBullets receives the whole count, not an addition to what was left.
    if (reload && enemyWeapon) {
        if (auto* weapon = enemyWeapon->GetComponent<IShootable>()) {
            weapon->SetBullets(bulletsAmount);
        }
    }
}

void WeaponReloaderOnStartNewDay::DoOnStartNewDay() {
    if (!enemyWeapon) {
        return;
    }
    if (auto* weapon = enemyWeapon->GetComponent<IShootable>()) {
        weapon->SetBullets(bulletsAmount);
    }
}

}  // namespace Zundrel::Game::Interaction::Weapons
