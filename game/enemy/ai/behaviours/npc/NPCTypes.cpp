/*
 * Makes seven component types of the non-player characters known to a type registry, each under a
 * string name. The four whose classes take injected services go through
 * RegisterInjectableComponent; the other three are registered plainly.
 */
#include "game/enemy/ai/behaviours/npc/NPCTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/ai/behaviours/npc/NPCBehaviours.h"
#include "game/enemy/ai/behaviours/npc/NPCDestinationsManagerBehaviour.h"
#include "game/enemy/ai/behaviours/npc/RestingNPCAnimationPlayer.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void RegisterNPCTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<NPCGoToCheckLocationBehaviour>("NPCGoToCheckLocationBehaviour");
    Engine::RegisterInjectableComponent<NPCFollowPlayerBehaviour>(registry, "NPCFollowPlayerBehaviour");
    Engine::RegisterInjectableComponent<NPCRestBehaviour>(registry, "NPCRestBehaviour");
    registry.RegisterComponent<NPCRestInteractableBehaviour>("NPCRestInteractableBehaviour");
    Engine::RegisterInjectableComponent<NPCPatrolToSingleDestinationBehaviour>(
        registry, "NPCPatrolToSingleDestinationBehaviour");
    // The name given here is shorter than the class name, so a lookup by string has to use
    // "NPCDestinationsManager".
    Engine::RegisterInjectableComponent<NPCDestinationsManagerBehaviour>(registry, "NPCDestinationsManager");
    registry.RegisterComponent<RestingNPCAnimationPlayer>("RestingNPCAnimationPlayer");
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
