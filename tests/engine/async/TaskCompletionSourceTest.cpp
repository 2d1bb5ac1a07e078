/*
 * Checks TaskCompletionSource, the hand-operated producer side of a Task: whoever holds the source
 * sets a result, a fault or a cancellation, and code awaiting the task sees it. The first outcome
 * wins and later ones are refused. Setting resumes awaiters inside the call, whereas dropping an
 * unfinished source cancels the task at once but leaves the awaiters to the next frame if a
 * scheduler is current. Only the test that needs that deferral creates a FrameDriver.
 */
#include "engine/async/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/async/Waits.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {
namespace {

using Strings = std::vector<std::string>;

enum class Outcome { Result, Fault, Cancel };

// Returns whether the source accepted the outcome. The value also goes into the fault's text, so a
// first fault ("fault 1") can be told from a second ("fault 2").
bool TrySet(TaskCompletionSource<int>& source, Outcome outcome, int value) {
    switch (outcome) {
        case Outcome::Result:
            return source.TrySetResult(value);
        case Outcome::Fault:
            return source.TrySetException(
                std::make_exception_ptr(std::runtime_error("fault " + std::to_string(value))));
        case Outcome::Cancel:
            return source.TrySetCanceled();
    }
    // Reached only for a value outside the enum, since each case returns.
    return false;
}

TaskStatus StatusOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Result:
            return TaskStatus::RanToCompletion;
        case Outcome::Fault:
            return TaskStatus::Faulted;
        case Outcome::Cancel:
            return TaskStatus::Canceled;
    }
    return TaskStatus::Running;
}

TEST(TaskCompletionSource, ASecondSetIsRefusedWithoutEffect) {
    const Outcome outcomes[] = {Outcome::Result, Outcome::Fault, Outcome::Cancel};
    for (const Outcome first : outcomes) {
        // The nine pairs include the same outcome twice, so repeating a result is refused just as
        // replacing it is.
        for (const Outcome second : outcomes) {
            TaskCompletionSource<int> source;
            Task<int> task = source.GetTask();
            ASSERT_TRUE(TrySet(source, first, 1));

            EXPECT_FALSE(TrySet(source, second, 2));

            EXPECT_EQ(task.Status(), StatusOf(first));
            if (first == Outcome::Result) {
                EXPECT_EQ(task.Result(), 1);
            } else if (first == Outcome::Fault) {
                try {
                    (void)task.Result();
                    // Guards against Result returning normally, which would skip the check of the
                    // message.
                    FAIL() << "expected the first fault";
                } catch (const std::runtime_error& e) {
                    EXPECT_STREQ(e.what(), "fault 1");
                }
            } else {
                EXPECT_THROW((void)task.Result(), OperationCanceledException);
            }
        }
    }
}

TEST(TaskCompletionSource, TheSetFormsWarnWhenRefused) {
    CaptureSink log;
    TaskCompletionSource<void> source;

    EXPECT_TRUE(source.SetResult());
    EXPECT_FALSE(source.SetResult());
    EXPECT_FALSE(source.SetCanceled());
    EXPECT_FALSE(source.SetException(std::make_exception_ptr(std::runtime_error("late"))));

    // The three refused calls above give one warning each; the accepted first SetResult gives
    // none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(source.GetTask().IsCompletedSuccessfully());
}

TEST(TaskCompletionSource, AwaitersResumeInsideTheSetCall) {
    TaskCompletionSource<bool> source;
    Strings trace;
    auto waiter = [&]() -> Task<void> {
        const bool value = co_await source.GetTask();
        trace.push_back(value ? "resumed true" : "resumed false");
    };
    // Calling the coroutine runs it up to its co_await at once, so it is already waiting before
    // "before set" is recorded.
    Task<void> task = waiter();
    trace.push_back("before set");

    // The awaiter runs on this call's stack, before TrySetResult returns. Code that sets a result
    // must therefore be ready for the awaiter's code to run in the middle of it.
    EXPECT_TRUE(source.TrySetResult(true));
    trace.push_back("after set");

    EXPECT_EQ(trace, (Strings{"before set", "resumed true", "after set"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskCompletionSource, EveryGetTaskIsTheSameTask) {
    TaskCompletionSource<int> source;
    EXPECT_EQ(source.GetTask(), source.GetTask());
    // A copied source completes the same task, so the original sees the result set through the
    // copy.
    TaskCompletionSource<int> copy = source;
    copy.TrySetResult(3);
    EXPECT_TRUE(source.IsCompleted());
    EXPECT_EQ(source.GetTask().Result(), 3);
}

TEST(TaskCompletionSource, AnOperationCanceledExceptionCancels) {
    TaskCompletionSource<void> source;
    // The type of the exception decides the status: this one ends the task as Canceled, where
    // another exception would make it Faulted.
    source.TrySetException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(source.GetTask().IsCanceled());
}

TEST(TaskCompletionSource, FaultsReachTheAwaiter) {
    TaskCompletionSource<int> source;
    std::string caught;
    auto waiter = [&]() -> Task<void> {
        try {
            (void)co_await source.GetTask();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<void> task = waiter();
    source.TrySetException(std::make_exception_ptr(std::runtime_error("ad failed")));
    EXPECT_EQ(caught, "ad failed");
}

TEST(TaskCompletionSource, ADroppedSourceCancelsItsTaskAndWakesAwaitersAtTheNextFrame) {
    Testing::FrameDriver loop;
    std::optional<TaskCompletionSource<int>> source(std::in_place);
    Strings trace;
    auto waiter = [&]() -> Task<void> {
        try {
            (void)co_await source->GetTask();
            trace.push_back("value");
        } catch (const OperationCanceledException&) {
            trace.push_back("canceled");
        }
    };
    Task<void> task = waiter();
    Task<int> orphan = source->GetTask();

    // The task's status changes inside the reset, but the awaiter does not run there, which is why
    // "source gone" comes first in the trace. This keeps the awaiter's code from running in the
    // middle of a destructor.
    source.reset();
    trace.push_back("source gone");
    EXPECT_TRUE(orphan.IsCanceled());

    loop.Frame();
    EXPECT_EQ(trace, (Strings{"source gone", "canceled"}));
    // The waiter caught the cancellation itself, so its own task ends normally while the orphan is
    // cancelled.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskCompletionSource, WithoutASchedulerADroppedSourceWakesAwaitersAtOnce) {
    std::optional<TaskCompletionSource<void>> source(std::in_place);
    bool canceled = false;
    auto waiter = [&]() -> Task<void> {
        try {
            co_await source->GetTask();
        } catch (const OperationCanceledException&) {
            canceled = true;
        }
    };
    Task<void> task = waiter();
    // No FrameDriver exists in this test, so there is no later frame to put the awaiter off to and
    // it has to resume inside the reset.
    source.reset();
    EXPECT_TRUE(canceled);
}

TEST(TaskCompletionSource, ReadyMadeTasks) {
    EXPECT_EQ(FromResult(5).Result(), 5);
    EXPECT_EQ(FromResult(std::string("key")).Result(), "key");
    EXPECT_TRUE(CompletedTask().IsCompletedSuccessfully());
    EXPECT_TRUE(FromCanceled<int>().IsCanceled());
    Task<void> failed = FromException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failed.IsFaulted());
    // Exception gives access to the stored fault without throwing it, unlike Result.
    EXPECT_NE(failed.Exception(), nullptr);
}

}  // namespace
}  // namespace Zundrel::Engine
