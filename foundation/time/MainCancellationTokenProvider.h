#pragma once

#include <optional>

#include "foundation/interface/ICancellationTokenProvider.h"

namespace Zundrel::Utils {

// The app-wide token: replaced by a fresh one on the first request after a cancellation.
class MainCancellationTokenProvider final : public ICancellationTokenProvider {
public:
    void CancelToken() override;
    Engine::CancellationToken GetToken() override;

private:
    std::optional<Engine::CancellationTokenSource> cts_;  // none until the first request
    Engine::CancellationToken ct_;                        // the token of cts_
};

}  // namespace Zundrel::Utils
