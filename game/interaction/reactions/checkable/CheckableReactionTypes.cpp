/*
 * Makes the checkable-event reactions known to the type registry, pairing each component class
 * with the name it is registered under. Components that need providers go through the container's
 * RegisterInjectableComponent; the last one goes straight to the registry. It has to run before a
 * scene that uses these names is loaded.
 */
#include "game/interaction/reactions/checkable/CheckableReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/checkable/CheckableEventReactions.h"
#include "game/interaction/reactions/checkable/MultipleCheckableEventReactions.h"
#include "game/interaction/reactions/checkable/PlayPlayableOnAchieveCheckableEvent.h"

namespace Zundrel::Game::Interaction {

void RegisterCheckableReactionTypes(Engine::TypeRegistry& registry) {
    // The injectable form matters: Start calls through checkableEventsProvider unchecked, and that
    // pointer stays null until it is injected.
    Engine::RegisterInjectableComponent<InteractOnAchieveMultipleCheckableEvents>(
        registry, "InteractOnAchieveMultipleCheckableEvents");
    Engine::RegisterInjectableComponent<InteractOnFailMultipleCheckableEvents>(
        registry, "InteractOnFailMultipleCheckableEvents");
    // This class declares no injections of its own; the DeclareInjections it inherits from
    // CheckableEventReaction supplies the provider.
    Engine::RegisterInjectableComponent<AchieveEventOnAchieveMultipleCheckableEvents>(
        registry, "AchieveEventOnAchieveMultipleCheckableEvents");
    Engine::RegisterInjectableComponent<InteractOnAchieveCheckableEvent>(registry,
                                                                         "InteractOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<InteractOnFailCheckableEvent>(registry,
                                                                      "InteractOnFailCheckableEvent");
    // Not a CheckableEventReaction, so it declares the provider itself, together with the time
    // adapter that times its wait.
    Engine::RegisterInjectableComponent<PlayPlayableOnAchieveCheckableEvent>(
        registry, "PlayPlayableOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<BreakOnAchieveCheckableEvent>(registry,
                                                                      "BreakOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<ReplaceMeshInObjectOnAchieveCheckableEvent>(
        registry, "ReplaceMeshInObjectOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<ReplaceMeshOnAchieveCheckableEvent>(
        registry, "ReplaceMeshOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<UnSelectOnAchieveCheckableEvent>(registry,
                                                                         "UnSelectOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<SetCloseAutomaticOnAchieveCheckableEvent>(
        registry, "SetCloseAutomaticOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnLoadSceneBySettingsProperty>(
        registry, "AchieveCheckableEventOnLoadSceneBySettingsProperty");
    Engine::RegisterInjectableComponent<CheckableEventEnabledOnTriggerStay>(
        registry, "CheckableEventEnabledOnTriggerStay");
    // Registered without the container, so a field added to it that needs injection would stay
    // unset until this call changes too.
    registry.RegisterComponent<SetEventToAchieveOnEnable>("SetEventToAchieveOnEnable");
}

}  // namespace Zundrel::Game::Interaction
