/*
 * Checks a provider that hands out one shared cancellation token and replaces it after a cancel.
 * Callers that ask between two cancels share a token, and those who ask later start with a fresh
 * one.
 */
#include "foundation/time/MainCancellationTokenProvider.h"

#include <gtest/gtest.h>

namespace Zundrel::Utils {
namespace {

TEST(MainCancellationTokenProviderTest, HandsOutOneTokenUntilItIsCancelled) {
    MainCancellationTokenProvider provider;
    const Engine::CancellationToken first = provider.GetToken();
    EXPECT_TRUE(first.CanBeCanceled());
    EXPECT_FALSE(first.IsCancellationRequested());
    EXPECT_EQ(provider.GetToken(), first);

    int cancellations = 0;
    // Counts the cancellations that reach a holder of the token: two CancelToken calls in a row
    // must still give 1.
    first.Register([&] { ++cancellations; });
    provider.CancelToken();
    EXPECT_TRUE(first.IsCancellationRequested());
    provider.CancelToken();  // a second cancel in a row does nothing
    EXPECT_EQ(cancellations, 1);

    // The replacement is a different token, so work started now is not stopped by the earlier
    // cancel.
    const Engine::CancellationToken second = provider.GetToken();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.IsCancellationRequested());
    EXPECT_TRUE(first.IsCancellationRequested()) << "holders of the old token keep a cancelled one";
    EXPECT_EQ(provider.GetToken(), second);

    provider.CancelToken();
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_FALSE(provider.GetToken().IsCancellationRequested());
}

TEST(MainCancellationTokenProviderTest, CancelBeforeAnyTokenDoesNothing) {
    MainCancellationTokenProvider provider;
    // There is no token to cancel yet, and the call must not be remembered: the first token handed
    // out afterwards is still live.
    provider.CancelToken();
    EXPECT_FALSE(provider.GetToken().IsCancellationRequested());
}

}  // namespace
}  // namespace Zundrel::Utils
