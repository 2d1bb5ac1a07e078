#pragma once

#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/flow/interface/RouteConfiguration.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IGameSelectionView.h"

namespace Zundrel::Views {

// One route's cell: its button asks for the route, and the presenter beside it names the route.
class RouteCellView final : public View {
public:
    Engine::Ref<Engine::Button> button;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("button", &RouteCellView::button);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
    }

    // Raised with the route's index by SelectRoute.
    Engine::Event<int>& OnSelectRoute() { return onSelectRoute_; }
    // Raised by a click of the cell's button.
    Engine::Event<>& OnSelectRouteClick() { return onSelectRouteClick_; }
    void SelectRoute(int index) { onSelectRoute_.Invoke(index); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick() { onSelectRouteClick_.Invoke(); }

    Engine::Event<int> onSelectRoute_;
    Engine::Event<> onSelectRouteClick_;
};

// The route a cell stands for.
class RouteCellModel final : public Engine::Component {
public:
    Engine::AssetRef<Vorn::Game::Configuration::RouteConfiguration> routeConfig;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeConfig", &RouteCellModel::routeConfig);
    }
    // 0 when no route asset is set.
    int RouteIndex() const { return routeConfig != nullptr ? routeConfig->routeIndex : 0; }
};

// Turns a click of the cell into the choice of the model's route.
class RouteCellPresenter final : public Engine::Component {
public:
    Engine::Ref<RouteCellView> routeCellView;
    Engine::Ref<RouteCellModel> routeCellModel;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeCellView", &RouteCellPresenter::routeCellView);
        f.Field("routeCellModel", &RouteCellPresenter::routeCellModel);
    }

    void SelectRoute();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnUpdate() {}
};

// The first step of the selection: the cells of the routes, with the medals widget beside them. Each
// ShowAndGetRoute answers with the route picked, or -1 when the selection was cancelled.
class RouteSelectionView final : public View, public IRouteSelectionView {
public:
    Engine::Ref<View> routeMedalsWidget;  // may be empty
    std::vector<Engine::Ref<RouteCellView>> routeCellViews;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("routeMedalsWidget", &RouteSelectionView::routeMedalsWidget);
        f.Field("routeCellViews", &RouteSelectionView::routeCellViews);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&RouteSelectionView::ctProvider);
    }

    Engine::Event<int>& OnSelectRoute() override { return onSelectRoute_; }
    // Shows the cells and waits for a pick; a pick raises OnSelectRoute and hides the step.
    Engine::Task<int> ShowAndGetRoute(Engine::CancellationToken ct);
    // Ends the pending wait with -1.
    void OnCancelSelection();

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    void SelectRoute(int index);

    Engine::Event<int> onSelectRoute_;
    Engine::TaskCompletionSource<int> tcs_;  // the pending pick
};

// Empty parts of the selection's model-view-presenter wiring: the presenters only follow their view's
// show event.
class GameSelectionModel final : public Engine::Component {};
class RouteSelectionModel final : public Engine::Component {};

class SelectionPresenter : public Engine::Component {
public:
    Engine::Ref<View> view;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("view", &SelectionPresenter::view);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnUpdate() {}
    Engine::Ref<View> subscribed_;
};

class GameSelectionPresenter final : public SelectionPresenter {};
class RouteSelectionPresenter final : public SelectionPresenter {};

}  // namespace Zundrel::Views
