#include "engine/async/TaskState.h"

#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskScheduler.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

void ResumeTarget::Abandon() const noexcept {
    if (task_ != nullptr) {
        task_->Abandon();
    }
}

std::coroutine_handle<> ResumeTarget::TransferTarget() const noexcept {
    if (!handle_) {
        return std::noop_coroutine();
    }
    if (OwnerGone()) {
        task_->Abandon();
        return std::noop_coroutine();
    }
    return handle_;
}

namespace Detail {

std::string DescribeException(const std::exception_ptr& error) {
    if (!error) {
        return "no exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

TaskStatus ClassifyFailure(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

void LogFurtherFault(const std::exception_ptr& error) {
    Log::Error("WhenAll: a further task failed: " + DescribeException(error));
}

void LogRefusedCompletion(const char* what) {
    Log::Warning(std::string("TaskCompletionSource: ") + what);
}

void TaskStateBase::AddOwner(CancellationToken lifetime) {
    if (!lifetime.CanBeCanceled() || lifetime == owner_) {
        return;
    }
    if (!owner_.CanBeCanceled()) {
        owner_ = std::move(lifetime);
        return;
    }
    owner_ = CancellationTokenSource::CreateLinkedTokenSource(owner_, lifetime).Token();
}

bool TaskStateBase::TryComplete(TaskStatus status, std::exception_ptr error) {
    if (IsCompleted()) {
        return false;
    }
    exception_ = std::move(error);
    status_ = status;
    ResumeContinuations();
    return true;
}

bool TaskStateBase::TryCancelBroken() {
    if (IsCompleted()) {
        return false;
    }
    exception_ = std::make_exception_ptr(OperationCanceledException());
    status_ = TaskStatus::Canceled;
    TaskScheduler* scheduler = TaskScheduler::Current();
    if (scheduler == nullptr) {
        ResumeContinuations();
        return true;
    }
    ContinuationNode* node = std::exchange(head_, nullptr);
    tail_ = nullptr;
    for (; node != nullptr; node = node->next) {
        scheduler->Post(node->target);
    }
    return true;
}

void TaskStateBase::SetFault(std::exception_ptr error) noexcept {
    status_ = ClassifyFailure(error);
    exception_ = std::move(error);
}

std::coroutine_handle<> TaskStateBase::FinishCoroutine() noexcept {
    std::coroutine_handle<> next = std::noop_coroutine();
    if (head_ != nullptr && head_ == tail_) {
        const ResumeTarget target = head_->target;
        head_ = tail_ = nullptr;
        // The coroutine's own reference keeps this frame alive if the awaiter is abandoned here.
        next = target.TransferTarget();
    } else {
        ResumeContinuations();
    }
    // May free the frame; nothing of it is touched after this.
    Release();
    return next;
}

void TaskStateBase::Abandon() noexcept {
    if (IsCompleted()) {
        return;
    }
    exception_ = std::make_exception_ptr(OperationCanceledException(owner_));
    status_ = TaskStatus::Canceled;
    ResumeContinuations();
    // The coroutine's own reference: the body never runs again, the frame goes with its last handle.
    Release();
}

void TaskStateBase::ResumeContinuations() noexcept {
    // An awaiter may drop the last handle to this task while the list is still being walked.
    AddRef();
    ContinuationNode* node = std::exchange(head_, nullptr);
    tail_ = nullptr;
    // A completed task takes no new awaiters. A node goes with its coroutine, so read on first.
    while (node != nullptr) {
        ContinuationNode* const next = node->next;
        const ResumeTarget target = node->target;
        target.Resume();
        node = next;
    }
    Release();
}

void TaskStateBase::DestroyUnreferenced() noexcept {
    if (status_ == TaskStatus::Faulted && !observed_) {
        try {
            Log::Error("Unhandled exception in a task nobody awaited: " + DescribeException(exception_));
        } catch (...) {
        }
    }
    DestroyStorage();
}

}  // namespace Detail

}  // namespace Zundrel::Engine
