#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/async/CancellationToken.h"

namespace Zundrel::Engine {

enum class TaskStatus : uint8_t { Running, RanToCompletion, Faulted, Canceled };

namespace Detail {
class TaskStateBase;
}

// A suspended coroutine waiting for something. Everything that resumes a task coroutine (the
// scheduler, a finishing task, a completion source, another module's awaitable) goes through
// Resume, which refuses to run the body of a coroutine whose owner is gone.
class ResumeTarget {
public:
    ResumeTarget() = default;

    template <typename Promise>
    static ResumeTarget Of(std::coroutine_handle<Promise> handle) noexcept {
        if constexpr (std::is_base_of_v<Detail::TaskStateBase, Promise>) {
            return ResumeTarget(handle, &handle.promise());
        } else {
            return ResumeTarget(handle, nullptr);
        }
    }

    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }
    // True when the coroutine belongs to an AsyncOwner that was destroyed (its lifetime cancelled).
    inline bool OwnerGone() const noexcept;
    // Resumes the coroutine; when its owner is gone, ends its task as cancelled instead.
    inline void Resume() const noexcept;
    // The owner's lifetime state (null without an owner); it stays put while the coroutine is suspended,
    // so a scheduler can keep it beside the target and check it without going through the task.
    inline const Detail::CancellationState* OwnerState() const noexcept;
    // For a scheduler that has just seen the owner alive.
    void ResumeOwnerAlive() const { handle_.resume(); }
    // Resume, given OwnerState() read while the coroutine was suspended.
    void Resume(const Detail::CancellationState* owner) const noexcept {
        if (owner != nullptr && owner->IsCanceled()) {
            Abandon();
            return;
        }
        handle_.resume();
    }
    // Ends the coroutine's task as cancelled without resuming the body (scheduler shutdown).
    void Abandon() const noexcept;
    // What a finishing coroutine transfers to: the handle, or a no-op after abandoning it.
    std::coroutine_handle<> TransferTarget() const noexcept;

private:
    ResumeTarget(std::coroutine_handle<> handle, Detail::TaskStateBase* task) noexcept
        : handle_(handle), task_(task) {}

    std::coroutine_handle<> handle_;
    Detail::TaskStateBase* task_ = nullptr;  // the coroutine's own task; null for foreign coroutines
};

// One coroutine waiting for a task; it lives in that coroutine's awaiter, so any number of awaiters
// costs no allocation.
struct ContinuationNode {
    ResumeTarget target;
    ContinuationNode* next = nullptr;
};

namespace Detail {

// Status, error and waiting coroutines of one task, shared by its Task handles. A coroutine task keeps
// one reference for itself while it runs, so dropping every handle never stops it.
class TaskStateBase {
public:
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    void AddRef() noexcept { ++refs_; }
    void Release() noexcept {
        if (--refs_ == 0) {
            DestroyUnreferenced();
        }
    }
    bool IsUniquelyHeld() const noexcept { return refs_ == 1; }

    TaskStatus Status() const noexcept { return status_; }
    bool IsCompleted() const noexcept { return status_ != TaskStatus::Running; }
    // Reading the error counts as handling it: a fault nobody read is logged when the task goes.
    const std::exception_ptr& Exception() noexcept {
        observed_ = true;
        return exception_;
    }
    void RethrowIfFailed() {
        observed_ = true;
        if (exception_) {
            std::rethrow_exception(exception_);
        }
    }

    // The node must stay put until it is resumed (it does: it sits in a suspended frame).
    void AddContinuation(ContinuationNode& node) noexcept {
        node.next = nullptr;
        if (tail_ == nullptr) {
            head_ = &node;
        } else {
            tail_->next = &node;
        }
        tail_ = &node;
    }

    // The owner's lifetime token; None for coroutines without an owner.
    void SetOwner(CancellationToken lifetime) noexcept { owner_ = std::move(lifetime); }
    // Adds a second lifetime: the task then stops when either ends.
    void AddOwner(CancellationToken lifetime);
    bool OwnerGone() const noexcept { return owner_.IsCancellationRequested(); }
    const CancellationState* OwnerState() const noexcept { return owner_.State(); }

    // Completes a task that is not a coroutine; false (and no effect) when it already completed.
    bool TryComplete(TaskStatus status, std::exception_ptr error);
    // Cancels a task whose completion source is gone; its awaiters resume at the next frame check
    // (at once when no scheduler is current), never inside the destructor that dropped the source.
    bool TryCancelBroken();

    // Called by the promise.
    void SetRanToCompletion() noexcept { status_ = TaskStatus::RanToCompletion; }
    void SetFault(std::exception_ptr error) noexcept;
    std::coroutine_handle<> FinishCoroutine() noexcept;
    // The owner is gone: ends the task as cancelled, wakes its awaiters, lets the frame go.
    void Abandon() noexcept;

protected:
    TaskStateBase() = default;
    virtual ~TaskStateBase() = default;
    // Frees the coroutine frame, or the completion-source state.
    virtual void DestroyStorage() noexcept = 0;

private:
    void ResumeContinuations() noexcept;
    void DestroyUnreferenced() noexcept;

    CancellationToken owner_;
    std::exception_ptr exception_;
    ContinuationNode* head_ = nullptr;  // awaiters in the order they began to wait
    ContinuationNode* tail_ = nullptr;
    uint32_t refs_ = 1;
    TaskStatus status_ = TaskStatus::Running;
    bool observed_ = false;
};

// Canceled for an OperationCanceledException, Faulted for anything else.
TaskStatus ClassifyFailure(const std::exception_ptr& error) noexcept;

// "what()" of the exception, or a stand-in for exceptions not derived from std::exception.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace Detail

bool ResumeTarget::OwnerGone() const noexcept {
    return task_ != nullptr && task_->OwnerGone();
}

const Detail::CancellationState* ResumeTarget::OwnerState() const noexcept {
    return task_ != nullptr ? task_->OwnerState() : nullptr;
}

void ResumeTarget::Resume() const noexcept {
    if (OwnerGone()) {
        task_->Abandon();
        return;
    }
    handle_.resume();
}

namespace Detail {

template <typename T>
class TaskState : public TaskStateBase {
public:
    static_assert(!std::is_reference_v<T>, "Task<T&> is not supported; return a pointer");
    std::optional<T> result;
};

template <>
class TaskState<void> : public TaskStateBase {};

}  // namespace Detail

}  // namespace Zundrel::Engine
