/*
 * Steers the selection between the route step and the difficulty step while Show waits for an
 * answer. A route pick arrives in OnRouteSelected, which opens the difficulty through
 * GoToGameSettings. The start click there completes the answer, and BackToMainMenu completes it by
 * raising onClickCloseMenu_. Both steps share routeSelected and the back button, whose handler
 * ArmBack switches at each change of step.
 */
#include "ui/menus/selection/GameSelectionView.h"

#include <string>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

void GameSelectionView::Start() {
    View::Start();
    // Only the first empty field is named: with routeSelectionView and backButton both empty, the
    // log mentions routeSelectionView alone.
    const char* missing = !routeSelectionView        ? "routeSelectionView"
                          : !difficultySelectionView ? "difficultySelectionView"
                          : !backButton              ? "backButton"
                                                     : nullptr;
    if (missing != nullptr) {
        Engine::Log::Error("GameSelectionView on '" + gameObject().name + "': field '" + missing +
                           "' is empty; the selection cannot be finished");
    }
}

Engine::Task<> GameSelectionView::Show(Engine::CancellationToken ct) {
    Engine::TaskCompletionSource<int> answer;
    ArmBack(&GameSelectionView::BackToMainMenu);
    Views::RouteSelectionView* routes = routeSelectionView.Get();
    DifficultySelectionView* difficulty = difficultySelectionView.Get();
    Engine::EventHandle onRoute;
    Engine::EventHandle onConfirm;
    if (routes != nullptr) {
        onRoute = routes->OnSelectRoute().Add(this, &GameSelectionView::OnRouteSelected);
    }
    if (difficulty != nullptr) {
        const Engine::Ref<GameSelectionView> self = this;
        // The handler sits on another view's event, so it checks that this page still lives. The
        // captured copy of answer completes the same task, and with TrySetResult the first answer
        // wins.
        onConfirm = difficulty->OnConfirmGame().Add([self, answer]() mutable {
            if (const GameSelectionView* page = self.Get()) {
                answer.TrySetResult(page->routeSelected);
            }
        });
    }
    const Engine::EventHandle onClose =
        onClickCloseMenu_.Add([answer]() mutable { answer.TrySetResult(-1); });

    // Reset before the routes are shown, so it cannot overwrite a pick made in this showing.
    routeSelected = -1;
    View::Show(ct).Forget();
    if (routes != nullptr) {
        routes->Show(ct).Forget();
        routes->ShowAndGetRoute(ct).Forget();
    }
    co_await answer.GetTask();

    // Looked up again, since either view may have gone during the wait.
    if (Views::RouteSelectionView* live = routeSelectionView.Get()) {
        live->OnSelectRoute().Remove(onRoute);
    }
    if (DifficultySelectionView* live = difficultySelectionView.Get()) {
        live->OnConfirmGame().Remove(onConfirm);
    }
    onClickCloseMenu_.Remove(onClose);
    // The answer's number only ends the wait; the member is what gets written. Picking route 2 and
    // starting writes 2, closing without a pick writes -1.
    routeManager->CurrentRoute(routeSelected);
}

Engine::Task<> GameSelectionView::Hide(Engine::CancellationToken ct) {
    if (Engine::Button* back = backButton.Get()) {
        back->onClick.RemoveListener(this, &GameSelectionView::BackToMainMenu);
    }
    co_await View::Hide(std::move(ct));
}

void GameSelectionView::OnRouteSelected(int index) {
    routeSelected = index;
    // Route 0 is a valid pick; a negative index is stored but opens no difficulty step.
    if (index >= 0) {
        GoToGameSettings().Forget();
    }
}

Engine::Task<> GameSelectionView::GoToGameSettings() {
    ArmBack(&GameSelectionView::BackToSelectRoute);
    DifficultySelectionView* difficulty = difficultySelectionView.Get();
    if (difficulty == nullptr) {
        co_return;
    }
    // Ends as cancelled when the player went back and a later route choice showed the step again.
    co_await difficulty->Show(ctProvider->GetToken());
    // The confirm event is raised before the difficulty's wait ends, so the answer in Show is
    // already set here.
    onClickStartGame_.Invoke();
}

void GameSelectionView::BackToSelectRoute() {
    const Engine::CancellationToken token = ctProvider->GetToken();
    if (DifficultySelectionView* difficulty = difficultySelectionView.Get()) {
        difficulty->Hide(token).Forget();
    }
    if (Views::RouteSelectionView* routes = routeSelectionView.Get()) {
        // The subscription made in Show still stands, so a new pick reaches OnRouteSelected; until
        // then routeSelected keeps the earlier one.
        routes->ShowAndGetRoute(token).Forget();
    }
    ArmBack(&GameSelectionView::BackToMainMenu);
}

void GameSelectionView::BackToMainMenu() {
    Hide(ctProvider->GetToken()).Forget();
    onClickCloseMenu_.Invoke();
    if (Views::RouteSelectionView* routes = routeSelectionView.Get()) {
        routes->OnCancelSelection();
    }
}

void GameSelectionView::ArmBack(void (GameSelectionView::*handler)()) {
    Engine::Button* back = backButton.Get();
    if (back == nullptr) {
        return;
    }
    // Both handlers are taken off whichever step was armed, so one click never runs two of them.
    back->onClick.RemoveListener(this, &GameSelectionView::BackToMainMenu);
    back->onClick.RemoveListener(this, &GameSelectionView::BackToSelectRoute);
    back->onClick.AddListener(this, handler);
}

}  // namespace Zundrel::Views
