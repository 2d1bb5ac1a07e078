#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/interface/IEnemyDroppableWeapon.h"
#include "game/enemy/body/weapons/EnemyWeapon.h"
#include "game/interaction/interface/IRechargable.h"

namespace Zundrel::Game::IA::Enemy {

// Ties the enemy's gun to the level's gun item: the enemy drops it as the item when it falls, and takes the
// item back unless the player owns it; the bullet count moves with the gun. Sits on a child of the enemy.
class ShotGunManager : public IShotGunManager {
public:
    // The model the enemy holds.
    Engine::Ref<Engine::SceneObject> weaponGraphics;
    Engine::Ref<Game::Interaction::Weapons::EnemyWeapon> weapon;
    Engine::Ref<Engine::SceneObject> positionToPlaceGrabbableWeaponOnRelease;
    // The level's grabbable gun item.
    Engine::Ref<Engine::SceneObject> grabbableWeapon;
    // Each achieve adds one bullet to the item.
    std::string eventToRecharge;
    // Achieved: the player owns the gun and the enemy no longer takes it.
    std::string eventPlayerHasGun;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("weaponGraphics", &ShotGunManager::weaponGraphics);
        f.Field("weapon", &ShotGunManager::weapon);
        f.Field("positionToPlaceGrabbableWeaponOnRelease",
                &ShotGunManager::positionToPlaceGrabbableWeaponOnRelease);
        f.Field("grabbableWeapon", &ShotGunManager::grabbableWeapon);
        f.Field("eventToRecharge", &ShotGunManager::eventToRecharge);
        f.Field("eventPlayerHasGun", &ShotGunManager::eventPlayerHasGun);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShotGunManager::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

    void ReleaseWeapon() override;
    void TakeWeapon() override;
    Engine::SceneObject* WeaponGraphics() const override { return weaponGraphics.Get(); }
    void SetWeaponGraphics(Engine::SceneObject* value) override { weaponGraphics = value; }
    Engine::Event<>& OnReleaseWeapon() override { return onReleaseWeapon_; }
    Engine::Event<>& OnTakeWeapon() override { return onTakeWeapon_; }
    Engine::SceneObject* GrabbableWeapon() const override { return grabbableWeapon.Get(); }
    void SetWeaponNotInteractable() override;
    void RechargeWeapon() override;

private:
    // At most once: a second take while the gun is in hand must not make one fall drop it twice.
    void ListenToFall(bool listen);

    Engine::Event<> onReleaseWeapon_;
    Engine::Event<> onTakeWeapon_;
    Engine::InterfaceRef<IKillable> killableEnemy_;
    Engine::InterfaceRef<Game::Interaction::Weapons::IRechargable> rechargable_;
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> rechargeEvent_;
    Engine::EventHandle rechargeHandle_;
    bool listeningToFall_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy
