#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskScheduler.h"

namespace Zundrel::Engine {

// Durations are chrono values, so Delay(500ms) and Delay(0.5s) both read as what they are.
using Seconds = std::chrono::duration<double>;

namespace Detail {

// Out of line, so the rare throws keep no registers busy in every coroutine that waits.
[[noreturn]] void ThrowNoCurrentScheduler();
[[noreturn]] void ThrowWaitCanceled(const CancellationToken& token);

// The node shared by every wait awaitable.
class WaitBase {
protected:
    WaitBase(WaitNode::Kind kind, double seconds) noexcept {
        node_.kind = kind;
        if (WaitNode::IsTimed(kind)) {
            node_.timed.seconds = seconds;
        }
    }
    WaitBase(WaitNode::Kind kind, double seconds, CancellationToken token) noexcept
        : WaitBase(kind, seconds) {
        node_.token = std::move(token);
    }

    double Duration() const noexcept { return WaitNode::IsTimed(node_.kind) ? node_.timed.seconds : 0.0; }

    // Never ready: every wait ends at a frame check.
    static bool Ready() {
        if (TaskScheduler::Current() == nullptr) {
            ThrowNoCurrentScheduler();
        }
        return false;
    }
    template <typename Promise>
    void Suspend(std::coroutine_handle<Promise> handle) {
        node_.target = ResumeTarget::Of(handle);
        TaskScheduler::Current()->Add(node_);
    }
    // True when the wait ended by cancellation.
    bool Finish() const noexcept { return node_.canceled; }
    void FinishOrThrow() const {
        if (node_.canceled) {
            ThrowWaitCanceled(node_.token);
        }
    }

    WaitNode node_;
};

}  // namespace Detail

// A wait for frames or time. Every wait suspends until a frame check (never ends inside the co_await
// that began it), so a loop over waits cannot spin. A wait whose token is cancelled (before or during
// it) ends at the next check with OperationCanceledException; SuppressCancellationThrow turns that
// into a result, for callers whose cancelled wait must end normally:
// `bool canceled = co_await Delay(0.5s, token).SuppressCancellationThrow();`.
template <bool ThrowOnCancel = true>
class [[nodiscard]] WaitAwaitable : public Detail::WaitBase {
public:
    WaitAwaitable(WaitNode::Kind kind, double seconds) noexcept : WaitBase(kind, seconds) {}
    WaitAwaitable(WaitNode::Kind kind, double seconds, CancellationToken token) noexcept
        : WaitBase(kind, seconds, std::move(token)) {}

    bool await_ready() const { return Ready(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Suspend(handle);
    }
    std::conditional_t<ThrowOnCancel, void, bool> await_resume() {
        if constexpr (ThrowOnCancel) {
            FinishOrThrow();
        } else {
            return Finish();
        }
    }

    // The same wait; co_await yields true when it was cancelled instead of throwing.
    WaitAwaitable<false> SuppressCancellationThrow() && requires(ThrowOnCancel) {
        return WaitAwaitable<false>(node_.kind, Duration(), std::move(node_.token));
    }
};

// A wait for the next frame's check. The scheduler keeps only the coroutine; the token is read here when
// the wait ends, so one cancelled before or during the frame ends it as cancelled, as for any wait.
template <bool ThrowOnCancel = true>
class [[nodiscard]] NextFrameAwaitable {
public:
    NextFrameAwaitable() noexcept = default;
    explicit NextFrameAwaitable(CancellationToken token) noexcept : token_(std::move(token)) {}

    bool await_ready() const {
        if (TaskScheduler::Current() == nullptr) {
            Detail::ThrowNoCurrentScheduler();
        }
        return false;
    }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        TaskScheduler::Current()->AddNextFrame(ResumeTarget::Of(handle));
    }
    std::conditional_t<ThrowOnCancel, void, bool> await_resume() const {
        if constexpr (ThrowOnCancel) {
            if (token_.IsCancellationRequested()) [[unlikely]] {
                Detail::ThrowWaitCanceled(token_);
            }
        } else {
            return token_.IsCancellationRequested();
        }
    }

