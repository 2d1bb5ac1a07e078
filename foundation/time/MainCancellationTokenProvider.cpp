/*
 * Hands out one shared token until it is cancelled, then makes a new source on the next request.
 */
#include "foundation/time/MainCancellationTokenProvider.h"

namespace Zundrel::Utils {

// Does nothing before the first GetToken or when already cancelled.
void MainCancellationTokenProvider::CancelToken() {
    if (cts_.has_value() && !ct_.IsCancellationRequested()) {
        cts_->Cancel();
    }
}

Engine::CancellationToken MainCancellationTokenProvider::GetToken() {
    if (!cts_.has_value() || ct_.IsCancellationRequested() || cts_->IsCancellationRequested()) {
        cts_.emplace();
        ct_ = cts_->Token();
    }
    return ct_;
}

}  // namespace Zundrel::Utils
