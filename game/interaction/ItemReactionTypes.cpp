/*
 * Enters the item side of the interaction area into the type registry: containers and detectors,
 * the several-hits interactable, and the reactions to hits, holds, cutscenes and items. The
 * entries are grouped by blank lines, roughly along the folders their headers come from. The
 * header only forward-declares TypeRegistry, so the complete type needed for the RegisterComponent
 * calls has to arrive through the includes here. As in the door registrar, several included
 * interfaces are not named in the body, but the templates instantiated here may rely on them.
 */
#include "game/interaction/ItemReactionTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/interaction/containers/GrabbablesContainer.h"
#include "game/interaction/containers/GrabbablesDetector.h"
#include "game/interaction/containers/MetalDetector.h"
#include "game/interaction/interactables/severalhits/InteractableSeveralHits.h"
#include "game/interaction/reactions/cutscenes/DoorOnCutsceneReactions.h"
#include "game/interaction/reactions/cutscenes/PlayCutsceneOnEndHidding.h"
#include "game/interaction/reactions/cutscenes/PlayCutsceneOnInteract.h"
#include "game/interaction/reactions/cutscenes/PlayPlayableOnInteract.h"
#include "game/interaction/reactions/hits/HitReactions.h"
#include "game/interaction/reactions/hold/BeginAndCancelReactions.h"
#include "game/interaction/reactions/hold/HoldFollowReactions.h"
#include "game/interaction/reactions/items/ItemReactions.h"
#include "game/interaction/reactions/items/MoveToPositionCurrentGrabbableOnInteract.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/INoiseManager.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Interaction {

// The using-declaration lets the calls below drop the Engine prefix. Before C++20, a call with
// explicit template arguments is not found through the namespace of its argument unless a template
// of that name is already visible, so removing the declaration can break the build even though
// registry is an Engine type.
void RegisterItemReactionTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // The detector is plain and the container after it injectable; the metal pair below is split
    // the same way.
    registry.RegisterComponent<GrabbablesDetector>("GrabbablesDetector");
    RegisterInjectableComponent<GrabbablesContainer>(registry, "GrabbablesContainer");
    registry.RegisterComponent<MetalDetectable>("MetalDetectable");
    RegisterInjectableComponent<MetalDetector>(registry, "MetalDetector");
    registry.RegisterComponent<InteractableSeveralHits>("InteractableSeveralHits");

    // Hit reactions. The animation and sound ones are injectable, the particle one is plain.
    RegisterInjectableComponent<AnimationOnHitInteractable>(registry, "AnimationOnHitInteractable");
    RegisterInjectableComponent<PlaySoundOnHitInteractable>(registry, "PlaySoundOnHitInteractable");
    registry.RegisterComponent<ParticlesOnHitInteractable>("ParticlesOnHitInteractable");

    // Reactions to the start or the cancelling of a hold. MoveObjectOnHoldingInteractionBegin and
    // its Rotate counterpart are different types from MoveObjectOnInteractHoldingTime and
    // RotateObjectOnInteractHoldingTime, which RegisterGameInteractionTypes enters itself in plain
    // form.
    RegisterInjectableComponent<MoveObjectOnHoldingInteractionBegin>(registry,
                                                                     "MoveObjectOnHoldingInteractionBegin");
    RegisterInjectableComponent<RotateObjectOnHoldingInteractionBegin>(
        registry, "RotateObjectOnHoldingInteractionBegin");
    RegisterInjectableComponent<ResetResetableCapturerOnInteractionBegin>(
        registry, "ResetResetableCapturerOnInteractionBegin");
    RegisterInjectableComponent<ActiveClosestToPlayerObjectOnInteractionBegin>(
        registry, "ActiveClosestToPlayerObjectOnInteractionBegin");
    RegisterInjectableComponent<PlaySoundOnInteractionBegin>(registry, "PlaySoundOnInteractionBegin");
    RegisterInjectableComponent<PlaySoundOnCancelHoldInteraction>(registry,
                                                                  "PlaySoundOnCancelHoldInteraction");

    // Cutscene reactions, all injectable. They include the ones that open or close on a cutscene,
    // so those are to be found here and not in RegisterDoorTypes.
    RegisterInjectableComponent<PlayCutsceneOnInteract>(registry, "PlayCutsceneOnInteract");
    RegisterInjectableComponent<PlayPlayableOnInteract>(registry, "PlayPlayableOnInteract");
    // The spelling is part of the scene name, as is Grabable further down. Changing the string
    // would leave scene files that use the present name without their entry.
    RegisterInjectableComponent<PlayCutsceneOnEndHidding>(registry, "PlayCutsceneOnEndHidding");
    RegisterInjectableComponent<CloseOnBeginCutscene>(registry, "CloseOnBeginCutscene");
    RegisterInjectableComponent<OpenOnEndCutscene>(registry, "OpenOnEndCutscene");
    RegisterInjectableComponent<CloseOnEndCutscene>(registry, "CloseOnEndCutscene");

    // Item reactions start here and run to the end. The two forms are interleaved, so a new entry
    // should not copy the form of the line above it unchecked.
    RegisterInjectableComponent<MoveToPositionCurrentGrabbableOnInteract>(
        registry, "MoveToPositionCurrentGrabbableOnInteract");
    RegisterInjectableComponent<GrabbableFailCheckableEventOnInteractWith>(
        registry, "GrabbableFailCheckableEventOnInteractWith");
    RegisterInjectableComponent<GrabGrabbableInsideTriggerOnInteract>(registry,
                                                                      "GrabGrabbableInsideTriggerOnInteract");
    RegisterInjectableComponent<GrabItemOnInteract>(registry, "GrabItemOnInteract");
    RegisterInjectableComponent<FillOnInteract>(registry, "FillOnInteract");
    // This entry and the next two put items into the level and are plain, unlike the grab and fill
    // reactions before them.
    registry.RegisterComponent<AppearItemOnInteract>("AppearItemOnInteract");
    registry.RegisterComponent<AppearItemOnLocationByPasswordInteract>(
        "AppearItemOnLocationByPasswordInteract");
    registry.RegisterComponent<SpawnItemOnInteractableOnInteract>("SpawnItemOnInteractableOnInteract");
    RegisterInjectableComponent<PlaceGrabableItemAndDisableInteractionOnInteract>(
        registry, "PlaceGrabableItemAndDisableInteractionOnInteract");
    // Plain, while ConsumeCurrentGrabbableOnInteract below is injectable: the near-identical names
    // stand for separate types with separate needs.
    registry.RegisterComponent<ConsumeGrabbablesContainerOnInteract>("ConsumeGrabbablesContainerOnInteract");
    RegisterInjectableComponent<ConsumeCurrentGrabbableOnInteract>(registry,
                                                                   "ConsumeCurrentGrabbableOnInteract");
    RegisterInjectableComponent<DropAndDeactivateOnInteract>(registry, "DropAndDeactivateOnInteract");
    RegisterInjectableComponent<RechargeWeaponOnInteract>(registry, "RechargeWeaponOnInteract");
    // Differs from RechargeWeaponOnInteract above by its source in the name only; both must keep
    // their own string, since a scene file selects between them by it.
    RegisterInjectableComponent<RechargeWeaponFromBulletsContainerOnInteract>(
        registry, "RechargeWeaponFromBulletsContainerOnInteract");
    RegisterInjectableComponent<DepositCurrentWeaponBulletsOnInteract>(
        registry, "DepositCurrentWeaponBulletsOnInteract");
}

}  // namespace Zundrel::Game::Interaction
