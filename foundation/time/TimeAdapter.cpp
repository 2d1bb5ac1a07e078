/*
 * Turns delays given in milliseconds or time spans into waits on the world's clock. The Delay
 * overloads convert to float seconds and share Wait; of them, only the millisecond one with a
 * token reports cancellation by throwing.
 */
#include "foundation/time/TimeAdapter.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/World.h"
#include "foundation/time/WaitForTaskSeconds.h"

namespace Zundrel::Utils {

namespace {

// 1000 ms gives 1.0.
float ToSeconds(int milliseconds) {
    return static_cast<float>(
        std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(milliseconds)).count());
}

float ToSeconds(TimeSpan time) {
    return static_cast<float>(time.count());
}

}  // namespace

Engine::Task<> TimeAdapter::Delay(int milliseconds) {
    return Wait(ToSeconds(milliseconds), {}, false);
}

Engine::Task<> TimeAdapter::Delay(TimeSpan time) {
    return Wait(ToSeconds(time), {}, false);
}

Engine::Task<> TimeAdapter::Delay(int milliseconds, Engine::CancellationToken ct) {
    return Wait(ToSeconds(milliseconds), std::move(ct), true);
}

// Cancellation ends this wait early but normally, so a caller that cares must check the token
// itself.
Engine::Task<> TimeAdapter::Delay(TimeSpan time, Engine::CancellationToken ct) {
    return Wait(ToSeconds(time), std::move(ct), false);
}

Engine::Task<> TimeAdapter::Yield() {
    co_await Engine::EndOfFrame();
}

Engine::Task<> TimeAdapter::Wait(float seconds, Engine::CancellationToken ct, bool throwWhenCanceled) {
    // The token is copied, not moved, because it is read again after the wait; the lambda's
    // reference stays valid since the coroutine keeps this local while suspended.
    const WaitForTaskSeconds wait(world().clock, seconds, ct);
    co_await Engine::WaitUntil([&wait] { return !wait.KeepWaiting(); });
    if (throwWhenCanceled && ct.IsCancellationRequested()) {
        throw Engine::OperationCanceledException(ct);
    }
}

}  // namespace Zundrel::Utils
