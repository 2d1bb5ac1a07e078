/*
 * Runs the difficulty step as a wait for one click. Show puts a fresh source in tcs_ and waits on
 * it; StartToPlay reads the difficulty, raises both events, completes the wait and hides the view.
 * Hide alone drops the click listener but leaves the wait open.
 */
#include "ui/menus/selection/DifficultySelectionView.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Views {

Engine::Task<> DifficultySelectionView::Show(Engine::CancellationToken ct) {
    tcs_ = {};
    const Engine::Task<bool> started = tcs_.GetTask();
    if (Engine::Button* start = startToPlayButton.Get()) {
        // Removing first keeps a single subscription when Show runs again without a Hide between.
        start->onClick.RemoveListener(this, &DifficultySelectionView::StartToPlay);
        start->onClick.AddListener(this, &DifficultySelectionView::StartToPlay);
    }
    View::Show(ct).Forget();
    co_await started;
}

Engine::Task<> DifficultySelectionView::Hide(Engine::CancellationToken ct) {
    if (Engine::Button* start = startToPlayButton.Get()) {
        start->onClick.RemoveListener(this, &DifficultySelectionView::StartToPlay);
    }
    return View::Hide(std::move(ct));
}

int DifficultySelectionView::SelectedDifficulty() const {
    const auto* options = dynamic_cast<const UI::Widgets::IIntWidget*>(selectionWidgetSinlgeButton.Get());
    // An empty field and a widget of another kind both end here, and StartToPlay goes on with 0.
    if (options == nullptr) {
        Engine::Log::Error("DifficultySelectionView on '" + gameObject().name +
                           "': field 'selectionWidgetSinlgeButton' holds no option widget");
        return 0;
    }
    return options->GetInt();
}

void DifficultySelectionView::StartToPlay() {
    const int difficulty = SelectedDifficulty();
    Engine::Trace::Record("menu", "Difficulty", {{"difficulty", difficulty}});
    onClickStartToPlay_.Invoke(difficulty);
    onConfirmGame_.Invoke();
    // Completed through a copy, because a new Show may replace tcs_ once the waiter resumes.
    Engine::TaskCompletionSource<bool> pending = tcs_;
    pending.TrySetResult(true);
    Hide(ctProvider->GetToken()).Forget();
}

}  // namespace Zundrel::Views
