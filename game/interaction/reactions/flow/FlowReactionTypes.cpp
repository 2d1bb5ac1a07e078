/*
 * Binds each reaction type to the name scene files use for it. Types that declare injections go
 * through RegisterInjectableComponent, while those that work from their scene fields alone are
 * registered on the registry directly. Each name is spelled like its class, and changing one would
 * break the scene files that hold it.
 */
#include "game/interaction/reactions/flow/FlowReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/flow/CheckableEventReactions.h"
#include "game/interaction/reactions/flow/FlowReactions.h"
#include "game/interaction/reactions/flow/InteractableReactions.h"

namespace Zundrel::Game::Interaction {

void RegisterFlowReactionTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<AchieveCheckableEventWithDelayOnInteract>(
        registry, "AchieveCheckableEventWithDelayOnInteract");
    RegisterInjectableComponent<AchieveCheckableEventOnInteract>(registry, "AchieveCheckableEventOnInteract");
    RegisterInjectableComponent<FailCheckableEventOnInteract>(registry, "FailCheckableEventOnInteract");
    RegisterInjectableComponent<BeginCharacterBehaviourWithDelayOnInteract>(
        registry, "BeginCharacterBehaviourWithDelayOnInteract");
    // The timer, mini game and tutorial reactions declare no injections: what they act on comes
    // from references set in the scene. One that gains a DeclareInjections has to move to the
    // injectable form.
    registry.RegisterComponent<InitGameTimerOnInteract>("InitGameTimerOnInteract");
    registry.RegisterComponent<CancelGameTimerOnInteract>("CancelGameTimerOnInteract");
    registry.RegisterComponent<PlayMiniGameOnInteract>("PlayMiniGameOnInteract");
    registry.RegisterComponent<PlayControlsTutorialOnInteract>("PlayControlsTutorialOnInteract");
    RegisterInjectableComponent<UnlockTrapSkinOnInteract>(registry, "UnlockTrapSkinOnInteract");
    registry.RegisterComponent<EnableInteractableOnInteract>("EnableInteractableOnInteract");
    registry.RegisterComponent<DisableInteractableOnInteract>("DisableInteractableOnInteract");
    registry.RegisterComponent<EnableMultipleInteractableOnInteract>("EnableMultipleInteractableOnInteract");
    registry.RegisterComponent<InteractInteractableOnInteract>("InteractInteractableOnInteract");
    registry.RegisterComponent<UnselectOnInteract>("UnselectOnInteract");
    // GameObjectsOption, the element type of this reaction's list, has no entry of its own, as it
    // is a plain struct held by value and not a component.
    RegisterInjectableComponent<ActiveGameObjectByPasswordOnInteract>(registry,
                                                                      "ActiveGameObjectByPasswordOnInteract");
    RegisterInjectableComponent<ActiveInteractableByPasswordOnInteract>(
        registry, "ActiveInteractableByPasswordOnInteract");
}

}  // namespace Zundrel::Game::Interaction
