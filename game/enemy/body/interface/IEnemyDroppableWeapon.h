#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::IA::Enemy {

// A weapon an enemy drops when it falls and takes back; the bullet count moves with the gun.
class IEnemyDroppableWeapon {
public:
    virtual ~IEnemyDroppableWeapon() = default;
    virtual void ReleaseWeapon() = 0;
    virtual void TakeWeapon() = 0;
    // The weapon model held by the enemy.
    virtual Engine::SceneObject* WeaponGraphics() const = 0;
    virtual void SetWeaponGraphics(Engine::SceneObject* value) = 0;
    virtual Engine::Event<>& OnReleaseWeapon() = 0;
    virtual Engine::Event<>& OnTakeWeapon() = 0;
};

// The enemy's shotgun, which the player can take from it as a grabbable item. Its area gives the behaviour.
class IShotGunManager : public Engine::Component, public IEnemyDroppableWeapon {
public:
    // The item's object lying in the level once dropped.
    virtual Engine::SceneObject* GrabbableWeapon() const = 0;
    // The player cannot take the item while the enemy bends down for it.
    virtual void SetWeaponNotInteractable() = 0;
    virtual void RechargeWeapon() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
