#pragma once

#include "engine/async/CancellationToken.h"

namespace Zundrel::Engine {

// Base of everything whose member coroutines must never resume into a destroyed object (every
// component). A Task coroutine that is a member of an AsyncOwner learns its owner and keeps a copy
// of this token: once the lifetime is cancelled, the task ends as cancelled at its next resume and
// its body never runs again. The derived class calls CancelLifetime when it is destroyed, before its
// own members go; the destructor here cancels too, as a safety net.
class AsyncOwner {
public:
    // Cancelled when the owner is destroyed; pass it (or a token linked to it) to work that must stop.
    const CancellationToken& LifetimeToken() const noexcept { return token_; }

protected:
    AsyncOwner();
    // A copy (a template instantiated into a new object) gets a lifetime of its own.
    AsyncOwner(const AsyncOwner& other);
    AsyncOwner& operator=(const AsyncOwner& other);
    ~AsyncOwner();

    // Cancels the lifetime token; idempotent.
    void CancelLifetime();

private:
    CancellationTokenSource lifetime_;
    CancellationToken token_;  // kept so LifetimeToken can hand out a reference
};

}  // namespace Zundrel::Engine