    NextFrameAwaitable<false> SuppressCancellationThrow() && requires(ThrowOnCancel) {
        return NextFrameAwaitable<false>(std::move(token_));
    }

private:
    CancellationToken token_;
};

// A wait until a predicate holds, asked once per frame (after Update) from the next frame on.
// A throwing predicate ends the wait with its exception.
template <typename Predicate, bool ThrowOnCancel = true>
class [[nodiscard]] WaitUntilAwaitable : public Detail::WaitBase {
public:
    WaitUntilAwaitable(Predicate predicate, CancellationToken token)
        : WaitBase(WaitNode::Kind::Condition, 0.0, std::move(token)), predicate_(std::move(predicate)) {}

    bool await_ready() const { return Ready(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        // The awaitable no longer moves once suspended, so the scheduler can point into it.
        node_.condition = {&Check, this};
        Suspend(handle);
    }
    std::conditional_t<ThrowOnCancel, void, bool> await_resume() {
        if (error_) {
            std::rethrow_exception(error_);
        }
        if constexpr (ThrowOnCancel) {
            FinishOrThrow();
        } else {
            return Finish();
        }
    }

    WaitUntilAwaitable<Predicate, false> SuppressCancellationThrow() && requires(ThrowOnCancel) {
        return WaitUntilAwaitable<Predicate, false>(std::move(predicate_), std::move(node_.token));
    }

private:
    static bool Check(void* self) noexcept {
        auto* wait = static_cast<WaitUntilAwaitable*>(self);
        try {
            return static_cast<bool>(wait->predicate_());
        } catch (...) {
            wait->error_ = std::current_exception();
            return true;
        }
    }

    Predicate predicate_;
    std::exception_ptr error_;
};

// Resumes at the next frame's RunFrameWaits.
inline NextFrameAwaitable<> NextFrame() noexcept {
    return {};
}
inline NextFrameAwaitable<> NextFrame(CancellationToken token) noexcept {
    return NextFrameAwaitable<>(std::move(token));
}

// Resumes at this frame's RunEndOfFrame (the next frame's when awaited during or after it).
inline WaitAwaitable<> EndOfFrame() noexcept {
    return {WaitNode::Kind::EndOfFrame, 0.0};
}
inline WaitAwaitable<> EndOfFrame(CancellationToken token) noexcept {
    return {WaitNode::Kind::EndOfFrame, 0.0, std::move(token)};
}

// Waits in scaled game time, which stands still at timeScale 0. Zero or less ends at the first check.
inline WaitAwaitable<> Delay(Seconds duration) noexcept {
    return {WaitNode::Kind::ScaledTime, duration.count()};
}
inline WaitAwaitable<> Delay(Seconds duration, CancellationToken token) noexcept {
    return {WaitNode::Kind::ScaledTime, duration.count(), std::move(token)};
}

// Waits in unscaled time: runs on during a pause.
inline WaitAwaitable<> DelayUnscaled(Seconds duration) noexcept {
    return {WaitNode::Kind::UnscaledTime, duration.count()};
}
inline WaitAwaitable<> DelayUnscaled(Seconds duration, CancellationToken token) noexcept {
    return {WaitNode::Kind::UnscaledTime, duration.count(), std::move(token)};
}

// Waits in real time (the clock's realtimeSinceStartup): runs on during a pause.
inline WaitAwaitable<> DelayRealtime(Seconds duration) noexcept {
    return {WaitNode::Kind::RealTime, duration.count()};
}
inline WaitAwaitable<> DelayRealtime(Seconds duration, CancellationToken token) noexcept {
    return {WaitNode::Kind::RealTime, duration.count(), std::move(token)};
}

template <typename Predicate>
requires std::is_invocable_r_v<bool, Predicate&> WaitUntilAwaitable<std::decay_t<Predicate>> WaitUntil(
    Predicate&& predicate, CancellationToken token = {}) {
    return {std::forward<Predicate>(predicate), std::move(token)};
}

}  // namespace Zundrel::Engine
