/*
 * The ShowMessage overloads all end in the one with a duration and no font size, which stores and
 * traces the text, raises the event and then waits. Font size and colour are dropped on the way.
 */
#include "foundation/composition/standins/GameMessageViewStandIn.h"

#include "engine/async/Waits.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Composition {

Engine::Task<> GameMessageViewStandIn::ShowMessage(const std::string& message, float duration, int,
                                                   Engine::CancellationToken cancellationToken,
                                                   Engine::Color color) {
    return ShowMessage(message, duration, std::move(cancellationToken), color);
}

Engine::Task<> GameMessageViewStandIn::ShowMessage(const std::string& message, float duration,
                                                   Engine::CancellationToken cancellationToken,
                                                   Engine::Color) {
    message_ = message;
    Engine::Trace::Record("hud", "Message", {{"message", message}});
    onShowMessage_.Invoke();
    // Zero or less means no time was given: 2.5 waits 2.5 seconds, while 0 or -1 waits
    // messageSeconds, 1 by default.
    const float seconds = duration > 0.0f ? duration : messageSeconds;
    co_await Engine::DelayUnscaled(Engine::Seconds(seconds), cancellationToken);
}

Engine::Task<> GameMessageViewStandIn::ShowMessage(const std::string& message,
                                                   Engine::CancellationToken cancellationToken,
                                                   Engine::Color color) {
    // The zero makes the overload above fall back to messageSeconds.
    return ShowMessage(message, 0.0f, std::move(cancellationToken), color);
}

}  // namespace Zundrel::Composition
