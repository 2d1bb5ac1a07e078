/*
 * Fills the type registry with the hitter, its death manager and the reaction components, each
 * under a string that matches its class name. Types that need services handed to them, such as an
 * audio provider or a localisation service, go through RegisterInjectableComponent; the others go
 * through the registry's own RegisterComponent. Nothing is created or run here.
 */
#include "game/enemy/body/reactions/HitReactionTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/body/damage/EnemyDeathManager.h"
#include "game/enemy/body/damage/EnemyHitter.h"
#include "game/enemy/body/reactions/Electrocutables.h"
#include "game/enemy/body/reactions/ElectrocutionCompanions.h"
#include "game/enemy/body/reactions/HitCompanions.h"
#include "game/enemy/body/reactions/HitReactions.h"
#include "game/enemy/body/reactions/MinionNarcolepsyBehaviour.h"
#include "game/enemy/body/reactions/ShowMessageOnTrapped.h"
#include "game/enemy/body/reactions/TackleHitWallDisableTemp.h"
#include "game/enemy/body/reactions/Trappables.h"

namespace Zundrel::Game::IA::Enemy {

void RegisterHitReactionTypes(Engine::TypeRegistry& registry) {
    // The string is what a scene refers to and is independent of the C++ name. Renaming the class
    // is harmless, while changing the string would orphan the scenes that use the old one.
    Engine::RegisterInjectableComponent<Abilities::EnemyHitter>(registry, "EnemyHitter");
    Engine::RegisterInjectableComponent<Abilities::EnemyDeathManager>(registry, "EnemyDeathManager");

    // Trappable plays its fall sound through an audioProvider that it never looks up itself, so it
    // takes the injecting call, unlike the four trap reactions below.
    Engine::RegisterInjectableComponent<HitEnemy::Trappable>(registry, "Trappable");
    registry.RegisterComponent<HitEnemy::TrappableRagdoll>("TrappableRagdoll");
    registry.RegisterComponent<HitEnemy::TrappableElectrocute>("TrappableElectrocute");
    registry.RegisterComponent<HitEnemy::TrappableAnimReaction>("TrappableAnimReaction");
    registry.RegisterComponent<HitEnemy::TrappableIgnore>("TrappableIgnore");
    Engine::RegisterInjectableComponent<ShowMessageOnTrapped>(registry, "ShowMessageOnTrapped");

    registry.RegisterComponent<HitEnemy::Electrocutable>("Electrocutable");
    registry.RegisterComponent<HitEnemy::ElectrocutableDisableTemp>("ElectrocutableDisableTemp");
    registry.RegisterComponent<HitEnemy::ElectrocutableEnemyDisableTemp>("ElectrocutableEnemyDisableTemp");
    registry.RegisterComponent<ElectrocuteNearOnTryCatch>("ElectrocuteNearOnTryCatch");
    Engine::RegisterInjectableComponent<PlaySoundOnElectrocute>(registry, "PlaySoundOnElectrocute");
    Engine::RegisterInjectableComponent<ShowMessageOnTemporarilyElectrocute>(
        registry, "ShowMessageOnTemporarilyElectrocute");
    Engine::RegisterInjectableComponent<PlaySoundWhileTemporarilyDisable>(registry,
                                                                          "PlaySoundWhileTemporarilyDisable");
    registry.RegisterComponent<PlayParticleSystemWhileTemporarilyDisable>(
        "PlayParticleSystemWhileTemporarilyDisable");

    // HittableByProjectilBase has no entry because its DoHit is pure virtual; just the two
    // concrete classes can be created.
    registry.RegisterComponent<HitEnemy::HittableByProjectil>("HittableByProjectil");
    registry.RegisterComponent<HitEnemy::HittableByProjectilDisableTemp>("HittableByProjectilDisableTemp");
    registry.RegisterComponent<HitEnemy::HittableByItem>("HittableByItem");
    registry.RegisterComponent<HitEnemy::HittableByExplosion>("HittableByExplosion");
    // The audioProvider starts null and HitWall skips the sound when it is still null, so a
    // mistake in this registration would show up as silence and not as an error.
    Engine::RegisterInjectableComponent<HitEnemy::TackleHitWallDisableTemp>(registry,
                                                                            "TackleHitWallDisableTemp");
    // Without its injected services the minion would still sleep, but its count would not restart
    // at a new life and its sleep would run with no cancellation token.
    Engine::RegisterInjectableComponent<HitEnemy::MinionNarcolepsyBehaviour>(registry,
                                                                             "MinionNarcolepsyBehaviour");
    // The abstract base OnEnemyTempHitConsequence is not registered. Its enemyHitter field still
    // loads, since this type's DeclareFields calls the base's first.
    Engine::RegisterInjectableComponent<Abilities::ShowMessageOnEnemyTempHit>(registry,
                                                                              "ShowMessageOnEnemyTempHit");
    Engine::RegisterInjectableComponent<HitEnemy::PlaySoundOnGetHitByItem>(registry,
                                                                           "PlaySoundOnGetHitByItem");
    Engine::RegisterInjectableComponent<HitEnemy::PlaySoundOnGetHitByProjectil>(
        registry, "PlaySoundOnGetHitByProjectil");
}

}  // namespace Zundrel::Game::IA::Enemy
