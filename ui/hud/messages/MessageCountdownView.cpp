/*
 * Runs one timed showing at a time: MessageTask shows the view, arms the countdown and waits on a
 * completion source that Update completes at zero. The end of a game, a hide or a cancelled token
 * can complete it earlier. Either way the derived view's EndShowing then closes the showing.
 */
#include "ui/hud/messages/MessageCountdownView.h"

#include "engine/core/World.h"
#include "foundation/interface/AsyncAwaiter.h"
#include "foundation/interface/IPauseController.h"

namespace Zundrel::Views {

void MessageCountdownView::Awake() {
    View::Awake();
    showingMessage_ = false;
    discountShowingTime_ = false;
    showingTime_ = 0.0f;
}

void MessageCountdownView::Start() {
    if (pauseController_ == nullptr && container_ != nullptr) {
        pauseController_ = container_->TryResolve<Game::IPauseController>();
    }
    View::Start();
}

Engine::Task<> MessageCountdownView::MessageTask(float duration,
                                                 Engine::CancellationToken cancellationToken) {
    // Written before the check for a running showing, so a second call renews the time: with 0.5
    // seconds left, a call with 3 counts down from 3.
    showingTime_ = duration;
    Engine::TaskCompletionSource<bool> source;
    if (showingMessage_) {
        co_return;
    }
    showingMessage_ = true;
    co_await Show(cancellationToken);

    auto end = [source]() mutable {
        if (!source.IsCompleted()) {
            source.TrySetResult(false);
        }
    };
    const Engine::EventHandle onEndGame =
        gameRestarter_ != nullptr ? gameRestarter_->OnEndGame().Add(end) : Engine::EventHandle{};
    const Engine::EventHandle onHide = OnHide().Add(end);
    cancellationToken.Register(end);

    mytcs_ = source;
    // Armed only after Show has been awaited, so showing the view takes nothing from the message's
    // time.
    discountShowingTime_ = true;
    co_await Utils::AsyncAwaiter::AwaitTask(source, cancellationToken);

    OnHide().Remove(onHide);
    if (gameRestarter_ != nullptr) {
        gameRestarter_->OnEndGame().Remove(onEndGame);
    }
    discountShowingTime_ = false;
    // Cleared before EndShowing, so a message arriving while the view closes starts a new showing.
    showingMessage_ = false;
    co_await EndShowing(cancellationToken);
}

void MessageCountdownView::Update() {
    if (!discountShowingTime_) {
        return;
    }
    showingTime_ -= world().clock.unscaledDeltaTime;
    if (showingTime_ <= 0.0f) {
        discountShowingTime_ = false;
        showingTime_ = 0.0f;
        if (!mytcs_.IsCompleted()) {
            mytcs_.TrySetResult(true);
        }
    }
}

}  // namespace Zundrel::Views
