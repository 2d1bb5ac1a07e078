#pragma once

#include <exception>

#include "engine/async/CancellationToken.h"

namespace Zundrel::Engine {

// Thrown into the awaiter of a cancelled task or wait, and by ThrowIfCancellationRequested.
class OperationCanceledException : public std::exception {
public:
    OperationCanceledException() = default;
    explicit OperationCanceledException(CancellationToken token) : token_(std::move(token)) {}

    const char* what() const noexcept override { return "The operation was canceled."; }
    // The token whose cancellation caused this; None when the cause was no token (an owner's end).
    const CancellationToken& Token() const noexcept { return token_; }

private:
    CancellationToken token_;
};

}  // namespace Zundrel::Engine
