/*
 * Binds the enemy's life, disabling and attack components to the text names by which scenes ask
 * for them. Two ways of registering are mixed: some types go through the container's helper,
 * others straight to the registry. The player catcher, the hitters and the stunner, which have
 * injections, take the first way; the multi-target catcher and the killer, which declare none,
 * take the second. The lines share nothing but the registry, and no line uses the result of
 * another.
 */
#include "game/enemy/body/attacks/EnemyBodyLifeTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/body/attacks/EnemyPlayerCatcher.h"
#include "game/enemy/body/attacks/EnemyPlayerKiller.h"
#include "game/enemy/body/attacks/EnemyTackleAttack.h"
#include "game/enemy/body/disable/CureAndRelease.h"
#include "game/enemy/body/disable/EnemyTemporarilyDisabler.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/enemy/body/life/KilledReactions.h"

namespace Zundrel::Game::IA::Enemy {

// The string is the tie to the scene files, so renaming a C++ class must leave its string as it
// is.
void RegisterEnemyLifeAndAttackTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<KillableEnemy>(registry, "KillableEnemy");
    Engine::RegisterInjectableComponent<KillableEnemyAdvanced>(registry, "KillableEnemyAdvanced");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnKillableEnemyKilled>(
        registry, "AchieveCheckableEventOnKillableEnemyKilled");
    Engine::RegisterInjectableComponent<FailCheckableEventOnKillableEnemyKilled>(
        registry, "FailCheckableEventOnKillableEnemyKilled");
    registry.RegisterComponent<SetObjectActiveOnBeKilledAndInverseOnResurrect>(
        "SetObjectActiveOnBeKilledAndInverseOnResurrect");
    Engine::RegisterInjectableComponent<StopSoundsOnEnemyBeKilled>(registry, "StopSoundsOnEnemyBeKilled");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnEnemiesAreDead>(
        registry, "AchieveCheckableEventOnEnemiesAreDead");

    // The names carry no namespace: Abilities::EnemyDisabler is plain "EnemyDisabler" to a scene.
    // A class of the same name in another namespace would therefore ask for the same string.
    registry.RegisterComponent<Abilities::EnemyDisabler>("EnemyDisabler");
    Engine::RegisterInjectableComponent<Abilities::EnemyTemporarilyDisabler>(registry,
                                                                             "EnemyTemporarilyDisabler");
    registry.RegisterComponent<EnableInteractableOnDisableAI>("EnableInteractableOnDisableAI");
    Engine::RegisterInjectableComponent<EnemyCurableReplace>(registry, "EnemyCurableReplace");
    registry.RegisterComponent<CureEnemyOnTriggerEnter>("CureEnemyOnTriggerEnter");
    Engine::RegisterInjectableComponent<FreeEnemyOnAchieveCheckableEvent>(registry,
                                                                          "FreeEnemyOnAchieveCheckableEvent");

    Engine::RegisterInjectableComponent<EnemyPlayerCatcher>(registry, "EnemyPlayerCatcher");
    registry.RegisterComponent<EnemyMultiTargetCatcher>("EnemyMultiTargetCatcher");
    Engine::RegisterInjectableComponent<EnemyPlayerHitter>(registry, "EnemyPlayerHitter");
    // The clip variant has its own line although its base is registered above, since a scene names
    // the exact class. It inherits the base's DeclareInjections and so takes the helper as well.
    Engine::RegisterInjectableComponent<EnemyPlayerHitterWithClip>(registry, "EnemyPlayerHitterWithClip");
    registry.RegisterComponent<EnemyPlayerKiller>("EnemyPlayerKiller");
    Engine::RegisterInjectableComponent<EnemyPlayerStuner>(registry, "EnemyPlayerStuner");
    registry.RegisterComponent<StopAndAnimationOnAITargetBehaviourBeCatched>(
        "StopAndAnimationOnAITargetBehaviourBeCatched");
    registry.RegisterComponent<EnemyTackleAttack>("EnemyTackleAttack");
    Engine::RegisterInjectableComponent<EnemyTacklePlayer>(registry, "EnemyTacklePlayer");
    Engine::RegisterInjectableComponent<Environment::TackleHitOnTriggerEnter>(registry,
                                                                              "TackleHitOnTriggerEnter");
}

}  // namespace Zundrel::Game::IA::Enemy
