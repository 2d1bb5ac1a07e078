/*
 * Turns a click on a route cell into the result of an awaited task. The button raises the cell's
 * click event, RouteCellPresenter answers with the model's index, and the cell raises that index
 * to RouteSelectionView, which completes tcs_ and so resumes ShowAndGetRoute. A cancel completes
 * the same source with -1. Handlers added in Awake go in OnDestroy, while the view's handlers on
 * the cells last for one wait.
 */
#include "ui/menus/selection/RouteSelectionView.h"

#include "engine/trace/Trace.h"

namespace Zundrel::Views {

void RouteCellView::Awake() {
    View::Awake();
    if (Engine::Button* control = button.Get()) {
        control->onClick.AddListener(this, &RouteCellView::OnClick);
    }
}

void RouteCellView::OnDestroy() {
    if (Engine::Button* control = button.Get()) {
        control->onClick.RemoveAllListeners();
    }
}

void RouteCellPresenter::Awake() {
    if (RouteCellView* cell = routeCellView.Get()) {
        cell->OnSelectRouteClick().Add(this, &RouteCellPresenter::SelectRoute);
        cell->OnShow().Add(this, &RouteCellPresenter::OnUpdate);
    }
}

void RouteCellPresenter::OnDestroy() {
    if (RouteCellView* cell = routeCellView.Get()) {
        cell->OnSelectRouteClick().Remove(this, &RouteCellPresenter::SelectRoute);
        cell->OnShow().Remove(this, &RouteCellPresenter::OnUpdate);
    }
}

void RouteCellPresenter::SelectRoute() {
    RouteCellView* cell = routeCellView.Get();
    const RouteCellModel* model = routeCellModel.Get();
    if (cell != nullptr && model != nullptr) {
        cell->SelectRoute(model->RouteIndex());
    }
}

Engine::Task<int> RouteSelectionView::ShowAndGetRoute(Engine::CancellationToken ct) {
    // A wait still pending ends with -1, so it lets go of the cells before this one takes them.
    Engine::TaskCompletionSource<int> previous = tcs_;
    // The field gets its new source before the old one completes, so code resumed by that
    // completion already finds the new wait in tcs_.
    tcs_ = {};
    previous.TrySetResult(-1);
    const Engine::Task<int> pick = tcs_.GetTask();

    if (View* medals = routeMedalsWidget.Get()) {
        medals->Hide(0.0f, ct).Forget();
        medals->Show(ct).Forget();
    }
    for (const Engine::Ref<RouteCellView>& cell : routeCellViews) {
        if (RouteCellView* live = cell.Get()) {
            live->OnSelectRoute().Add(this, &RouteSelectionView::SelectRoute);
            live->Show(ct).Forget();
        }
    }
    View::Show(ct).Forget();
    const int result = co_await pick;

    // Without this removal the next call would add the handler a second time to each live cell.
    for (const Engine::Ref<RouteCellView>& cell : routeCellViews) {
        if (RouteCellView* live = cell.Get()) {
            live->OnSelectRoute().Remove(this, &RouteSelectionView::SelectRoute);
        }
    }
    // Route 0 is a valid pick, so only negative results skip the record and the event; the view is
    // hidden either way.
    if (result >= 0) {
        Engine::Trace::Record("menu", "Route", {{"route", result}});
        onSelectRoute_.Invoke(result);
    }
    View::Hide(ct).Forget();
    co_return result;
}

void RouteSelectionView::OnCancelSelection() {
    const Engine::CancellationToken token = ctProvider->GetToken();
    if (View* medals = routeMedalsWidget.Get()) {
        medals->Hide(0.0f, token).Forget();
    }
    Engine::TaskCompletionSource<int> pending = tcs_;
    pending.TrySetResult(-1);
}

// The first result counts: if route 2 is clicked and then route 3 before the wait resumes, the
// task still gives 2.
void RouteSelectionView::SelectRoute(int index) {
    Engine::TaskCompletionSource<int> pending = tcs_;
    pending.TrySetResult(index);
}

void SelectionPresenter::Awake() {
    if (View* shown = view.Get()) {
        shown->OnShow().Add(this, &SelectionPresenter::OnUpdate);
        subscribed_ = shown;
    }
}

void SelectionPresenter::OnDestroy() {
    // Detaches from the view remembered in Awake, so a later change of the view field cannot leave
    // the handler behind.
    if (View* shown = subscribed_.Get()) {
        shown->OnShow().Remove(this, &SelectionPresenter::OnUpdate);
    }
}

}  // namespace Zundrel::Views
