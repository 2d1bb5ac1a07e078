#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction::Weapons {

// A weapon that fires: the player's guns and the enemy's weapon.
class IShootable {
public:
    virtual ~IShootable() = default;
    virtual int Bullets() const = 0;
    virtual void SetBullets(int value) = 0;
    virtual void Shoot() = 0;
    virtual Engine::Event<>& OnShoot() = 0;
};

}  // namespace Zundrel::Game::Interaction::Weapons
