/*
 * Enters the enemy's animation and attack reaction components in the type registry, each under a
 * string equal to its class name. Components go in through one of two calls, depending on whether
 * they take injected services. The electrocution and hit companions aren't in this list.
 */
#include "game/enemy/body/reactions/EnemyBodyReactionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/body/animation/AnimationEventBridges.h"
#include "game/enemy/body/animation/AnimationTriggerVolumes.h"
#include "game/enemy/body/reactions/AttackEventReactions.h"

namespace Zundrel::Game::IA::Enemy {

// The registry receives the literal as the name, so renaming a class doesn't change it; the string
// has to be edited separately, and anything that looks the component up by the old name has to
// follow. A new reaction of these groups needs a line here to be known to the registry through
// this function.
void RegisterEnemyBodyReactionTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnemyDoAnimationOnTriggerEnter>(registry,
                                                                        "EnemyDoAnimationOnTriggerEnter");
    Engine::RegisterInjectableComponent<TaggedEnemyDoAnimationOnTriggerEnter>(
        registry, "TaggedEnemyDoAnimationOnTriggerEnter");
    registry.RegisterComponent<EnemyDoAnimationOnTagAnimatorProviderTriggerEnter>(
        "EnemyDoAnimationOnTagAnimatorProviderTriggerEnter");
    registry.RegisterComponent<EnemyDoAnimationSequenceOnTriggerEnter>(
        "EnemyDoAnimationSequenceOnTriggerEnter");
    registry.RegisterComponent<DoAnimationSequenceOnTagAnimatorProviderTriggerEnter>(
        "DoAnimationSequenceOnTagAnimatorProviderTriggerEnter");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnAnimationSequenceDone>(
        registry, "AchieveCheckableEventOnAnimationSequenceDone");
    registry.RegisterComponent<EnemyIdleOnTriggerEnter>("EnemyIdleOnTriggerEnter");
    registry.RegisterComponent<EnemyIdleWithRandomAnimatorParameter>("EnemyIdleWithRandomAnimatorParameter");
    registry.RegisterComponent<SetAnimatorFloatParameter>("SetAnimatorFloatParameter");

    // The bridges mix both kinds of registration, so choose the call by what the class declares
    // and not by its neighbours in the list.
    Engine::RegisterInjectableComponent<SoundPlayerFromAnimationEvent>(registry,
                                                                       "SoundPlayerFromAnimationEvent");
    registry.RegisterComponent<ActiveObjectFromAnimationEvent>("ActiveObjectFromAnimationEvent");
    Engine::RegisterInjectableComponent<AchieveCheckableEventFromAnimationEvent>(
        registry, "AchieveCheckableEventFromAnimationEvent");
    registry.RegisterComponent<OpenDoorFromAnimationEvent>("OpenDoorFromAnimationEvent");
    Engine::RegisterInjectableComponent<PlayAnimationClipOnInteract>(registry, "PlayAnimationClipOnInteract");
    registry.RegisterComponent<PlayAnimatorOnInteract>("PlayAnimatorOnInteract");
    registry.RegisterComponent<PlayRandomAnimationOnInteract>("PlayRandomAnimationOnInteract");
    registry.RegisterComponent<PlayAnimationOnInteract>("PlayAnimationOnInteract");

    // The attack reactions show the rule: the two sound components have a DeclareInjections for
    // their audioProvider and use the injectable call, while the particle one declares fields
    // alone and uses the plain call. Without an injected provider, PlaySoundOnPlayerIsDead would
    // stay silent without an error.
    Engine::RegisterInjectableComponent<PlaySoundOnTryCatchPlayer>(registry, "PlaySoundOnTryCatchPlayer");
    registry.RegisterComponent<PlayParticleSystemOnTryCatchPlayer>("PlayParticleSystemOnTryCatchPlayer");
    Engine::RegisterInjectableComponent<PlaySoundOnPlayerIsDead>(registry, "PlaySoundOnPlayerIsDead");
}

}  // namespace Zundrel::Game::IA::Enemy
