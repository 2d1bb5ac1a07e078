/*
 * Hands the registry the component classes of the background characters, pairing each class with a
 * name string. It runs as one straight list with no state of its own, and two registration forms
 * are mixed in it: the plain member call, and the engine helper for components that receive
 * injected services.
 */
#include "game/enemy/ai/characters/CharacterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/ai/characters/CharacterPatrol.h"
#include "game/enemy/ai/characters/CharacterReactions.h"
#include "game/enemy/ai/characters/CharacterWalkerNavigation.h"
#include "game/enemy/ai/interface/CharacterDeathManager.h"

namespace Zundrel::Game::Character {

// Each string is written out by hand and spells the class name without its namespace. It does not
// follow a rename of the class, so change the two with care: a lookup by name sees only the
// string.
void RegisterCharacterTypes(Engine::TypeRegistry& registry) {
    // This class lists timeAdapter in DeclareInjections, and PauseWalk awaits a delay through that
    // pointer, whose default is null. The injectable form fits a class with such a declaration.
    Engine::RegisterInjectableComponent<CharacterWalkerNavigation>(registry, "CharacterWalkerNavigation");
    registry.RegisterComponent<CharacterDeathManager>("CharacterDeathManager");
    registry.RegisterComponent<CharacterPatrolByTransforms>("CharacterPatrolByTransforms");
    registry.RegisterComponent<CharacterPatrolByZones>("CharacterPatrolByZones");

    registry.RegisterComponent<CharacterCannotWalkOnDead>("CharacterCannotWalkOnDead");
    Engine::RegisterInjectableComponent<StopAllSoundsOnCharacterDeath>(registry,
                                                                       "StopAllSoundsOnCharacterDeath");
    registry.RegisterComponent<SetInteractableEnableOnCharacterDead>("SetInteractableEnableOnCharacterDead");
    registry.RegisterComponent<CharacterCanWalkOnRecoverFromDeath>("CharacterCanWalkOnRecoverFromDeath");
    registry.RegisterComponent<AnimatorStateOnCharacterRecoverFromDeath>(
        "AnimatorStateOnCharacterRecoverFromDeath");
    Engine::RegisterInjectableComponent<BeginBehaviourOnCharacterRecoverFromDeath>(
        registry, "BeginBehaviourOnCharacterRecoverFromDeath");
    registry.RegisterComponent<SetInteractableEnableOnCharacterRecoverFromDeath>(
        "SetInteractableEnableOnCharacterRecoverFromDeath");
    Engine::RegisterInjectableComponent<BeginBehaviourOnCharacterWalkerDestinationReached>(
        registry, "BeginBehaviourOnCharacterWalkerDestinationReached");
    registry.RegisterComponent<RandomWalkSpeedOnWalkerDestinationReached>(
        "RandomWalkSpeedOnWalkerDestinationReached");
    registry.RegisterComponent<ChangeAnimatorIntParameterOnWalkerDestinationReached>(
        "ChangeAnimatorIntParameterOnWalkerDestinationReached");
    registry.RegisterComponent<BeginCharacterBehaviourOnStart>("BeginCharacterBehaviourOnStart");
    registry.RegisterComponent<RandomizeAnimationTimeOnStart>("RandomizeAnimationTimeOnStart");
    registry.RegisterComponent<UpdateAnimatorParameterValueWithNavmeshagentSpeed>(
        "UpdateAnimatorParameterValueWithNavmeshagentSpeed");
}

}  // namespace Zundrel::Game::Character
