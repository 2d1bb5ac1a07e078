/*
 * Checks cancellation as a user of the API sees it: a source is cancelled or disposed, and its
 * tokens, their callbacks and any linked sources must show the right effect. Most tests follow one
 * path: take a token from a source, register a callback that writes to a local, call Cancel, then
 * read the local and the flags. Callbacks run synchronously inside Cancel, so no frame loop is
 * needed here and the locals can be checked on the next line. The LinkedToken tests add parents,
 * where cancellation passes down to a child but not up from it.
 */
#include "engine/async/CancellationToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {
namespace {

TEST(CancellationToken, NoneIsNeverCancelledAndIgnoresCallbacks) {
    const CancellationToken none = CancellationToken::None();
    bool ran = false;
    // The callback is refused rather than stored, which is why the returned handle reports itself
    // as not registered.
    CancellationRegistration registration = none.Register([&] { ran = true; });

    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(registration.IsRegistered());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(ran);
    // A default-constructed token equals None, so a parameter defaulted to an empty token means
    // "cannot be cancelled".
    EXPECT_EQ(none, CancellationToken());
}

TEST(CancellationToken, CancelRunsCallbacksOnceInRegistrationOrder) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<int> order;
    (void)token.Register([&] { order.push_back(1); });
    (void)token.Register([&] { order.push_back(2); });
    (void)token.Register([&] { order.push_back(3); });

    source.Cancel();
    // The second Cancel must find nothing left to run; running the callbacks again would give 1,
    // 2, 3, 1, 2, 3 and fail the comparison below.
    source.Cancel();

    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(CancellationToken, RegisteringOnACancelledTokenRunsAtOnceSynchronously) {
    CancellationTokenSource source;
    source.Cancel();
    int runs = 0;

    // The source's one cancellation is already over, so the callback has to run inside Register or
    // it would be lost. Nothing stays stored afterwards, hence the unregistered handle.
    CancellationRegistration registration = source.Token().Register([&] { ++runs; });

    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(registration.IsRegistered());
    // Disposing a handle whose callback has already run is allowed and neither repeats nor undoes
    // the run.
    registration.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(CancellationToken, ACallbackRegisteredFromACallbackRunsAtOnce) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> order;
    (void)token.Register([&] {
        order.push_back("outer");
        (void)token.Register([&] { order.push_back("inner"); });
        // The inner callback runs nested inside the outer one, because the token already counts as
        // cancelled while its callbacks run. Queueing it until the outer one returned would put
        // "outer done" before "inner".
        order.push_back("outer done");
    });

    source.Cancel();

    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer done"}));
}

TEST(CancellationToken, DisposedRegistrationNeverRuns) {
    CancellationTokenSource source;
    bool first = false;
    bool second = false;
    CancellationRegistration a = source.Token().Register([&] { first = true; });
    CancellationRegistration b = source.Token().Register([&] { second = true; });

    EXPECT_TRUE(a.IsRegistered());
    a.Dispose();
    // Dispose may be repeated; the second call must not disturb b, which is still registered on
    // the same source.
    a.Dispose();
    source.Cancel();

    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // Running a callback uses up its registration, so b reads as unregistered although nobody
    // disposed it.
    EXPECT_FALSE(b.IsRegistered());
}

TEST(CancellationToken, DroppingTheRegistrationHandleKeepsTheCallback) {
    CancellationTokenSource source;
    bool ran = false;
    {
        // The handle's destructor does not unregister. Tests that discard the result of Register
        // with a void cast depend on this, since their handle dies at once.
        CancellationRegistration dropped = source.Token().Register([&] { ran = true; });
    }

    source.Cancel();

    EXPECT_TRUE(ran);
}

TEST(CancellationToken, ACallbackCanDisposeALaterOneDuringCancel) {
    CancellationTokenSource source;
    // Declared ahead of the first callback, which captures it by reference. It is empty at that
    // moment and receives the real registration two statements later, before Cancel reads it.
    CancellationRegistration later;
    bool laterRan = false;
    (void)source.Token().Register([&] { later.Dispose(); });
    later = source.Token().Register([&] { laterRan = true; });

    // The first callback removes the second while Cancel is still working through them, so Cancel
    // must check what is still registered just before each call and not run from a list fixed at
    // the start.
    source.Cancel();

    EXPECT_FALSE(laterRan);
}

TEST(CancellationToken, AThrowingCallbackIsLoggedAndTheOthersRun) {
    CaptureSink log;
    CancellationTokenSource source;
    bool after = false;
    (void)source.Token().Register([] { throw std::runtime_error("tween target vanished"); });
    (void)source.Token().Register([] { throw 42; });
    (void)source.Token().Register([&] { after = true; });

    // One callback throws a std::exception, whose text is logged, and one throws an int, which has
    // no text and is logged as "unknown exception". Neither may leave Cancel or keep the third
    // callback from running.
    EXPECT_NO_THROW(source.Cancel());

    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "tween target vanished"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown exception"));
}

TEST(CancellationToken, ThrowIfCancellationRequestedCarriesTheToken) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

