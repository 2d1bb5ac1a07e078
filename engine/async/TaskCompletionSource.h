#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/async/FramePool.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"

namespace Zundrel::Engine {

namespace Detail {

template <typename T>
class CompletionState final : public TaskState<T> {
public:
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FramePool::Free(block, size); }

    uint32_t sources = 1;  // completion-source handles; when none is left the task can never complete

private:
    void DestroyStorage() noexcept override { delete this; }
};

void LogRefusedCompletion(const char* what);

template <typename T>
class CompletionSourceBase {
public:
    CompletionSourceBase() : state_(new CompletionState<T>()) {}
    CompletionSourceBase(const CompletionSourceBase& other) noexcept : state_(other.state_) {
        state_->AddRef();
        ++state_->sources;
    }
    CompletionSourceBase& operator=(const CompletionSourceBase& other) noexcept {
        CompletionSourceBase copy(other);
        std::swap(state_, copy.state_);
        return *this;
    }
    ~CompletionSourceBase() {
        if (--state_->sources == 0) {
            state_->TryCancelBroken();
        }
        state_->Release();
    }

    // The task this source completes; every call returns a handle to the same task.
    Task<T> GetTask() const noexcept { return Task<T>(state_); }
    bool IsCompleted() const noexcept { return state_->IsCompleted(); }

    // Each Try form completes the task and resumes its awaiters at once, here; false (and no effect)
    // when the task already completed. The Set forms do the same and log a warning when refused.
    bool TrySetException(std::exception_ptr error) {
        if (!error) {
            error = std::make_exception_ptr(std::invalid_argument("TrySetException without an exception"));
        }
        const TaskStatus status = ClassifyFailure(error);
        return state_->TryComplete(status, std::move(error));
    }
    bool TrySetCanceled(CancellationToken token = {}) {
        return state_->TryComplete(TaskStatus::Canceled,
                                   std::make_exception_ptr(OperationCanceledException(std::move(token))));
    }
    bool SetException(std::exception_ptr error) { return Refused(TrySetException(std::move(error))); }
    bool SetCanceled(CancellationToken token = {}) { return Refused(TrySetCanceled(std::move(token))); }

protected:
    bool Refused(bool done) {
        if (!done) {
            LogRefusedCompletion(
                "the task of this completion source already completed; the new outcome is ignored");
        }
        return done;
    }

    CompletionState<T>* state_;
};

}  // namespace Detail

// The producer side of a task: whoever holds it decides when and how the task ends. Copies refer to
// the same source. When the last copy goes before the task completed, nobody can complete it any
// more: the task ends as cancelled and its awaiters resume at the next frame check.
template <typename T = void>
class TaskCompletionSource : public Detail::CompletionSourceBase<T> {
public:
    bool TrySetResult(T value) {
        if (this->state_->IsCompleted()) {
            return false;
        }
        this->state_->result.emplace(std::move(value));
        return this->state_->TryComplete(TaskStatus::RanToCompletion, nullptr);
    }
    bool SetResult(T value) { return this->Refused(TrySetResult(std::move(value))); }
};

template <>
class TaskCompletionSource<void> : public Detail::CompletionSourceBase<void> {
public:
    bool TrySetResult() { return state_->TryComplete(TaskStatus::RanToCompletion, nullptr); }
    bool SetResult() { return Refused(TrySetResult()); }
};

// Tasks that are already complete, for fakes and fast paths.
template <typename T>
Task<std::decay_t<T>> FromResult(T&& value) {
    TaskCompletionSource<std::decay_t<T>> source;
    source.TrySetResult(std::forward<T>(value));
    return source.GetTask();
}

inline Task<void> CompletedTask() {
    TaskCompletionSource<void> source;
    source.TrySetResult();
    return source.GetTask();
}

template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.TrySetException(std::move(error));
    return source.GetTask();
}

template <typename T = void>
Task<T> FromCanceled(CancellationToken token = {}) {
    TaskCompletionSource<T> source;
    source.TrySetCanceled(std::move(token));
    return source.GetTask();
}

}  // namespace Zundrel::Engine
