/*
 * Puts one line of text on the HUD and keeps it up for a time. The two shorter ShowMessage
 * overloads fill in the view's defaults and pass on to the longest, which sets the text, raises
 * the event and hands the wait to MessageTask.
 */
#include "ui/hud/messages/GameMessageView.h"

#include "engine/trace/Trace.h"

namespace Zundrel::Views {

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
    // The same text while it is still showing ends this call at once: no event is raised and the
    // countdown is not renewed.
    if (ShowingMessage() && current == message) {
        co_return;
    }
    if (text != nullptr) {
        text->maxFontSize = maxFontSize;
        text->text = message;
    }
    Engine::Trace::Record("hud", "Message", {{"message", message}});
    // Listeners run when the new text is already in place but before its colour is set.
    onShowMessage_.Invoke();
    if (text != nullptr) {
        // All four components must be zero to get the default: (0, 0, 0, 0) gives defaultColor,
        // while opaque black (0, 0, 0, 1) is kept.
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

Engine::Task<> GameMessageView::EndShowing(Engine::CancellationToken cancellationToken) {
    co_await Hide(cancellationToken);
}

}  // namespace Zundrel::Views
