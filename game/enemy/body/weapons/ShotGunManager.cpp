/*
 * Moves one gun between the enemy's hand and an item in the level. Releasing hides the held model,
 * bars the gun from shooting, then activates and places the item; taking reverses this, and each
 * way the bullet count is copied across after the event is raised. The parent's ragdoll event
 * triggers a release, and that subscription lasts just as long as the gun is held. Apart from
 * this, a named checkable event adds ammo to the item.
 */
#include "game/enemy/body/weapons/ShotGunManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IShootable.h"

namespace Zundrel::Game::IA::Enemy {

void ShotGunManager::Start() {
    Engine::Transform* parent = transform().parent();
    // The killable is looked up on the direct parent alone. Without a parent or a killable there,
    // falls release nothing, but direct calls to ReleaseWeapon still work.
    killableEnemy_ = parent != nullptr ? parent->Owner().GetComponent<IKillable>() : nullptr;
    ListenToFall(true);
    Engine::SceneObject* item = grabbableWeapon.Get();
    rechargable_ = item != nullptr ? item->GetComponent<Game::Interaction::Weapons::IRechargable>() : nullptr;
    // The event is fetched just when the item can take ammo. Otherwise rechargeEvent_ stays empty,
    // which tells OnDestroy that there is no handle to remove.
    if (rechargable_ && checkableEventsProvider != nullptr) {
        rechargeEvent_ = checkableEventsProvider->GetCheckableEvent(eventToRecharge);
        rechargeHandle_ = rechargeEvent_->OnAchieve().Add(this, &ShotGunManager::RechargeWeapon);
    }
}

void ShotGunManager::OnDestroy() {
    ListenToFall(false);
    if (rechargeEvent_) {
        rechargeEvent_->OnAchieve().Remove(rechargeHandle_);
    }
}

// The flag changes together with the subscription, so a repeated call with the same value does
// nothing. Start followed by TakeWeapon, for example, asks twice but subscribes once.
void ShotGunManager::ListenToFall(bool listen) {
    IKillable* killable = killableEnemy_.Get();
    if (killable == nullptr || listen == listeningToFall_) {
        return;
    }
    if (listen) {
        killable->OnActiveRagdoll().Add(this, &ShotGunManager::ReleaseWeapon);
    } else {
        killable->OnActiveRagdoll().Remove(this, &ShotGunManager::ReleaseWeapon);
    }
    listeningToFall_ = listen;
}

void ShotGunManager::ReleaseWeapon() {
    if (Engine::SceneObject* graphics = weaponGraphics.Get()) {
        graphics->SetActive(false);
    }
    Game::Interaction::Weapons::EnemyWeapon* gun = weapon.Get();
    if (gun != nullptr) {
        gun->SetCanShoot(false);
    }
    Engine::SceneObject* item = grabbableWeapon.Get();
    if (item != nullptr) {
        item->SetActive(true);
        if (auto* body = item->GetComponent<Engine::Rigidbody>()) {
            // Hands the item over to physics, so it can drop instead of staying where it is put.
            body->isKinematic = false;
        }
        if (const Engine::SceneObject* place = positionToPlaceGrabbableWeaponOnRelease.Get()) {
            item->transform().SetPosition(place->transform().position());
            item->transform().SetEulerAngles(place->transform().eulerAngles());
        }
        if (auto* interactable = item->GetComponent<Game::Interaction::IInteractable>()) {
            interactable->SetEnabled(true);
        }
    }
    // Listeners run before the count is copied, so the item still holds its old bullets when they
    // look.
    onReleaseWeapon_.Invoke();
    if (item != nullptr && gun != nullptr) {
        if (auto* itemGun = item->GetComponent<Game::Interaction::Weapons::IShootable>()) {
            // An enemy gun shot below empty must not hand the player a negative count.
            itemGun->SetBullets(std::max(0, gun->Bullets()));
        }
    }
    // The gun is down: after a release by animation, a later ragdoll must not drop it again.
    // TakeWeapon starts the listening anew.
    ListenToFall(false);
}

void ShotGunManager::TakeWeapon() {
    if (checkableEventsProvider != nullptr &&
        checkableEventsProvider->GetCheckableEvent(eventPlayerHasGun)->Achieved()) {
        return;
    }
    if (Engine::SceneObject* graphics = weaponGraphics.Get()) {
        graphics->SetActive(true);
    }
    Game::Interaction::Weapons::EnemyWeapon* gun = weapon.Get();
    if (gun != nullptr) {
        gun->SetCanShoot(true);
    }
    Engine::SceneObject* item = grabbableWeapon.Get();
    if (item != nullptr) {
        item->SetActive(false);
    }
    onTakeWeapon_.Invoke();
    if (item != nullptr && gun != nullptr) {
        if (auto* itemGun = item->GetComponent<Game::Interaction::Weapons::IShootable>()) {
            // The item's count replaces the gun's own, whatever that was. With 0 on the item,
            // TryShoot then refuses to fire.
            gun->SetBullets(itemGun->Bullets());
        }
    }
    ListenToFall(true);
}

void ShotGunManager::SetWeaponNotInteractable() {
    Engine::SceneObject* item = grabbableWeapon.Get();
    if (auto* interactable =
            item != nullptr ? item->GetComponent<Game::Interaction::IInteractable>() : nullptr) {
        interactable->SetEnabled(false);
    }
}

void ShotGunManager::RechargeWeapon() {
    Engine::Log::Info("Recharge Weapon");
    if (Game::Interaction::Weapons::IRechargable* rechargable = rechargable_.Get()) {
        rechargable->AddAmmo(1);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
