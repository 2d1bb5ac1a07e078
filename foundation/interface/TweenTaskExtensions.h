#pragma once

#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Utils::Extensions {

// Awaiting tweens. Users link engine_tween (they make the tweens).
struct TweenTaskExtensions {
    // Ends normally when the tween completes, when anybody kills it, and when the token is cancelled
    // (which kills the tween where it stands, without completing it); it never fails. An already
    // cancelled token ends at once and leaves the tween running.
    static Engine::Task<> DOAsync(Engine::Tween tween, Engine::CancellationToken cancellationToken) {
        if (cancellationToken.IsCancellationRequested()) {
            co_return;
        }
        Engine::CancellationRegistration registration =
            cancellationToken.Register([tween]() mutable { tween.Kill(false); });
        Engine::TaskCompletionSource<bool> finished;
        // Called at once for a tween that already ended.
        tween.AddFinishSignal(finished);
        if (!finished.IsCompleted()) {
            co_await finished.GetTask().Completion();
        }
        registration.Dispose();
    }
};

// The call form the game uses: co_await DOAsync(tween, token).
inline Engine::Task<> DOAsync(Engine::Tween tween, Engine::CancellationToken cancellationToken) {
    return TweenTaskExtensions::DOAsync(std::move(tween), std::move(cancellationToken));
}

}  // namespace Zundrel::Utils::Extensions
