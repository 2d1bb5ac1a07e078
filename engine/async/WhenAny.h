#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"

namespace Zundrel::Engine {

namespace Detail {

inline Task<void> SignalWhenDone(AnyTask parameter, TaskCompletionSource<std::size_t> winner,
                                 std::size_t index) {
    const AnyTask task = std::move(parameter);
    // Completion does not read the outcome: a loser's fault stays unread, so it is still logged
    // unless its owner reads it.
    co_await StateAwaiter{task.Get(), false};
    winner.TrySetResult(index);
}

template <typename Range>
Task<std::size_t> WhenAnyOf(Range parameter) {
    // A local, unlike a parameter, goes when the body ends: the tasks are not kept by a finished WhenAny.
    const Range tasks = std::move(parameter);
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) {
            co_return i;
        }
    }
    TaskCompletionSource<std::size_t> winner;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SignalWhenDone(tasks[i], winner, i).Forget();
    }
    co_return co_await winner.GetTask();
}

}  // namespace Detail

// Ends when the first task ends, however it ends (success, fault or cancellation), with its index;
// already completed tasks win in list order. The others keep running. Await the winner itself to
// get its result or its failure.
template <typename T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    return Detail::WhenAnyOf(Detail::ToAnyTasks(tasks));
}

template <typename... Ts>
requires(sizeof...(Ts) > 0) Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
    return Detail::WhenAnyOf(std::array<Detail::AnyTask, sizeof...(Ts)>{Detail::AnyTask(tasks)...});
}

}  // namespace Zundrel::Engine
