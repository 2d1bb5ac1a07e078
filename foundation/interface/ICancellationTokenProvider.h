#pragma once

#include "engine/async/CancellationToken.h"

namespace Zundrel::Utils {

// The one app-wide cancellation token that long operations of the game run under.
class ICancellationTokenProvider {
public:
    virtual ~ICancellationTokenProvider() = default;

    // Cancels the current token; nothing when there is none or it is already cancelled.
    virtual void CancelToken() = 0;
    // The app-wide token; a fresh one when there was none or the last one was cancelled.
    virtual Engine::CancellationToken GetToken() = 0;
};

}  // namespace Zundrel::Utils
