/*
 * Checks how WhenAll and WhenAny turn several running tasks into one, using coroutines that end
 * after a chosen number of frames and in a chosen way. EndAfter writes its name to a trace as it
 * ends, so the real order of ending can be compared with list order. Tests step frames, look at
 * the combined task, and use the captured log to see what became of faults nobody read. The trace
 * is declared before the tasks, which write to it through a raw pointer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

class CombinatorTest : public ::testing::Test {
protected:
    Testing::FrameDriver loop;
    CaptureSink log;
};

enum class End { Succeed, Fault, Cancel };

// Ends after the given number of frames in the given way.
Task<void> EndAfter(int frames, End end, std::string name, Strings* trace) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    // The name is recorded before any throw, so tasks that fault or are cancelled show up in the
    // trace too.
    trace->push_back(name);
    if (end == End::Fault) {
        throw std::runtime_error(name + " failed");
    }
    if (end == End::Cancel) {
        throw OperationCanceledException();
    }
}

Task<int> ValueAfter(int frames, int value) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    co_return value;
}

// The three End values follow list position, not order of ending: the test lets them run 1, 3 and
// 2 frames.
struct AllCase {
    const char* name;
    End first, second, third;
    TaskStatus expected;
    const char* message;  // what the awaiter catches when faulted
};

class WhenAllTest : public CombinatorTest, public ::testing::WithParamInterface<AllCase> {};

TEST_P(WhenAllTest, EndsWhenTheLastEndsWithTheFirstFault) {
    const AllCase& c = GetParam();
    Strings trace;
    // The frame counts make the order of ending first, third, second. Since that differs from list
    // order, a case can tell which of the two decides the outcome.
    Task<void> all = WhenAll({EndAfter(1, c.first, "first", &trace), EndAfter(3, c.second, "second", &trace),
                              EndAfter(2, c.third, "third", &trace)});

    loop.Frames(2);
    EXPECT_FALSE(all.IsCompleted()) << "one task still runs";
    loop.Frame();

    EXPECT_EQ(trace, (Strings{"first", "third", "second"}));
    // Stops here on a wrong status, so Result below is called on a task that does hold a fault.
    ASSERT_EQ(all.Status(), c.expected);
    if (c.expected == TaskStatus::Faulted) {
        try {
            all.Result();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// In FaultBeatsCancel the cancel comes in frame 1 and the fault in frame 3, yet the fault decides.
// In FirstInListOrderWins the third task faults in frame 2, before the second does in frame 3, and
// still the second's message is expected.
INSTANTIATE_TEST_SUITE_P(Cases, WhenAllTest,
                         ::testing::Values(AllCase{"AllSucceed", End::Succeed, End::Succeed, End::Succeed,
                                                   TaskStatus::RanToCompletion, ""},
                                           AllCase{"OneFaultEarly", End::Fault, End::Succeed, End::Succeed,
                                                   TaskStatus::Faulted, "first failed"},
                                           AllCase{"FaultBeatsCancel", End::Cancel, End::Fault, End::Succeed,
                                                   TaskStatus::Faulted, "second failed"},
                                           AllCase{"OneCancel", End::Succeed, End::Succeed, End::Cancel,
                                                   TaskStatus::Canceled, ""},
                                           AllCase{"FirstInListOrderWins", End::Succeed, End::Fault,
                                                   End::Fault, TaskStatus::Faulted, "second failed"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CombinatorTest, WhenAllLogsTheFaultsItCannotPassOn) {
    Strings trace;
    // Both fault in the same frame, but the combined task can rethrow one exception. It carries
    // a's, being first in the list, and b's goes to the log so that it isn't lost.
    Task<void> all = WhenAll({EndAfter(1, End::Fault, "a", &trace), EndAfter(1, End::Fault, "b", &trace)});
    loop.Frame();
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "b failed"));
    EXPECT_FALSE(log.Contains("a failed"));
}

TEST_F(CombinatorTest, WhenAllGivesResultsInListOrder) {
    Task<std::vector<int>> all =
        WhenAll(std::vector<Task<int>>{ValueAfter(2, 1), ValueAfter(0, 2), ValueAfter(1, 3)});
    loop.Frames(2);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(CombinatorTest, WhenAllTakesTasksOfMixedTypes) {
    Strings trace;
    // The inputs differ in type, so the combined task is a Task<void> and the 5 is not passed on.
    Task<void> all = WhenAll(ValueAfter(1, 5), EndAfter(2, End::Succeed, "door", &trace));
    loop.Frame();
    EXPECT_FALSE(all.IsCompleted());
    loop.Frame();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST_F(CombinatorTest, WhenAllOfNothingEndsAtOnce) {
    // With no task to end, nothing could complete the result later, so it has to be complete on
    // return.
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST_F(CombinatorTest, WhenAnyGivesTheIndexOfTheFirstToEndAndTheOthersRunOn) {
    Strings trace;
    Task<void> slow = EndAfter(3, End::Succeed, "slow", &trace);
    Task<void> quick = EndAfter(1, End::Succeed, "quick", &trace);
    // The test keeps its own handles to both tasks, which lets it look at slow after WhenAny has
    // finished. The result is a position in the argument list: quick is 1.
    Task<std::size_t> any = WhenAny(slow, quick);

    loop.Frame();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);

    loop.Frames(2);
    EXPECT_EQ(trace, (Strings{"quick", "slow"}));
    EXPECT_TRUE(slow.IsCompletedSuccessfully());
}

TEST_F(CombinatorTest, WhenAnyCountsACancelledBranchAsTheFirstToEnd) {
    CancellationTokenSource source;
    // The wait notices its token during a frame step. Cancel therefore doesn't end it on the spot;
    // the next Frame does.
    auto wait = [&]() -> Task<void> { co_await Delay(10s, source.Token()); };
    Task<void> cancelled = wait();
    TaskCompletionSource<bool> signal;
    Task<std::size_t> any = WhenAny(signal.GetTask(), cancelled);

    loop.Frame();
    source.Cancel();
    EXPECT_FALSE(any.IsCompleted()) << "the cancelled wait ends at the next check";
    loop.Frame();

    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(signal.GetTask().IsCompleted()) << "the other branch keeps running";
    // Ends the losing branch, so nothing is left waiting on the signal when the test finishes.
    signal.TrySetResult(true);
}

TEST_F(CombinatorTest, WhenAnyWithAFaultedWinnerSucceedsAndLeavesTheFaultToTheWinner) {
    Strings trace;
    Task<void> failing = EndAfter(1, End::Fault, "winner", &trace);
    Task<int> value = ValueAfter(2, 9);
    Task<std::size_t> any = WhenAny(failing, value);
    loop.Frames(2);
    // The result only names which task ended. A caller has to look at the winner itself to learn
    // that it failed.
    EXPECT_EQ(any.Result(), 0u);
    EXPECT_FALSE(log.Contains("winner failed")) << "still held by its owner";
    // Up to here the owner could still have read the fault; giving up the handle unread is what
    // logs it.
    failing = {};
    EXPECT_TRUE(log.Contains(LogLevel::Error, "winner failed")) << "nobody read it";
}

TEST_F(CombinatorTest, WhenAnyPrefersTasksAlreadyCompleteInListOrder) {
    // Tasks 1 and 2 are complete when the call is made and task 0 needs a frame, so the lowest
    // complete index, 1, wins.
    Task<std::size_t> any =
        WhenAny(std::vector<Task<int>>{ValueAfter(1, 0), ValueAfter(0, 1), ValueAfter(0, 2)});
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);
    // Lets task 0 reach its end before the test does.
    loop.Frame();
}

TEST_F(CombinatorTest, WhenAnyOfNothingFails) {
    // An empty list has no first task to end, so the result faults instead of waiting forever. The
    // exception is stored in the task, not thrown by the call.
    Task<std::size_t> any = WhenAny(std::vector<Task<void>>{});
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.Result(), std::invalid_argument);
}

}  // namespace
}  // namespace Zundrel::Engine