    source.Cancel();

    try {
        token.ThrowIfCancellationRequested();
        // Without this line the test would pass when nothing is thrown, because the token
        // comparison sits in the handler.
        FAIL() << "expected OperationCanceledException";
    } catch (const OperationCanceledException& e) {
        EXPECT_EQ(e.Token(), token);
    }
}

TEST(CancellationToken, ATokenOutlivesItsSource) {
    // The optional lets the test destroy the source at a chosen point while the token lives on.
    // The token must therefore keep the cancelled state alive by itself.
    std::optional<CancellationTokenSource> source(std::in_place);
    const CancellationToken token = source->Token();
    source->Cancel();
    source.reset();

    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(token.CanBeCanceled());
}

TEST(CancellationToken, ACallbackMayDropTheLastHandleToItsSource) {
    auto source = std::make_unique<CancellationTokenSource>();
    bool second = false;
    (void)source->Token().Register([&] { source.reset(); });
    (void)source->Token().Register([&] { second = true; });

    // The first callback empties the unique_ptr while Cancel is running, so the call goes through
    // a raw pointer. Cancel has to keep what it still needs alive without the source object, or
    // the second callback would be reached through freed memory. The raw pointer dangles after the
    // call and must not be used again.
    CancellationTokenSource* raw = source.get();
    raw->Cancel();

    EXPECT_FALSE(source);
    EXPECT_TRUE(second);
}

TEST(CancellationToken, CopiesOfASourceShareIt) {
    CancellationTokenSource source;
    // Copying yields a second handle to the same state, not an independent source, so cancelling
    // either one cancels both.
    CancellationTokenSource copy = source;

    copy.Cancel();

    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.Token(), source.Token());
}

TEST(CancellationToken, DisposeDropsCallbacksAndStopsCancellation) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    bool ran = false;
    (void)token.Register([&] { ran = true; });

    // Dispose comes before Cancel on purpose: it drops the stored callback and makes the later
    // Cancel and Register do nothing, so the token ends as one that cannot be cancelled.
    source.Dispose();
    source.Cancel();
    CancellationRegistration late = token.Register([&] { ran = true; });

    EXPECT_FALSE(ran);
    EXPECT_FALSE(late.IsRegistered());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_TRUE(source.IsDisposed());
}

TEST(CancellationToken, DisposingACancelledSourceKeepsItCancelled) {
    CancellationTokenSource source;
    source.Cancel();
    source.Dispose();

    // The opposite order to the test above: a cancellation that came first survives Dispose, and
    // CanBeCanceled stays true with it.
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_TRUE(source.Token().CanBeCanceled());
}

// One row of the link table: which sources to cancel, then the state expected of the child and of
// each parent. The name becomes the suffix of the test's name.
struct LinkCase {
    const char* name;
    int parentToCancel;  // 0: a, 1: b, -1: none
    bool cancelChild;
    bool expectChild;
    bool expectA;
    bool expectB;
};

class LinkedTokenTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedTokenTest, CancellationFlowsFromParentsOnly) {
    const LinkCase& c = GetParam();
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    bool callback = false;
    (void)linked.Token().Register([&] { callback = true; });

