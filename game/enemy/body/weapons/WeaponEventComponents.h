#pragma once

#include <string>
#include <vector>

#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyDroppableWeapon.h"
#include "game/enemy/body/weapons/EnemyWeapon.h"
#include "game/enemy/body/weapons/ShotGunManager.h"

namespace Zundrel::Game::IA::Enemy {

// The shooting clip's event fires the enemy's gun.
class ShootWeaponFromAnimationEvent : public Engine::Component,
                                      public Engine::MethodTarget<ShootWeaponFromAnimationEvent> {
public:
    Engine::Ref<Game::Interaction::Weapons::EnemyWeapon> enemyWeapon;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyWeapon", &ShootWeaponFromAnimationEvent::enemyWeapon);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("ShootWeapon", &ShootWeaponFromAnimationEvent::ShootWeapon);
        m.Add("TryShootWeapon", &ShootWeaponFromAnimationEvent::TryShootWeapon);
    }

    void ShootWeapon();
    void TryShootWeapon();
};

// The take clip's events: the item stops being takeable as the enemy bends down, then the gun is in hand.
class TakeShotGunManagerFromAnimationEvent
    : public Engine::Component,
      public Engine::MethodTarget<TakeShotGunManagerFromAnimationEvent> {
public:
    Engine::Ref<ShotGunManager> shotGunManager;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shotGunManager", &TakeShotGunManagerFromAnimationEvent::shotGunManager);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("TakeWeapon", &TakeShotGunManagerFromAnimationEvent::TakeWeapon);
        m.Add("SetWeaponNotInteractable", &TakeShotGunManagerFromAnimationEvent::SetWeaponNotInteractable);
    }

    void TakeWeapon();
    void SetWeaponNotInteractable();
};

// The leave clip's event drops the gun, after the enemy stops looking for it.
class LeaveShotGunManagerFromAnimationEvent
    : public Engine::Component,
      public Engine::MethodTarget<LeaveShotGunManagerFromAnimationEvent> {
public:
    Engine::Ref<ShotGunManager> shotGunManager;
    // The object of the enemy's weapon pick-up detector; empty for none.
    Engine::Ref<Engine::SceneObject> enemyTakeWeaponInteractableDetector;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shotGunManager", &LeaveShotGunManagerFromAnimationEvent::shotGunManager);
        f.Field("enemyTakeWeaponInteractableDetector",
                &LeaveShotGunManagerFromAnimationEvent::enemyTakeWeaponInteractableDetector);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("LeaveWeapon", &LeaveShotGunManagerFromAnimationEvent::LeaveWeapon);
    }

    void LeaveWeapon();
};

// Achieves a checkable event when the droppable weapon on its object is taken (or, below, released).
class AchieveCheckableEventOnWeaponEvent : public Engine::Component {
public:
    std::string eventToAchieveName;
    bool achieveEventJustOnce = true;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveName", &AchieveCheckableEventOnWeaponEvent::eventToAchieveName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnWeaponEvent::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnWeaponEvent::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

protected:
    virtual Engine::Event<>& WeaponEvent(IEnemyDroppableWeapon& weapon) const = 0;

private:
    void Achieve();

    Engine::InterfaceRef<IEnemyDroppableWeapon> weapon_;
};

class AchieveCheckableEventOnTakeWeapon : public AchieveCheckableEventOnWeaponEvent {
protected:
    Engine::Event<>& WeaponEvent(IEnemyDroppableWeapon& weapon) const override {
        return weapon.OnTakeWeapon();
    }
};

class AchieveCheckableEventOnReleaseWeapon : public AchieveCheckableEventOnWeaponEvent {
protected:
    Engine::Event<>& WeaponEvent(IEnemyDroppableWeapon& weapon) const override {
        return weapon.OnReleaseWeapon();
    }
};

// Each shot of the gun cross-fades the enemy's animator to one of the states, drawn at random.
class PlayAnimationOnShoot : public Engine::Component {
public:
    Engine::Ref<Game::Interaction::Weapons::EnemyWeapon> enemyWeapon;
    std::vector<std::string> animationNames;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyWeapon", &PlayAnimationOnShoot::enemyWeapon);
        f.Field("animationNames", &PlayAnimationOnShoot::animationNames);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void PlayAnimation();

    Abilities::IEnemyAnimator* animator_ = nullptr;  // on its object or a parent
    bool subscribed_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy
