#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"

namespace Zundrel::Engine {

// One call made after a delay of scaled game time, unless it is cancelled or scheduled again first.
// Destroying it cancels the call, so a component that holds one as a member is never called once gone.
// A copy (a component instantiated from a template) starts with nothing scheduled.
class DelayedCall {
public:
    DelayedCall() = default;
    DelayedCall(const DelayedCall&) {}
    DelayedCall& operator=(const DelayedCall&) {
        Cancel();
        return *this;
    }
    ~DelayedCall() { Cancel(); }

    // Replaces the pending call, if any. Needs a current task scheduler.
    void Schedule(Seconds delay, std::function<void()> call);
    void Cancel();
    bool Pending() const { return pending_; }

private:
    static Task<> Run(Seconds delay, CancellationToken token, DelayedCall* self);

    CancellationTokenSource source_;
    std::function<void()> call_;
    bool pending_ = false;
};

}  // namespace Zundrel::Engine
