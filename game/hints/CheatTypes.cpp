/*
 * Enters the cheat and radar components in a type registry, each under a string name by which
 * scene files can refer to it. The function creates no component and keeps no state; it makes one
 * call per type, directly on the registry or through the injection helper. A type added to these
 * groups needs its header included above and its own call here.
 */
#include "game/hints/CheatTypes.h"

#include "engine/di/Container.h"
#include "game/hints/cheat/CheatElements.h"
#include "game/hints/cheat/CheatItemPositionProviders.h"
#include "game/hints/cheat/CheatReactions.h"
#include "game/hints/cheat/CheaterManager.h"
#include "game/hints/radar/DrawNavmeshPath.h"
#include "game/hints/radar/RadarZones.h"
#include "game/hints/radar/Radars.h"

namespace Zundrel::Data::Progression::Cheat {

// The registration templates need the full definition of each type, so the heavy includes stay in
// this file while the header only forward-declares TypeRegistry.
void RegisterCheatAndRadarTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // The string is written by hand and does not follow the class: renaming CheaterManager in C++
    // leaves the registered name as it was, and changing the string cuts off scene files that use
    // it.
    RegisterInjectableComponent<CheaterManager>(registry, "CheaterManager");
    RegisterInjectableComponent<CheatItem>(registry, "CheatItem");
    RegisterInjectableComponent<CheatItemDuplicate>(registry, "CheatItemDuplicate");
    RegisterInjectableComponent<CheatItemInScene>(registry, "CheatItemInScene");
    RegisterInjectableComponent<CheatPuzzle>(registry, "CheatPuzzle");
    RegisterInjectableComponent<CheatCode>(registry, "CheatCode");
    // Registered on the registry itself, without the injection helper used for the elements above.
    registry.RegisterComponent<MultipleCheatElement>("MultipleCheatElement");

    registry.RegisterComponent<CheatItemPositionProvider>("CheatItemPositionProvider");
    // This name is also the beginning of a longer one registered below,
    // CheatItemPositionAltTransformProviderFromInteractableProvider. They are two separate types,
    // so the whole string matters.
    registry.RegisterComponent<CheatItemPositionAltTransformProvider>(
        "CheatItemPositionAltTransformProvider");
    RegisterInjectableComponent<CheatItemPositionAltAssetProvider>(registry,
                                                                   "CheatItemPositionAltAssetProvider");
    RegisterInjectableComponent<CheatItemPositionAltTransformIfCheckableEventProvider>(
        registry, "CheatItemPositionAltTransformIfCheckableEventProvider");
    registry.RegisterComponent<CheatItemPositionAltTransformProviderFromInteractableProvider>(
        "CheatItemPositionAltTransformProviderFromInteractableProvider");

    RegisterInjectableComponent<AchieveCheckableEventOnCheat>(registry, "AchieveCheckableEventOnCheat");
    RegisterInjectableComponent<FailCheckableEventOnCheat>(registry, "FailCheckableEventOnCheat");
    // Types with similar names can take different routes: ActiveObjectOnCheat is registered
    // directly, InactiveObjectOnCheat through the injection helper. Choose the call by the type
    // itself, not by copying its neighbour.
    registry.RegisterComponent<ActiveObjectOnCheat>("ActiveObjectOnCheat");
    RegisterInjectableComponent<InactiveObjectOnCheat>(registry, "InactiveObjectOnCheat");
    RegisterInjectableComponent<DeleteGrabbableOnCheat>(registry, "DeleteGrabbableOnCheat");
    registry.RegisterComponent<DisableInteractableOnCheat>("DisableInteractableOnCheat");
    registry.RegisterComponent<EnableInteractableOnCheat>("EnableInteractableOnCheat");
    registry.RegisterComponent<CancelProgressableInteractablesOnCheat>(
        "CancelProgressableInteractablesOnCheat");
    registry.RegisterComponent<CloseDoorOnCheat>("CloseDoorOnCheat");
    registry.RegisterComponent<OpenDoorOnCheat>("OpenDoorOnCheat");
    registry.RegisterComponent<InteractInteractableOnCheat>("InteractInteractableOnCheat");
    RegisterInjectableComponent<FillOnCheat>(registry, "FillOnCheat");
    RegisterInjectableComponent<RechargeWeaponOnCheat>(registry, "RechargeWeaponOnCheat");
    RegisterInjectableComponent<AddHintOnCheat>(registry, "AddHintOnCheat");
    RegisterInjectableComponent<SwapPlayerOnCheat>(registry, "SwapPlayerOnCheat");
    registry.RegisterComponent<AddColorToMaterialOnCheat>("AddColorToMaterialOnCheat");
    RegisterInjectableComponent<InteractInteractableOnCheatSwap>(registry, "InteractInteractableOnCheatSwap");
    RegisterInjectableComponent<EnableGrabbableInteractionOnInteract>(registry,
                                                                      "EnableGrabbableInteractionOnInteract");
    // Named after an achieved event and not a cheat, but registered with the reactions;
    // FailCheckableEventOnCheat above is a different type.
    RegisterInjectableComponent<FailCheckableEventOnAchieveCheckableEvent>(
        registry, "FailCheckableEventOnAchieveCheckableEvent");

    registry.RegisterComponent<RadarZone>("RadarZone");
    RegisterInjectableComponent<AdvancedRadarZonesManager>(registry, "AdvancedRadarZonesManager");
    // The type comes from another namespace, yet its registered name is the bare class name. A
    // class called DrawNavmeshPath elsewhere would therefore need a different string.
    RegisterInjectableComponent<Game::Hints::DrawNavmeshPath>(registry, "DrawNavmeshPath");
    // The four radar managers from here down have an entry each, so a scene file picks the variant
    // by name.
    RegisterInjectableComponent<RadarManager>(registry, "RadarManager");
    RegisterInjectableComponent<AdvancedRadarManager>(registry, "AdvancedRadarManager");
    RegisterInjectableComponent<RouteRadarManager>(registry, "RouteRadarManager");
    RegisterInjectableComponent<RouteAdvancedRadarManager>(registry, "RouteAdvancedRadarManager");
}

}  // namespace Zundrel::Data::Progression::Cheat
