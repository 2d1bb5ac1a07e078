/*
 * Enters the hint system's assets and components in a type registry under the names that data and
 * scene files use. The calls are grouped by area: saved records, route hints, mediator and
 * service, pages, screen and contextual hints. Three kinds of call appear, for assets, for plain
 * components and for components that go through the injection helper. Nothing is created or loaded
 * here, so the hint code itself runs only later, once something uses the registered types.
 */
#include "game/hints/HintsTypes.h"

#include "engine/di/Container.h"
#include "game/hints/catalogue/HintsDataAsset.h"
#include "game/hints/contextual/ContextualHints.h"
#include "game/hints/mediator/HintsMediator.h"
#include "game/hints/pages/HintPages.h"
#include "game/hints/records/HintDataSaveLoadService.h"
#include "game/hints/records/SaveHintModules.h"
#include "game/hints/routes/RouteHints.h"
#include "game/hints/routes/RouteHintsManager.h"
#include "game/hints/routes/RouteHintsWidget.h"
#include "game/hints/screen/HintsScreen.h"

namespace Vorn::Game::Hints {

// This namespace is under Vorn, where a bare Engine would not find Zundrel::Engine; hence the full
// qualification of the parameter and the using declaration that shortens the calls.
void RegisterHintsTypes(Zundrel::Engine::TypeRegistry& registry) {
    using Zundrel::Engine::RegisterInjectableComponent;
    // Assets have a registration call of their own and are not components, so these two cannot be
    // swapped for the component calls below.
    registry.RegisterAsset<HintsDataAsset>("HintsDataAsset");
    registry.RegisterAsset<PlayableCharacterAsset>("PlayableCharacterAsset");
    RegisterInjectableComponent<HintDataSaveLoadService>(registry, "HintDataSaveLoadService");
    // Has its own entry beside the specific modules, so its name can be used like theirs.
    RegisterInjectableComponent<SaveHintModuleBase>(registry, "SaveHintModuleBase");
    RegisterInjectableComponent<SaveHintItemModuleDescription>(registry, "SaveHintItemModuleDescription");
    RegisterInjectableComponent<SaveHintItemModuleLocations>(registry, "SaveHintItemModuleLocations");
    // "Puzles" is the spelling of both the class and the string. Data that names this type has to
    // match it letter for letter, so the string cannot be respelled without updating that data.
    RegisterInjectableComponent<SaveHintItemModulePuzles>(registry, "SaveHintItemModulePuzles");
    RegisterInjectableComponent<SaveHintItemModuleCheater>(registry, "SaveHintItemModuleCheater");
    RegisterInjectableComponent<SaveHintItemModuleRadar1>(registry, "SaveHintItemModuleRadar1");
    RegisterInjectableComponent<SaveHintItemModuleRadar2>(registry, "SaveHintItemModuleRadar2");
    // The puzzle modules mirror the item modules with one difference: where the item set has
    // Puzles, this set has Items. A new kind of saved hint usually concerns both sets, so check
    // the two blocks together.
    RegisterInjectableComponent<SaveHintPuzleModuleDescription>(registry, "SaveHintPuzleModuleDescription");
    RegisterInjectableComponent<SaveHintPuzleModuleLocations>(registry, "SaveHintPuzleModuleLocations");
    RegisterInjectableComponent<SaveHintPuzleModuleItems>(registry, "SaveHintPuzleModuleItems");
    RegisterInjectableComponent<SaveHintPuzleModuleCheater>(registry, "SaveHintPuzleModuleCheater");
    RegisterInjectableComponent<SaveHintPuzleModuleRadar1>(registry, "SaveHintPuzleModuleRadar1");
    RegisterInjectableComponent<SaveHintPuzleModuleRadar2>(registry, "SaveHintPuzleModuleRadar2");

    // Types from the nested Routes namespace are registered without that prefix, so their names
    // share one set of strings with the rest of this function and must differ from them.
    registry.RegisterAsset<Routes::RouteHintData>("RouteHintData");
    RegisterInjectableComponent<Routes::RouteHintCondition>(registry, "RouteHintCondition");
    // RouteHint is a component and RouteHintData above is an asset; the similar names belong to
    // different registration calls.
    registry.RegisterComponent<Routes::RouteHint>("RouteHint");
    registry.RegisterComponent<Routes::RouteMission>("RouteMission");
    registry.RegisterComponent<Routes::HintSource>("HintSource");
    registry.RegisterComponent<Routes::RouteHintSource>("RouteHintSource");
    registry.RegisterComponent<Routes::RouteHintProvider>("RouteHintProvider");
    // From here to the end of the route group the components go through the injection helper,
    // unlike the five registered directly above.
    RegisterInjectableComponent<Routes::RouteHintInitializerByRoute>(registry, "RouteHintInitializerByRoute");
    RegisterInjectableComponent<Routes::RouteHintsListener>(registry, "RouteHintsListener");
    RegisterInjectableComponent<Routes::SwapRouteHintsOnCheckableEvent>(registry,
                                                                        "SwapRouteHintsOnCheckableEvent");
    RegisterInjectableComponent<Routes::RouteHintsManager>(registry, "RouteHintsManager");
    RegisterInjectableComponent<Routes::RouteHintsWidgetView>(registry, "RouteHintsWidgetView");
    RegisterInjectableComponent<Routes::RouteHintsWidgetPresenter>(registry, "RouteHintsWidgetPresenter");
    RegisterInjectableComponent<Routes::RouteHintsWidgetListener>(registry, "RouteHintsWidgetListener");

    // The mediator and the service are separate types with separate entries; registering one does
    // not bring in the other.
    RegisterInjectableComponent<HintsMediator>(registry, "HintsMediator");
    RegisterInjectableComponent<HintsService>(registry, "HintsService");

    RegisterInjectableComponent<HintTextView>(registry, "HintTextView");
    RegisterInjectableComponent<HintImagesView>(registry, "HintImagesView");
    RegisterInjectableComponent<HintPuzlesView>(registry, "HintPuzlesView");
    RegisterInjectableComponent<HintItemsView>(registry, "HintItemsView");
    RegisterInjectableComponent<HintItemsAndPuzlesView>(registry, "HintItemsAndPuzlesView");
    RegisterInjectableComponent<HintCheatView>(registry, "HintCheatView");
    RegisterInjectableComponent<HintRadarView>(registry, "HintRadarView");
    RegisterInjectableComponent<HintItemModule>(registry, "HintItemModule");
    RegisterInjectableComponent<HintPuzleModule>(registry, "HintPuzleModule");

    // One letter apart from HintItemsView above, and registered differently: the singular views go
    // directly to the registry, the plural ones through the injection helper. HintPuzleView and
    // HintPuzlesView follow the same pattern.
    registry.RegisterComponent<HintItemView>("HintItemView");
    registry.RegisterComponent<HintPuzleView>("HintPuzleView");
    RegisterInjectableComponent<HintsUILoader>(registry, "HintsUILoader");
    RegisterInjectableComponent<HintsUIView>(registry, "HintsUIView");
    // The underscores belong to the class name, and the string repeats them unchanged.
    RegisterInjectableComponent<UI_Notification_Hints>(registry, "UI_Notification_Hints");
    RegisterInjectableComponent<PlayUIParticlesOnUnlockHint>(registry, "PlayUIParticlesOnUnlockHint");

    // The three text sources are distinct types with close names; a scene file that names one does
    // not get the behaviour of another.
    RegisterInjectableComponent<ShowTextSource>(registry, "ShowTextSource");
    RegisterInjectableComponent<ShowTextCodeSource>(registry, "ShowTextCodeSource");
    RegisterInjectableComponent<ShowRecipeTextSource>(registry, "ShowRecipeTextSource");
    RegisterInjectableComponent<InteractableHint>(registry, "InteractableHint");
    RegisterInjectableComponent<HintsManager>(registry, "HintsManager");
    RegisterInjectableComponent<DiaryUIView>(registry, "DiaryUIView");
    // The only contextual type here registered directly, without the injection helper.
    registry.RegisterComponent<ShowViewNoHintsAvailableCondition>("ShowViewNoHintsAvailableCondition");
}

}  // namespace Vorn::Game::Hints
