/*
 * Makes the enemy weapon components known to the type registry by name, in two ways: types that
 * declare injections go through RegisterInjectableComponent, the others straight to the registry.
 */
#include "game/enemy/body/weapons/EnemyWeaponTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/body/weapons/EnemyWeapon.h"
#include "game/enemy/body/weapons/ShotGunManager.h"
#include "game/enemy/body/weapons/WeaponEventComponents.h"

namespace Zundrel::Game::IA::Enemy {

void RegisterEnemyWeaponTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<Game::Interaction::Weapons::EnemyWeapon>(registry, "EnemyWeapon");
    Engine::RegisterInjectableComponent<ShotGunManager>(registry, "ShotGunManager");
    registry.RegisterComponent<ShootWeaponFromAnimationEvent>("ShootWeaponFromAnimationEvent");
    registry.RegisterComponent<TakeShotGunManagerFromAnimationEvent>("TakeShotGunManagerFromAnimationEvent");
    registry.RegisterComponent<LeaveShotGunManagerFromAnimationEvent>(
        "LeaveShotGunManagerFromAnimationEvent");
    // Its injection is declared in the shared base AchieveCheckableEventOnWeaponEvent. That base
    // is abstract and can't be instantiated, so just the two classes that choose an event are
    // registered.
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnTakeWeapon>(
        registry, "AchieveCheckableEventOnTakeWeapon");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnReleaseWeapon>(
        registry, "AchieveCheckableEventOnReleaseWeapon");
    registry.RegisterComponent<PlayAnimationOnShoot>("PlayAnimationOnShoot");
}

}  // namespace Zundrel::Game::IA::Enemy
