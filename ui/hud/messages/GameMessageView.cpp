#include "ui/hud/messages/GameMessageView.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/AsyncAwaiter.h"
#include "foundation/interface/IPauseController.h"

namespace Zundrel::Views {

void GameMessageView::Awake() {
    View::Awake();
    showingMessage_ = false;
    discountShowingTime_ = false;
    showingTime_ = 0.0f;
}

void GameMessageView::Start() {
    if (pauseController_ == nullptr && container_ != nullptr) {
        pauseController_ = container_->TryResolve<Game::IPauseController>();
    }
    View::Start();
}

void GameMessageView::SetMessage(const std::string& message) {
    if (Engine::Text* text = textMesh.Get()) {
        text->text = message;
    }
}

Engine::Task<> GameMessageView::ShowMessage(const std::string& message, float duration, int maxFontSize,
                                            Engine::CancellationToken cancellationToken,
                                            Engine::Color color) {
    Engine::Text* text = textMesh.Get();
    const std::string current = text != nullptr ? text->text : std::string();
    if (showingMessage_ && current == message) {
        co_return;
    }
    if (text != nullptr) {
        text->maxFontSize = maxFontSize;
        text->text = message;
    }
    Engine::Trace::Record("hud", "Message", {{"message", message}});
    onShowMessage_.Invoke();
    if (text != nullptr) {
        text->color = color == Engine::Color{0.0f, 0.0f, 0.0f, 0.0f} ? defaultColor : color;
    }
    co_await MessageTask(duration == 0.0f ? showTextTime : duration, cancellationToken);
}

Engine::Task<> GameMessageView::ShowMessage(const std::string& message, float duration,
                                            Engine::CancellationToken cancellationToken,
                                            Engine::Color color) {
    return ShowMessage(message, duration, defaultMaxFontSize, std::move(cancellationToken), color);
}

Engine::Task<> GameMessageView::ShowMessage(const std::string& message,
                                            Engine::CancellationToken cancellationToken,
                                            Engine::Color color) {
    return ShowMessage(message, showTextTime, defaultMaxFontSize, std::move(cancellationToken), color);
}

Engine::Task<> GameMessageView::MessageTask(float duration, Engine::CancellationToken cancellationToken) {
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
    discountShowingTime_ = true;
    co_await Utils::AsyncAwaiter::AwaitTask(source, cancellationToken);

    OnHide().Remove(onHide);
    if (gameRestarter_ != nullptr) {
        gameRestarter_->OnEndGame().Remove(onEndGame);
    }
    discountShowingTime_ = false;
    showingMessage_ = false;
    co_await EndShowing(cancellationToken);
}

Engine::Task<> GameMessageView::EndShowing(Engine::CancellationToken cancellationToken) {
    co_await Hide(cancellationToken);
}

void GameMessageView::Update() {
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
