/*
 * Shows a view that the player must tap repeatedly to get free, and keeps the task returned by
 * Show pending until that happens. Enough taps, Hide, the end of the game or another catch
 * complete the wait through Free.
 */
#include "game/input/views/GameInputCatchedView.h"

namespace Zundrel::Views::Input {

Engine::Task<> GameInputCatchedView::Show(Engine::CancellationToken token) {
    tcs_.emplace();
    // Taken before the fade, so a Free during it already completes the wait below.
    Engine::Task<bool> freed = tcs_->GetTask();
    Reset();
    // Lets the coroutine notice, after each wait, that the view was destroyed meanwhile.
    const Engine::Ref<GameInputCatchedView> self(this);
    co_await View::Show(token);
    if (self.Get() == nullptr) {
        co_return;
    }
    // Clears leftovers of an earlier Show, so one tap is not counted twice.
    RemoveTapHandler();
    if (Engine::Button* button = buttonFreePlayer.Get()) {
        button->onClick.AddListener(this, &GameInputCatchedView::OnTap);
        tapped_ = button;
    }
    LeaveEvents();
    gameRestarter->OnEndGame().Add(this, &GameInputCatchedView::ForceAction);
    player->OnCatched().Add(this, &GameInputCatchedView::ForceAction);
    listenedRestarter_.Reset(gameRestarter);
    listenedPlayer_.Reset(player);
    co_await freed;
    if (self.Get() != nullptr) {
        LeaveEvents();
    }
}

Engine::Task<> GameInputCatchedView::Hide(Engine::CancellationToken token) {
    RemoveTapHandler();
    // Releases the waiting Show before the fade-out, not after it.
    Free();
    co_await View::Hide(token);
}

void GameInputCatchedView::ForceAction() {
    Free();
}

void GameInputCatchedView::Reset() {
    if (Engine::Image* bar = slider.Get()) {
        bar->SetFillAmount(1.0f);
    }
    count = 0;
}

void GameInputCatchedView::OnDestroy() {
    RemoveTapHandler();
    LeaveEvents();
}

void GameInputCatchedView::OnTap() {
    ++count;
    if (Engine::Image* bar = slider.Get()) {
        // The bar empties evenly: with maxCount 10, the third tap leaves 1 - 3/10 = 0.7.
        bar->SetFillAmount(1.0f - static_cast<float>(count) / static_cast<float>(maxCount));
    }
    if (count >= maxCount) {
        Free();
    }
}

void GameInputCatchedView::Free() {
    // Several triggers can arrive for one wait; only the first completes it.
    if (tcs_.has_value() && !tcs_->IsCompleted()) {
        // The caller resumes inside TrySetResult and may show the view again: complete through a copy.
        Engine::TaskCompletionSource<bool> wait = *tcs_;
        wait.TrySetResult(true);
    }
}

void GameInputCatchedView::LeaveEvents() {
    if (Game::IGameRestarter* restarter = listenedRestarter_.Get()) {
        restarter->OnEndGame().Remove(this, &GameInputCatchedView::ForceAction);
    }
    if (Game::Player::IPlayer* caught = listenedPlayer_.Get()) {
        caught->OnCatched().Remove(this, &GameInputCatchedView::ForceAction);
    }
    listenedRestarter_.Reset();
    listenedPlayer_.Reset();
}

void GameInputCatchedView::RemoveTapHandler() {
    if (Engine::Button* button = tapped_.Get()) {
        button->onClick.RemoveListener(this, &GameInputCatchedView::OnTap);
    }
    tapped_ = nullptr;
}

}  // namespace Zundrel::Views::Input
