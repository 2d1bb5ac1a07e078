#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::Interaction {
class IGrabbable;
}

namespace Zundrel::Game::IA::Enemy {

// The enemy's shotgun, which the player can take from it. Its area gives the behaviour.
class ShotGunManager : public Engine::Component {
public:
    // Unless the player has the gun, gives it back to the enemy with the grabbable gun's bullets.
    virtual void TakeWeapon() = 0;
    // The level's gun item that the enemy drops and picks up again; null when none is set.
    virtual Game::Interaction::IGrabbable* GrabbableWeapon() const = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
