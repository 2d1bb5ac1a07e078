#pragma once

#include "engine/async/CancellationToken.h"
#include "foundation/interface/ICancellationTokenProvider.h"

namespace Zundrel::Utils::Testing {

// Hands out the token of its public source. A test cancels through CancelToken or the source itself;
// with renewWhenCancelled, GetToken after a cancel starts a fresh source as the real provider does.
class FakeCancellationTokenProvider : public ICancellationTokenProvider {
public:
    Engine::CancellationTokenSource source;
    bool renewWhenCancelled = false;
    int cancels = 0;

    void CancelToken() override {
        ++cancels;
        source.Cancel();
    }
    Engine::CancellationToken GetToken() override {
        if (renewWhenCancelled && source.IsCancellationRequested()) {
            source = Engine::CancellationTokenSource();
        }
        return source.Token();
    }
};

}  // namespace Zundrel::Utils::Testing
