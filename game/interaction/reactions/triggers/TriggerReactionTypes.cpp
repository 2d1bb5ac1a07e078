/*
 * Binds the trigger-enter components to the names they are registered under, choosing the
 * injectable route for those that declare injected services.
 */
#include "game/interaction/reactions/triggers/TriggerReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/triggers/TriggerEnterReactions.h"

namespace Zundrel::Game::Interaction {

void RegisterTriggerReactionTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<PlaySoundByTagOnTriggerEnter>(registry,
                                                                      "PlaySoundByTagOnTriggerEnter");
    // The two drop reactions declare neither fields nor injections: they reach the grabber through
    // the entering collider, so plain registration is enough for them.
    registry.RegisterComponent<DropAndDeactivateOnPlayerTriggerEnter>(
        "DropAndDeactivateOnPlayerTriggerEnter");
    registry.RegisterComponent<DropOnPlayerTriggerEnter>("DropOnPlayerTriggerEnter");
    Engine::RegisterInjectableComponent<InteractOnPlayerTriggerEnter>(registry,
                                                                      "InteractOnPlayerTriggerEnter");
    Engine::RegisterInjectableComponent<CloseOnEnemyTriggerEnter>(registry, "CloseOnEnemyTriggerEnter");
}

}  // namespace Zundrel::Game::Interaction
