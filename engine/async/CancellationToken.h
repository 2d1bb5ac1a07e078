#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zundrel::Engine {

namespace Detail {

class CancellationState;

// A counted pointer to a CancellationState.
class CancellationStateRef {
public:
    CancellationStateRef() = default;
    explicit CancellationStateRef(CancellationState* state) noexcept;
    CancellationStateRef(const CancellationStateRef& other) noexcept : CancellationStateRef(other.state_) {}
    CancellationStateRef(CancellationStateRef&& other) noexcept
        : state_(std::exchange(other.state_, nullptr)) {}
    CancellationStateRef& operator=(CancellationStateRef other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~CancellationStateRef();

    CancellationState* Get() const noexcept { return state_; }
    CancellationState* operator->() const noexcept { return state_; }
    explicit operator bool() const noexcept { return state_ != nullptr; }
    bool operator==(const CancellationStateRef& other) const noexcept { return state_ == other.state_; }

private:
    CancellationState* state_ = nullptr;
};

}  // namespace Detail

// A callback registered on a token. Dropping the handle leaves the callback registered; Dispose
// removes it if it has not run yet. Disposing twice, or after the callback ran, does nothing.
class CancellationRegistration {
public:
    CancellationRegistration() = default;

    void Dispose() noexcept;
    // True while the callback is registered and has not run.
    bool IsRegistered() const noexcept;

private:
    friend class CancellationToken;
    CancellationRegistration(Detail::CancellationStateRef state, uint64_t id)
        : state_(std::move(state)), id_(id) {}

    Detail::CancellationStateRef state_;
    uint64_t id_ = 0;
};

namespace Detail {

// The shared state behind a source and its tokens; counted so that no token ever dangles.
class CancellationState {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    void AddRef() noexcept { ++refs_; }
    void Release() noexcept {
        if (--refs_ == 0) {
            delete this;
        }
    }

    bool IsCanceled() const noexcept { return canceled_; }
    bool IsDisposed() const noexcept { return disposed_; }

    // Runs every registered callback once, in registration order; a throwing callback is logged.
    void Cancel();
    // Unlinks from parent tokens and drops the callbacks; the state can no longer be cancelled.
    void Dispose();
    // Returns 0 when the callback ran at once (already cancelled) or can never run (disposed).
    uint64_t Register(std::function<void()> callback);
    void Unregister(uint64_t id) noexcept;
    bool IsRegistered(uint64_t id) const noexcept;
    // Keeps a registration on a parent token, for linked sources.
    void AddLink(CancellationRegistration link) { links_.push_back(std::move(link)); }

private:
    struct Callback {
        uint64_t id;
        std::function<void()> run;  // empty once it ran or was disposed during a cancel
    };

    void DropLinks() noexcept;

    std::vector<Callback> callbacks_;              // in registration order (ids rise)
    std::vector<CancellationRegistration> links_;  // registrations on parents, when linked
    uint64_t nextId_ = 1;
    uint32_t refs_ = 0;
    bool canceled_ = false;
    bool disposed_ = false;
    bool notifying_ = false;  // inside Cancel: disposals blank entries instead of erasing them
};

inline CancellationStateRef::CancellationStateRef(CancellationState* state) noexcept : state_(state) {
    if (state_ != nullptr) {
        state_->AddRef();
    }
}

inline CancellationStateRef::~CancellationStateRef() {
    if (state_ != nullptr) {
        state_->Release();
    }
}

}  // namespace Detail

// A cheap copyable view of a source's cancellation. The default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept { return state_ && state_->IsCanceled(); }
    // False for None and for tokens of disposed, uncancelled sources.
    bool CanBeCanceled() const noexcept { return state_ && (state_->IsCanceled() || !state_->IsDisposed()); }
    // Throws OperationCanceledException carrying this token when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs the callback when the token is cancelled. Already cancelled: runs it at once, here.
    // A throwing callback is logged and does not stop the others.
    CancellationRegistration Register(std::function<void()> callback) const;

    // The shared state, for the scheduler's per-frame checks; null for None.
    const Detail::CancellationState* State() const noexcept { return state_.Get(); }

    // Tokens are equal when they come from the same source (all None tokens are equal).
    bool operator==(const CancellationToken& other) const noexcept { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(Detail::CancellationStateRef state) : state_(std::move(state)) {}

    Detail::CancellationStateRef state_;
};

// Owns the right to cancel. Copies refer to the same source, as references do; destroying the last
// handle does not unlink a linked source while its tokens are still held, so they still get cancelled.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const noexcept { return state_->IsCanceled(); }
    bool IsDisposed() const noexcept { return state_->IsDisposed(); }

    // Cancels once: later calls, and calls after Dispose, do nothing.
    void Cancel() { state_->Cancel(); }
    // Unlinks from parents and drops registered callbacks; tokens keep their current state.
    void Dispose() { state_->Dispose(); }

    // A source cancelled when any of the tokens is (at once when one already is), or by itself.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <typename... Tokens>
    requires(std::is_convertible_v<Tokens, CancellationToken>&&...) static CancellationTokenSource
        CreateLinkedTokenSource(const CancellationToken& first, const Tokens&... rest) {
        return CreateLinkedTokenSource({first, CancellationToken(rest)...});
    }

    bool operator==(const CancellationTokenSource& other) const noexcept { return state_ == other.state_; }

private:
    void LinkTo(const CancellationToken& parent);

    Detail::CancellationStateRef state_;
};

}  // namespace Zundrel::Engine
