/*
 * Registers the main, play and selection menu types under their class names, choosing per type
 * between the injectable helper and the registry's plain call.
 */
#include "ui/menus/MenuTypes.h"

#include "engine/di/Container.h"
#include "ui/menus/main/MainMenuView.h"
#include "ui/menus/play/PlayMenu.h"
#include "ui/menus/selection/DifficultySelectionView.h"
#include "ui/menus/selection/GameSelectionView.h"
#include "ui/menus/selection/GameSelectorView.h"
#include "ui/menus/selection/RouteMedalView.h"
#include "ui/menus/selection/RouteSelectionView.h"
#include "ui/menus/selection/RouteStrings.h"

namespace Zundrel::Views {

// Works on the registry passed in and returns nothing. The choice of call matters when a type
// changes: one that starts to declare injected members has to move to RegisterInjectableComponent,
// while one without them can stay with RegisterComponent.
void RegisterMenuTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<MainMenuView>(registry, "MainMenuView");
    RegisterInjectableComponent<VornMainMenuView>(registry, "VornMainMenuView");
    registry.RegisterComponent<CloseMainMenuGameOnPressButton>("CloseMainMenuGameOnPressButton");

    RegisterInjectableComponent<PlayMenu>(registry, "PlayMenu");
    RegisterInjectableComponent<VornPlayMenu>(registry, "VornPlayMenu");

    RegisterInjectableComponent<GameSelectionView>(registry, "GameSelectionView");
    RegisterInjectableComponent<RouteSelectionView>(registry, "RouteSelectionView");
    RegisterInjectableComponent<RouteCellView>(registry, "RouteCellView");
    // The models and presenters of the cells, games and routes use the plain call, while the views
    // they sit beside go through the injectable helper.
    registry.RegisterComponent<RouteCellModel>("RouteCellModel");
    registry.RegisterComponent<RouteCellPresenter>("RouteCellPresenter");
    registry.RegisterComponent<GameSelectionModel>("GameSelectionModel");
    registry.RegisterComponent<RouteSelectionModel>("RouteSelectionModel");
    registry.RegisterComponent<GameSelectionPresenter>("GameSelectionPresenter");
    registry.RegisterComponent<RouteSelectionPresenter>("RouteSelectionPresenter");
    RegisterInjectableComponent<DifficultySelectionView>(registry, "DifficultySelectionView");
    RegisterInjectableComponent<RouteMedalView>(registry, "RouteMedalView");
    registry.RegisterComponent<RouteSelectionHolder>("RouteSelectionHolder");
    RegisterInjectableComponent<RouteTextSelector>(registry, "RouteTextSelector");
    // Unlike RouteTextSelector and RouteMessageSelector around it, this selector is registered
    // without the helper, so a shared name ending says nothing about which call a type needs.
    registry.RegisterComponent<RouteRulesTextSelector>("RouteRulesTextSelector");
    RegisterInjectableComponent<RouteMessageSelector>(registry, "RouteMessageSelector");
    RegisterInjectableComponent<GameSelectorView>(registry, "GameSelectorView");
    registry.RegisterComponent<ButtonGameID>("ButtonGameID");
}

}  // namespace Zundrel::Views
