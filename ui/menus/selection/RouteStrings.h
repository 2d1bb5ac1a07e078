#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/flow/interface/IRouteManager.h"
#include "ui/menus/interface/IRouteMessageSelector.h"
#include "ui/menus/selection/RouteSelectionView.h"

namespace Zundrel::Views {

// Remembers the route cell picked last while it is enabled (0 until one is).
class RouteSelectionHolder final : public Engine::Component {
public:
    std::vector<Engine::Ref<RouteCellView>> routeCellViews;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeCellViews", &RouteSelectionHolder::routeCellViews);
    }

    int SelectedRouteIndex() const { return selectedRouteIndex_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectRoute(int index) { selectedRouteIndex_ = index; }

    int selectedRouteIndex_ = 0;
};

// A string for each route (by index), picked each time the component is enabled; a route beyond the
// list takes the last string.
class RouteStringSelector : public Engine::Component {
public:
    Engine::Ref<RouteSelectionHolder> routeSelectionHolder;
    std::vector<std::string> routeText;
    std::string selectedRouteString;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeSelectionHolder", &RouteStringSelector::routeSelectionHolder);
        f.Field("routeText", &RouteStringSelector::routeText);
    }

    void OnEnable() override { OnEnableSelector(); }

protected:
    virtual void OnEnableSelector();
    virtual void SetStringAsRouteSelected() = 0;
    // The string of that route: the last one beyond the list, the first for no route; empty for no list.
    const std::string& StringOfRoute(int index) const;
};

// The chosen route's title.
class RouteTextSelector final : public RouteStringSelector {
public:
    Engine::Ref<Engine::Text> routeTitle;

    template <class F>
    static void DeclareFields(F& f) {
        RouteStringSelector::DeclareFields(f);
        f.Field("routeTitle", &RouteTextSelector::routeTitle);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteTextSelector::localization);
    }

    Game::Localization::ILocalizationService* localization = nullptr;  // injected

protected:
    void SetStringAsRouteSelected() override;
};

// Hands the chosen route's rule key to the difficulty rules as their last line.
class RouteRulesTextSelector final : public RouteStringSelector {
public:
    Engine::Ref<Engine::SceneObject> vornUpdateTextsOnUpdateWidget;

    template <class F>
    static void DeclareFields(F& f) {
        RouteStringSelector::DeclareFields(f);
        f.Field("vornUpdateTextsOnUpdateWidget", &RouteRulesTextSelector::vornUpdateTextsOnUpdateWidget);
    }

protected:
    void SetStringAsRouteSelected() override;
};

// The key of the current route's title, picked when the game loop asks (not when enabled).
class RouteMessageSelector final : public RouteStringSelector, public IRouteMessageSelector {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteMessageSelector::routeManager);
    }

    void SetSelectedRouteString() override;
    const std::string& SelectedRouteString() const override { return selectedRouteString; }

    Game::IRouteManager* routeManager = nullptr;  // injected

protected:
    void OnEnableSelector() override {}
    void SetStringAsRouteSelected() override {}
};

}  // namespace Zundrel::Views
