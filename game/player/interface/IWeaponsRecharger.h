#pragma once

#include <memory>

namespace Zundrel::Engine {
class Template;
}
namespace Zundrel::Game::Interaction::Weapons {
class IRechargable;
}

namespace Zundrel::Game::Player {

// Refills the weapon in the player's hand.
class IWeaponsRecharger {
public:
    virtual ~IWeaponsRecharger() = default;

    // The rechargeable weapon in the hand, or null.
    virtual Interaction::Weapons::IRechargable* CurrentWeapon() const = 0;
    virtual void SetCurrentWeapon(Interaction::Weapons::IRechargable* weapon) = 0;
    virtual void RechargeCurrentWeapon(std::shared_ptr<const Engine::Template> bulletPrefab, int amount) = 0;
    virtual void RechargeCurrentWeapon() = 0;
};

}  // namespace Zundrel::Game::Player
