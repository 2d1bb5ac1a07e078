#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/AsyncOwner.h"
#include "engine/async/FramePool.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskState.h"

namespace Zundrel::Engine {

template <typename T = void>
class Task;

namespace Detail {

class AnyTask;
template <typename T>
class CompletionSourceBase;

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        return handle.promise().FinishCoroutine();
    }
    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseBase : public TaskState<T> {
public:
    TaskPromiseBase() = default;
    // Sees the coroutine's parameters; for a member coroutine the first is the object itself, and an
    // AsyncOwner object becomes the task's owner.
    template <typename Self, typename... Rest>
    explicit TaskPromiseBase(Self& self, Rest&... /*rest*/) noexcept {
        if constexpr (std::is_base_of_v<AsyncOwner, std::remove_cvref_t<Self>>) {
            this->SetOwner(self.LifetimeToken());
        }
    }

    // Eager: the body runs at once, up to its first wait.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { this->SetFault(std::current_exception()); }

    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FramePool::Free(block, size); }
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    using TaskPromiseBase<T>::TaskPromiseBase;

    Task<T> get_return_object() noexcept;
    void return_value(T value) {
        this->result.emplace(std::move(value));
        this->SetRanToCompletion();
    }

private:
    void DestroyStorage() noexcept override {
        std::coroutine_handle<TaskPromise>::from_promise(*this).destroy();
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    using TaskPromiseBase<void>::TaskPromiseBase;

    Task<void> get_return_object() noexcept;
    void return_void() noexcept { this->SetRanToCompletion(); }

private:
    void DestroyStorage() noexcept override {
        std::coroutine_handle<TaskPromise>::from_promise(*this).destroy();
    }
};

// Waits for a task of any result type; rethrows its failure only when asked to.
struct StateAwaiter {
    TaskStateBase* state;
    bool rethrow;
    ContinuationNode node{};

    bool await_ready() const noexcept { return state == nullptr || state->IsCompleted(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        node.target = ResumeTarget::Of(handle);
        state->AddContinuation(node);
    }
    void await_resume() const {
        if (state == nullptr) {
            throw std::logic_error("awaited an empty Task");
        }
        if (rethrow) {
            state->RethrowIfFailed();
        }
    }
};

}  // namespace Detail

// An eager coroutine task on the main thread. Handles are cheap copies of one shared task; a task
// keeps running when every handle is gone (that is what Forget does), and a failure nobody read
// (by awaiting, Result or Exception) is logged when the task goes. Awaiting a task that failed
// rethrows its exception; a cancelled task throws OperationCanceledException.
// A default-constructed (or moved-from) Task is empty: it reports Running, awaiting it throws.
// Owners: a member coroutine of an AsyncOwner (or one whose first parameter is an AsyncOwner) is
// never resumed once that owner's lifetime is cancelled; its task ends as cancelled at what would
// have been the resume, no catch block runs, and the frame (locals' destructors included) goes with
// the last handle. Lambdas and other free coroutines have no owner unless they BindToLifetime.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() noexcept = default;
    Task(const Task& other) noexcept : state_(other.state_) {
        if (state_ != nullptr) {
            state_->AddRef();
        }
    }
    Task(Task&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Task() {
        if (state_ != nullptr) {
            state_->Release();
        }
    }

    bool IsValid() const noexcept { return state_ != nullptr; }
    TaskStatus Status() const noexcept { return state_ != nullptr ? state_->Status() : TaskStatus::Running; }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }

    // The failure (or cancellation) of a completed task, null otherwise; reading it handles it.
    std::exception_ptr Exception() const noexcept {
        return state_ != nullptr ? state_->Exception() : nullptr;
    }

