/*
 * Measures what waiting on the task scheduler costs against bare coroutines, what invoking an
 * Event costs against a loop over std::function, and how much a steady mix of waits allocates. The
 * three resume benchmarks run loops that add one to a counter per resume, so their times differ by
 * the waiting mechanism. Scheduler tasks are started while a ScopedCurrent is in place, and frames
 * are then driven by hand. Buffers are reserved or warmed up before timing, which keeps their
 * growth out of the results.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <new>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/async/Async.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
namespace {

using namespace std::chrono_literals;

// The baseline: a bare coroutine resumed straight through its handle.
struct RawCoroutine {
    // Both suspend points return suspend_always: the body does not start until the first resume,
    // and a finished frame would wait for destroy() instead of freeing itself.
    struct promise_type {
        RawCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    // A plain handle without ownership; copies refer to the same coroutine, and the benchmark has
    // to destroy it exactly once.
    std::coroutine_handle<promise_type> handle;
};

// The count goes up before the wait, so each resume, the first included, adds exactly one.
RawCoroutine RawLoop(std::int64_t* counter) {
    for (;;) {
        ++*counter;
        co_await std::suspend_always{};
    }
}

Task<void> NextFrameLoop(std::int64_t* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

void BM_RawHandleResume(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::int64_t counter = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (std::size_t i = 0; i < count; ++i) {
        handles.push_back(RawLoop(&counter).handle);
    }
    for (auto _ : state) {
        for (std::coroutine_handle<> handle : handles) {
            handle.resume();
        }
    }
    benchmark::DoNotOptimize(counter);
    // The loops never finish, so their frames have to be destroyed while suspended.
    for (std::coroutine_handle<> handle : handles) {
        handle.destroy();
    }
    // Counts single resumes, so the reported rates can be compared between the different sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawHandleResume)->Arg(1)->Arg(100)->Arg(1000);

// A second reference point: bare coroutines that re-queue themselves on a plain vector each frame,
// the least any scheduler does (no tokens, owners, time kinds or ordering guarantees).
struct RawQueue {
    std::vector<std::coroutine_handle<>> waiting;
    std::vector<std::coroutine_handle<>> running;
};

struct RawQueueAwaiter {
    RawQueue* queue;
    // Never ready, so each wait really suspends and passes through the queue.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { queue->waiting.push_back(handle); }
    void await_resume() const noexcept {}
};

RawCoroutine RawQueueLoop(RawQueue* queue, std::int64_t* counter) {
    for (;;) {
        ++*counter;
        co_await RawQueueAwaiter{queue};
    }
}

void BM_RawQueueResume(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::int64_t counter = 0;
    RawQueue queue;
    // Both lists get the full capacity, because the swap exchanges their buffers and either one
    // may be filled in a timed frame.
    queue.waiting.reserve(count);
    queue.running.reserve(count);
    std::vector<std::coroutine_handle<>> all;
    for (std::size_t i = 0; i < count; ++i) {
        all.push_back(RawQueueLoop(&queue, &counter).handle);
        // The first resume runs the coroutine up to its wait, which puts it in the queue; without
        // it the timed loop would find nothing to do.
        all.back().resume();
    }
    for (auto _ : state) {
        // With 100 coroutines, the swap moves 100 handles to running and leaves waiting empty;
        // each resume then adds its handle back to waiting, making 100 for the next frame.
        queue.running.swap(queue.waiting);
        for (std::coroutine_handle<> handle : queue.running) {
            handle.resume();
        }
        // Without this, the next swap would put the old handles back into waiting and resume them
        // twice. Clearing keeps the capacity.
        queue.running.clear();
    }
    benchmark::DoNotOptimize(counter);
    // Destroyed through this list alone, since the queue holds copies of the same handles.
    for (std::coroutine_handle<> handle : all) {
        handle.destroy();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawQueueResume)->Arg(1)->Arg(100)->Arg(1000);

void BM_SchedulerResume(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Clock clock;
    std::int64_t counter = 0;
    {
        TaskScheduler scheduler(clock);
        TaskScheduler::ScopedCurrent current(scheduler);
        scheduler.Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            NextFrameLoop(&counter).Forget();
        }
        for (auto _ : state) {
            // The frame count moves by hand, without advancing any time, so the loop measures
            // frame waits alone.
            ++clock.frameCount;
            scheduler.RunFrameWaits();
        }
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerResume)->Arg(1)->Arg(100)->Arg(1000);

struct Sink {
    std::int64_t total = 0;
    void Add(int value) { total += value; }
};

void BM_StdFunctionLoop(benchmark::State& state) {
    Sink sink;
    std::vector<std::function<void(int)>> handlers;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        handlers.emplace_back([&sink](int value) { sink.Add(value); });
    }
    for (auto _ : state) {
        for (const auto& handler : handlers) {
            handler(1);
        }
        // Makes the compiler treat memory as read and written here, so it cannot merge the
        // additions of several iterations.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sink.total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

void BM_EventInvokeLambdas(benchmark::State& state) {
    Sink sink;
    Event<int> event;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        event.Add([&sink](int value) { sink.Add(value); });
    }
    // Taken after the handlers are added, so their storage is not counted.
    const std::int64_t before = Bench::HeapAllocationCount();
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_invoke"] = benchmark::Counter(
        static_cast<double>(Bench::HeapAllocationCount() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(sink.total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventInvokeLambdas)->Arg(1)->Arg(10)->Arg(100);

void BM_EventInvokeMethods(benchmark::State& state) {
    // Sized once and never grown, because the event is given the addresses of the elements.
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    Event<int> event;
    for (Sink& sink : sinks) {
        event.Add(&sink, &Sink::Add);
    }
    const std::int64_t before = Bench::HeapAllocationCount();
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_invoke"] = benchmark::Counter(
        static_cast<double>(Bench::HeapAllocationCount() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventInvokeMethods)->Arg(1)->Arg(10)->Arg(100);

// The kind picks the delay by its remainder: 0 waits 50 ms, 1 waits 30 ms unscaled, 2 waits 70 ms
// in real time. Passing the token makes cancellation support part of the measured cost.
Task<void> TimedLoop(int kind, CancellationToken token, std::int64_t* counter) {
    for (;;) {
        switch (kind % 3) {
            case 0:
                co_await Delay(50ms, token);
                break;
            case 1:
                co_await DelayUnscaled(30ms, token);
                break;
            default:
                co_await DelayRealtime(70ms, token);
                break;
        }
        ++*counter;
    }
}

Task<void> EndOfFrameLoop(std::int64_t* counter) {
    for (;;) {
        co_await EndOfFrame();
        ++*counter;
    }
}

Task<void> ConditionLoop(const Clock* clock, std::int64_t* counter) {
    for (;;) {
        co_await WaitUntil([clock] { return clock->frameCount % 3 == 0; });
        ++*counter;
        // The frame count stays the same within a frame, so the condition would still hold if it
        // were tested again; this wait moves on to the next frame first.
        co_await NextFrame();
    }
}

Task<void> OneFrame() {
    co_await NextFrame();
}

// The source is passed by value, so its copies have to share one state for the spawner's result to
// reach both children.
Task<int> ShortLived(TaskCompletionSource<int> handoff) {
    co_await NextFrame();
    co_return co_await handoff.GetTask();
}

// Tasks that begin and end every frame: a short task handed a value through a completion source,
// and a pair joined by WhenAll and raced by WhenAny.
Task<void> Spawner(std::int64_t* counter) {
    for (;;) {
        TaskCompletionSource<int> handoff;
        Task<int> child = ShortLived(handoff);
        Task<int> other = ShortLived(handoff);
        co_await NextFrame();
        handoff.TrySetResult(1);
        co_await WhenAll(child, other);
        // The child has already finished and OneFrame still needs a frame, so the child wins with
        // index 1. Together with its value of 1, a round adds 2 to the counter.
        const std::size_t first = co_await WhenAny(OneFrame(), child);
        *counter += co_await child + static_cast<std::int64_t>(first);
    }
}

void BM_SteadyWaitAllocations(benchmark::State& state) {
    Clock clock;
    std::int64_t counter = 0;
    double frames = 0;
    std::int64_t measured = 0;
    {
        TaskScheduler scheduler(clock);
        TaskScheduler::ScopedCurrent current(scheduler);
        // Room for more than the 560 loops started below, which are 300 timed, 200 frame and 60
        // condition or spawner tasks.
        scheduler.Reserve(1024);
        CancellationTokenSource lifetime;
        for (int i = 0; i < 300; ++i) {
            TimedLoop(i, lifetime.Token(), &counter).Forget();
        }
        for (int i = 0; i < 100; ++i) {
            NextFrameLoop(&counter).Forget();
            EndOfFrameLoop(&counter).Forget();
        }
        for (int i = 0; i < 30; ++i) {
            ConditionLoop(&clock, &counter).Forget();
            Spawner(&counter).Forget();
        }
        // The clock moves first so the waits see the new time, and the end-of-frame waits run
        // after the frame waits.
        const auto frame = [&] {
            clock.BeginFrame(1.0f / 60.0f, 1.0 / 60.0);
            scheduler.RunFrameWaits();
            scheduler.RunEndOfFrame();
        };
        // Two seconds of frames let each kind of wait come round many times, so the pools and
        // queues reach their size before counting.
        for (int i = 0; i < 120; ++i) {
            frame();
        }
        const std::int64_t before = Bench::HeapAllocationCount();
        for (auto _ : state) {
            frame();
            frames += 1;
        }
        // Read inside the block, so tearing down the scheduler and its tasks is not counted.
        measured = Bench::HeapAllocationCount() - before;
    }
    benchmark::DoNotOptimize(counter);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(measured) / frames);
    // The total shows a rare allocation that the average would hide: 3 in 100000 frames is just
    // 0.00003 a frame.
    state.counters["allocs_total"] = benchmark::Counter(static_cast<double>(measured));
    // No earlier value is subtracted, so this includes what the pool allocated during warm-up.
    state.counters["pool_heap_allocations"] =
        benchmark::Counter(static_cast<double>(FramePool::HeapAllocations()));
}
BENCHMARK(BM_SteadyWaitAllocations);

}  // namespace
}  // namespace Zundrel::Engine

BENCHMARK_MAIN();
