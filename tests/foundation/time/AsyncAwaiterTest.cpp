/*
 * Checks a wait on a completion source that can end in two ways: the owner completes the source,
 * or the token is cancelled. No loop or scheduler runs here, so each check right after a call also
 * shows that the wait ends inside that call.
 */
#include "foundation/interface/AsyncAwaiter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"

namespace Zundrel::Utils {
namespace {

using Engine::CancellationTokenSource;
using Engine::Task;
using Engine::TaskCompletionSource;

TEST(AsyncAwaiterTest, ASourceNobodyCompletesEndsOnlyWithTheCancellation) {
    TaskCompletionSource<bool> tcs;
    CancellationTokenSource source;
    Task<> wait = AsyncAwaiter::AwaitTask(tcs, source.Token());
    EXPECT_FALSE(wait.IsCompleted());
    source.Cancel();
    // Cancellation counts as a normal end of the wait, so the caller sees no exception and has to
    // ask the token if it needs to know the reason.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(tcs.GetTask().Result()) << "the cancellation completes the source with true";
}

TEST(AsyncAwaiterTest, EndsWhenTheOwnerCompletesTheSourceAndALaterCancelChangesNothing) {
    TaskCompletionSource<bool> tcs;
    CancellationTokenSource source;
    Task<> wait = AsyncAwaiter::AwaitTask(tcs, source.Token());
    // The owner's result is false because a cancellation would write true; the value still being
    // false at the end proves that the later Cancel did not overwrite it.
    tcs.TrySetResult(false);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    source.Cancel();
    EXPECT_FALSE(tcs.GetTask().Result());
}

TEST(AsyncAwaiterTest, AnAlreadyCancelledTokenEndsAtOnceLeavingTheSourceAlone) {
    TaskCompletionSource<bool> tcs;
    CancellationTokenSource source;
    source.Cancel();
    Task<> wait = AsyncAwaiter::AwaitTask(tcs, source.Token());
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // Unlike a cancellation during the wait, one that came before it does not complete the source,
    // so the owner can still set a result.
    EXPECT_FALSE(tcs.IsCompleted());
}

TEST(AsyncAwaiterTest, AFailureSetByTheOwnerReachesTheCaller) {
    TaskCompletionSource<bool> tcs;
    // The empty token never cancels, which leaves the owner's exception as the one way for this
    // wait to end.
    Task<> wait = AsyncAwaiter::AwaitTask(tcs, {});
    tcs.TrySetException(std::make_exception_ptr(std::runtime_error("popup broke")));
    EXPECT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Zundrel::Utils
