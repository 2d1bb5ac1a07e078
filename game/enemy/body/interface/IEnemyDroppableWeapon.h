#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::IA::Enemy {

// A weapon an enemy lets go of and takes back.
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

}  // namespace Zundrel::Game::IA::Enemy
