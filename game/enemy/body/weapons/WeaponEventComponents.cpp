/*
 * Links animation clips, the gun and checkable events. Three components expose methods that clips
 * call by name and pass them on to EnemyWeapon or ShotGunManager. The others work the opposite
 * way: they subscribe in Start to a weapon's event, react by achieving a checkable event or
 * playing an animation, and unsubscribe in OnDestroy.
 */
#include "game/enemy/body/weapons/WeaponEventComponents.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/enemy/ai/interface/IEnemyInteractableDetector.h"

namespace Zundrel::Game::IA::Enemy {

// Fires even with no bullets left, unlike TryShootWeapon; both are dropped while the gun rests.
void ShootWeaponFromAnimationEvent::ShootWeapon() {
    if (Game::Interaction::Weapons::EnemyWeapon* weapon = enemyWeapon.Get()) {
        weapon->Shoot();
    }
}

void ShootWeaponFromAnimationEvent::TryShootWeapon() {
    if (Game::Interaction::Weapons::EnemyWeapon* weapon = enemyWeapon.Get()) {
        weapon->TryShoot().Forget();
    }
}

void TakeShotGunManagerFromAnimationEvent::TakeWeapon() {
    if (ShotGunManager* manager = shotGunManager.Get()) {
        manager->TakeWeapon();
    }
}

void TakeShotGunManagerFromAnimationEvent::SetWeaponNotInteractable() {
    if (ShotGunManager* manager = shotGunManager.Get()) {
        manager->SetWeaponNotInteractable();
    }
}

void LeaveShotGunManagerFromAnimationEvent::LeaveWeapon() {
    // ReleaseWeapon makes the item active again, so the detector is stopped first and can't react
    // to the gun just dropped.
    if (Engine::SceneObject* detectorObject = enemyTakeWeaponInteractableDetector.Get()) {
        if (auto* detector = detectorObject->GetComponent<Abilities::IEnemyInteractableDetector>()) {
            detector->StopAbility();
        }
    }
    if (ShotGunManager* manager = shotGunManager.Get()) {
        manager->ReleaseWeapon();
    }
}

void AchieveCheckableEventOnWeaponEvent::Start() {
    weapon_ = GetComponent<IEnemyDroppableWeapon>();
    if (IEnemyDroppableWeapon* weapon = weapon_.Get()) {
        // The derived class picks the taken or the released event through this virtual call.
        // OnDestroy asks it again, so the override must return the same event both times.
        WeaponEvent(*weapon).Add(this, &AchieveCheckableEventOnWeaponEvent::Achieve);
    }
}

void AchieveCheckableEventOnWeaponEvent::OnDestroy() {
    if (IEnemyDroppableWeapon* weapon = weapon_.Get()) {
        WeaponEvent(*weapon).Remove(this, &AchieveCheckableEventOnWeaponEvent::Achieve);
    }
}

void AchieveCheckableEventOnWeaponEvent::Achieve() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveName);
    // With achieveEventJustOnce set, an event achieved earlier, even by something else, is left
    // alone. With it off, each take or release achieves it again.
    if (!achieveEventJustOnce || !event->Achieved()) {
        event->Achieve();
    }
}

void PlayAnimationOnShoot::Start() {
    animator_ = GetComponentInParent<Abilities::IEnemyAnimator>();
    if (Game::Interaction::Weapons::EnemyWeapon* weapon = enemyWeapon.Get()) {
        weapon->OnShoot().Add(this, &PlayAnimationOnShoot::PlayAnimation);
        subscribed_ = true;
    }
}

void PlayAnimationOnShoot::OnDestroy() {
    // Unsubscribes just when Start got as far as subscribing and the gun still exists.
    if (Game::Interaction::Weapons::EnemyWeapon* weapon = enemyWeapon.Get();
        weapon != nullptr && subscribed_) {
        weapon->OnShoot().Remove(this, &PlayAnimationOnShoot::PlayAnimation);
    }
}

void PlayAnimationOnShoot::PlayAnimation() {
    Engine::Animator* animator = animator_ != nullptr ? animator_->Animator() : nullptr;
    if (animator == nullptr || animationNames.empty()) {
        return;
    }
    // The index is valid because the upper bound is excluded: three names give 0, 1 or 2. The
    // empty list has to be turned away above, since it has no index to draw.
    const int index = Engine::Random::Range(0, static_cast<int>(animationNames.size()));
    animator->CrossFadeInFixedTime(animationNames[static_cast<size_t>(index)], 0.2f);
}

}  // namespace Zundrel::Game::IA::Enemy
