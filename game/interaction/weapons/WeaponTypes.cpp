/*
 * Makes the weapon components known to the type registry under the names that scene files use.
 * Classes that declare injections, themselves or through a base, go through the injectable helper,
 * and those with only fields or neither are registered directly.
 */
#include "game/interaction/weapons/WeaponTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/weapons/BulletsContainer.h"
#include "game/interaction/weapons/GunKinds.h"
#include "game/interaction/weapons/Projectiles.h"
#include "game/interaction/weapons/WeaponReactions.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction::Weapons {

// Each string is the key for its class, so renaming one breaks the scenes that still use the old
// name. Abstract bases such as Gun and OnShoot are left out, since they cannot be instantiated.
void RegisterWeaponTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<ProjectilGun>(registry, "ProjectilGun");
    Engine::RegisterInjectableComponent<DifficultyModeAmmoGun>(registry, "DifficultyModeAmmoGun");
    Engine::RegisterInjectableComponent<ShortRangeGun>(registry, "ShortRangeGun");
    // These projectiles and the target use no injected services, so plain registration is enough;
    // adding an injection to one means moving it to the helper.
    registry.RegisterComponent<Projectil>("Projectil");
    registry.RegisterComponent<HitEnemyProjectil>("HitEnemyProjectil");
    registry.RegisterComponent<ElectrifyEnemyProjectil>("ElectrifyEnemyProjectil");
    registry.RegisterComponent<WeaponTarget>("WeaponTarget");
    registry.RegisterComponent<ActiveObjectOnGetShot>("ActiveObjectOnGetShot");
    Engine::RegisterInjectableComponent<PlaySoundOnGetShot>(registry, "PlaySoundOnGetShot");
    registry.RegisterComponent<CheckSquareOnGetShot>("CheckSquareOnGetShot");
    Engine::RegisterInjectableComponent<PlaySoundOnShoot>(registry, "PlaySoundOnShoot");
    registry.RegisterComponent<PlayParticleSystemOnShoot>("PlayParticleSystemOnShoot");
    Engine::RegisterInjectableComponent<DoNoiseOnShoot>(registry, "DoNoiseOnShoot");
    Engine::RegisterInjectableComponent<VibrateOnShoot>(registry, "VibrateOnShoot");
    // Neither new-day reaction declares injections of its own; both inherit the progress service
    // from their base and need the helper for it.
    Engine::RegisterInjectableComponent<ShotGunManagerTakeWeaponOnStartNewDay>(
        registry, "ShotGunManagerTakeWeaponOnStartNewDay");
    Engine::RegisterInjectableComponent<WeaponReloaderOnStartNewDay>(registry, "WeaponReloaderOnStartNewDay");
    registry.RegisterComponent<BulletsContainer>("BulletsContainer");
}

}  // namespace Zundrel::Game::Interaction::Weapons
