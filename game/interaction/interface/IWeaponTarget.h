#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction::Weapons {

// What a projectile reports its hit to; the shot reactions on the target's object listen to it.
class IWeaponTarget {
public:
    virtual ~IWeaponTarget() = default;

    virtual Engine::Event<>& OnGetShot() = 0;
    virtual void GetShot() = 0;
};

}  // namespace Zundrel::Game::Interaction::Weapons