    if (c.parentToCancel == 0) {
        a.Cancel();
    } else if (c.parentToCancel == 1) {
        b.Cancel();
    }
    if (c.cancelChild) {
        linked.Cancel();
    }

    EXPECT_EQ(linked.IsCancellationRequested(), c.expectChild);
    // The child's own callbacks must follow its flag, so a cancellation arriving from a parent has
    // to run them and not merely mark the child as cancelled.
    EXPECT_EQ(callback, c.expectChild);
    EXPECT_EQ(a.IsCancellationRequested(), c.expectA);
    EXPECT_EQ(b.IsCancellationRequested(), c.expectB);
}

// SecondParent cancels b: the child and b end cancelled while a does not, so siblings are
// unaffected. ChildAlone cancels only the child and expects both parents to stay live.
INSTANTIATE_TEST_SUITE_P(Cases, LinkedTokenTest,
                         ::testing::Values(LinkCase{"FirstParent", 0, false, true, true, false},
                                           LinkCase{"SecondParent", 1, false, true, false, true},
                                           LinkCase{"ChildAlone", -1, true, true, false, false},
                                           LinkCase{"Nothing", -1, false, false, false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LinkedToken, AnAlreadyCancelledParentCancelsTheChildAtCreation) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    b.Cancel();

    // None contributes nothing, a is live and b is already cancelled, so the child must be
    // cancelled when the call returns; no later Cancel on b would reach it.
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None(), a.Token(), b.Token()});

    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST(LinkedToken, OnlyNoneParentsGiveASourceThatStillCancelsItself) {
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::None());
    // None can never fire, so the linked source has no parent to follow and acts like a plain one.
    EXPECT_TRUE(linked.Token().CanBeCanceled());
    linked.Cancel();
    EXPECT_TRUE(linked.Token().IsCancellationRequested());
}

TEST(LinkedToken, ChildTokenIsStillCancelledAfterTheChildSourceHandleIsGone) {
    CancellationTokenSource parent;
    // Declared outside the inner block so that only the token survives. The linked source is a
    // temporary that dies with its statement, which leaves the token to keep the link to the
    // parent working.
    CancellationToken childToken;
    { childToken = CancellationTokenSource::CreateLinkedTokenSource(parent.Token()).Token(); }

    parent.Cancel();

    EXPECT_TRUE(childToken.IsCancellationRequested());
}

TEST(LinkedToken, AForgottenChildUnlinksFromItsParent) {
    CancellationTokenSource parent;
    bool parentCallback = false;
    {
        // Neither the child source nor a token of it leaves this block, unlike the test above, so
        // nothing keeps the child alive when the parent is cancelled.
        CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
        (void)child.Token().Register([] {});
    }
    (void)parent.Token().Register([&] { parentCallback = true; });

    // The dead child's link must be gone: cancelling touches only live state (checked under ASan).
    parent.Cancel();

    EXPECT_TRUE(parentCallback);
}

TEST(LinkedToken, DisposingTheChildUnlinksIt) {
    CancellationTokenSource parent;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());

    // The child handle is still alive here, so it is Dispose and not destruction that has to cut
    // the link.
    child.Dispose();
    parent.Cancel();

    EXPECT_FALSE(child.IsCancellationRequested());
}

TEST(LinkedToken, ChainsOfLinksPropagate) {
    CancellationTokenSource root;
    CancellationTokenSource day = CancellationTokenSource::CreateLinkedTokenSource(root.Token());
    std::vector<std::string> order;
    (void)day.Token().Register([&] { order.push_back("day"); });
    // Linked only after day's own callback was registered, which fits the expected order of day
    // first, then wait. A single root.Cancel passes through both links before it returns.
    CancellationTokenSource wait = CancellationTokenSource::CreateLinkedTokenSource(day.Token());
    (void)wait.Token().Register([&] { order.push_back("wait"); });

    root.Cancel();

    EXPECT_TRUE(wait.IsCancellationRequested());
    EXPECT_EQ(order, (std::vector<std::string>{"day", "wait"}));
}

}  // namespace
}  // namespace Zundrel::Engine
