#pragma once

#include <array>
#include <exception>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"

namespace Zundrel::Engine {

namespace Detail {

void LogFurtherFault(const std::exception_ptr& error);

// Awaits every task in turn, so it ends when the last one does. The first fault wins over any
// cancellation; further faults are logged rather than lost.
template <typename Range>
Task<void> WhenAllOf(Range parameter) {
    // A local, unlike a parameter, goes when the body ends, not when the last handle does.
    const Range tasks = std::move(parameter);
    std::exception_ptr fault;
    std::exception_ptr canceled;
    for (const AnyTask& task : tasks) {
        try {
            co_await StateAwaiter{task.Get(), true};
        } catch (const OperationCanceledException&) {
            if (!canceled) {
                canceled = std::current_exception();
            }
        } catch (...) {
            if (!fault) {
                fault = std::current_exception();
            } else {
                LogFurtherFault(std::current_exception());
            }
        }
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
    if (canceled) {
        std::rethrow_exception(canceled);
    }
}

template <typename T>
std::vector<AnyTask> ToAnyTasks(const std::vector<Task<T>>& tasks) {
    std::vector<AnyTask> any;
    any.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        any.emplace_back(task);
    }
    return any;
}

template <typename T>
Task<std::vector<T>> WhenAllResults(std::vector<Task<T>> parameter) {
    const std::vector<Task<T>> tasks = std::move(parameter);
    co_await WhenAllOf(ToAnyTasks(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

}  // namespace Detail

// Ends when every task has ended: faulted when any faulted (with the first fault in list order),
// else cancelled when any was cancelled, else successfully. An empty list ends at once.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    return Detail::WhenAllOf(Detail::ToAnyTasks(tasks));
}

// As above, with the results in list order.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    return Detail::WhenAllResults(std::move(tasks));
}

// Tasks of any result types; the results are not collected. Needs no heap beyond the frames.
template <typename... Ts>
requires(sizeof...(Ts) > 0) Task<void> WhenAll(const Task<Ts>&... tasks) {
    return Detail::WhenAllOf(std::array<Detail::AnyTask, sizeof...(Ts)>{Detail::AnyTask(tasks)...});
}

}  // namespace Zundrel::Engine
