/*
 * Forwards a refill request to the weapon currently held, with or without a given bullet template
 * and amount; with no weapon, both overloads log an error and do nothing.
 */
#include "game/player/items/WeaponsRecharger.h"

#include "engine/log/Log.h"
#include "game/interaction/interface/IRechargable.h"

namespace Zundrel::Game::Player {

namespace {
constexpr const char* kNoWeapon = "El weapons recharger no tiene arma. No deberia pasar esto nunca!";
}

void WeaponsRecharger::RechargeCurrentWeapon(std::shared_ptr<const Engine::Template> bulletPrefab,
                                             int amount) {
    Interaction::Weapons::IRechargable* weapon = CurrentWeapon();
    if (weapon == nullptr) {
        Engine::Log::Error(kNoWeapon);
        return;
    }
    // The pointer is a by-value parameter, so it can be handed on; don't read bulletPrefab after
    // this line.
    weapon->Recharge(std::move(bulletPrefab), amount);
}

void WeaponsRecharger::RechargeCurrentWeapon() {
    Interaction::Weapons::IRechargable* weapon = CurrentWeapon();
    if (weapon == nullptr) {
        Engine::Log::Error(kNoWeapon);
        return;
    }
    weapon->Recharge();
}

}  // namespace Zundrel::Game::Player
