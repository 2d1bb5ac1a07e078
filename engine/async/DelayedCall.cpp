#include "engine/async/DelayedCall.h"

#include <utility>

namespace Zundrel::Engine {

void DelayedCall::Schedule(Seconds delay, std::function<void()> call) {
    Cancel();
    source_ = CancellationTokenSource();
    call_ = std::move(call);
    pending_ = true;
    Run(delay, source_.Token(), this).Forget();
}

void DelayedCall::Cancel() {
    if (pending_) {
        pending_ = false;
        source_.Cancel();
    }
}

Task<> DelayedCall::Run(Seconds delay, CancellationToken token, DelayedCall* self) {
    const bool canceled = co_await Delay(delay, token).SuppressCancellationThrow();
    // A cancelled call may belong to an object that is gone: `self` is touched only when it is still on.
    if (canceled || token.IsCancellationRequested()) {
        co_return;
    }
    self->pending_ = false;
    // Moved out first: the call may schedule the next one.
    std::function<void()> call = std::move(self->call_);
    call();
}

}  // namespace Zundrel::Engine
