#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace Zundrel::Utils {

// Awaits a one-shot completion (a click, a message closed) that a cancellation may cut short.
struct AsyncAwaiter {
    // Ends when tcs completes; a cancelled ct completes it with true. Already cancelled: ends at once,
    // leaving tcs alone. A failure or cancellation set on tcs by its owner reaches the caller.
    static Engine::Task<> AwaitTask(Engine::TaskCompletionSource<bool> tcs, Engine::CancellationToken ct) {
        if (ct.IsCancellationRequested()) {
            co_return;
        }
        // Left registered: a later cancellation finds the source completed and does nothing.
        ct.Register([tcs]() mutable {
            if (!tcs.IsCompleted()) {
                tcs.TrySetResult(true);
            }
        });
        co_await tcs.GetTask();
    }
};

}  // namespace Zundrel::Utils
