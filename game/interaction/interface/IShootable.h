#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction::Weapons {

// Anything that fires: the player's guns and the enemy's weapon. Shoot reactions listen to OnShoot.
class IShootable {
public:
    virtual ~IShootable() = default;

    virtual int Bullets() const = 0;
    virtual void SetBullets(int value) = 0;
    virtual void Shoot() = 0;
    // Raised after each shot that was performed.
    virtual Engine::Event<>& OnShoot() = 0;
};

}  // namespace Zundrel::Game::Interaction::Weapons
