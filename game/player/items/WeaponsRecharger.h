#pragma once

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "game/player/interface/IWeaponsRecharger.h"

namespace Zundrel::Game::Player {

// Refills the weapon in the player's hand. The grabber gives it each rechargeable item that reaches the
// hand and takes it back when that item leaves the hand, so ammunition never goes to a gun on the floor.
class WeaponsRecharger final : public Engine::Component, public IWeaponsRecharger {
public:
    Interaction::Weapons::IRechargable* CurrentWeapon() const override { return currentWeapon_.Get(); }
    void SetCurrentWeapon(Interaction::Weapons::IRechargable* weapon) override {
        currentWeapon_.Reset(weapon);
    }
    void RechargeCurrentWeapon(std::shared_ptr<const Engine::Template> bulletPrefab, int amount) override;
    void RechargeCurrentWeapon() override;

private:
    Engine::InterfaceRef<Interaction::Weapons::IRechargable> currentWeapon_;
};

}  // namespace Zundrel::Game::Player