    // For code that is not a coroutine: the result of a task that completed successfully. Rethrows the
    // failure of a faulted or cancelled task; std::logic_error when the task has not completed.
    std::add_lvalue_reference_t<const T> Result() const {
        if (state_ == nullptr) {
            throw std::logic_error("Result of an empty Task");
        }
        if (!state_->IsCompleted()) {
            throw std::logic_error("Result of a Task that has not completed");
        }
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return *state_->result;
        }
    }

    // Fire and forget: drops this handle; the task runs on and a failure other than cancellation is
    // logged (Log::Error with its message) unless another handle reads it.
    void Forget() noexcept { Task dropped = std::move(*this); }

    // Awaitable that waits for the task to end, whatever the outcome, without throwing or reading it.
    Detail::StateAwaiter Completion() const noexcept { return {state_, false, {}}; }

    template <bool Consume>
    class Awaiter {
    public:
        explicit Awaiter(Task task) noexcept : task_(std::move(task)) {}
        bool await_ready() const noexcept { return task_.state_ == nullptr || task_.state_->IsCompleted(); }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            node_.target = ResumeTarget::Of(handle);
            task_.state_->AddContinuation(node_);
        }
        // A result that cannot be copied goes to the first reader; an awaited temporary gives up its
        // result when nobody else holds the task.
        T await_resume() {
            if (task_.state_ == nullptr) {
                throw std::logic_error("awaited an empty Task");
            }
            task_.state_->RethrowIfFailed();
            if constexpr (!std::is_void_v<T>) {
                if constexpr (!std::is_copy_constructible_v<T>) {
                    return std::move(*task_.state_->result);
                } else if constexpr (Consume) {
                    if (task_.state_->IsUniquelyHeld()) {
                        return std::move(*task_.state_->result);
                    }
                    return *task_.state_->result;
                } else {
                    return *task_.state_->result;
                }
            }
        }

    private:
        Task task_;
        ContinuationNode node_;
    };

    Awaiter<false> operator co_await() const& noexcept { return Awaiter<false>(*this); }
    Awaiter<true> operator co_await() && noexcept { return Awaiter<true>(std::move(*this)); }

    bool operator==(const Task& other) const noexcept { return state_ == other.state_; }

private:
    friend class Detail::TaskPromise<T>;
    friend class Detail::AnyTask;
    template <typename>
    friend class Detail::CompletionSourceBase;

    // Takes a new reference to the state.
    explicit Task(Detail::TaskState<T>* state) noexcept : state_(state) { state_->AddRef(); }

    Detail::TaskState<T>* state_ = nullptr;
};

namespace Detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(this);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(this);
}

// A counted handle to a task of any result type, for the combinators.
class AnyTask {
public:
    AnyTask() = default;
    template <typename T>
    explicit AnyTask(const Task<T>& task) noexcept : state_(task.state_) {
        if (state_ != nullptr) {
            state_->AddRef();
        }
    }
    AnyTask(const AnyTask& other) noexcept : state_(other.state_) {
        if (state_ != nullptr) {
            state_->AddRef();
        }
    }
    AnyTask(AnyTask&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    AnyTask& operator=(AnyTask other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~AnyTask() {
        if (state_ != nullptr) {
            state_->Release();
        }
    }

    TaskStateBase* Get() const noexcept { return state_; }
    bool IsCompleted() const noexcept { return state_ != nullptr && state_->IsCompleted(); }

private:
    TaskStateBase* state_ = nullptr;
};

}  // namespace Detail

// Binds the running task coroutine to an owner's lifetime as a member coroutine is bound: for a
// lambda or free coroutine that uses the owner, `co_await BindToLifetime(*this);` before its first
// wait. Binding a coroutine that already has an owner makes it stop when either goes.
class BindToLifetime {
public:
    explicit BindToLifetime(const AsyncOwner& owner) : lifetime_(owner.LifetimeToken()) {}
    explicit BindToLifetime(CancellationToken lifetime) : lifetime_(std::move(lifetime)) {}

    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        static_assert(std::is_base_of_v<Detail::TaskStateBase, Promise>,
                      "BindToLifetime works inside Task coroutines only");
        handle.promise().AddOwner(std::move(lifetime_));
        return false;
    }
    void await_resume() const noexcept {}

private:
    CancellationToken lifetime_;
};

}  // namespace Zundrel::Engine
