#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace Zundrel::Engine {
namespace {

using Strings = std::vector<std::string>;

// A listener with a name, so the call order shows which occurrence ran.
struct Listener {
    std::string name;
    Strings* trace;

    void OnNoise(int level) { trace->push_back(name + ":" + std::to_string(level)); }
    void OnNoiseConst(int level) const { trace->push_back(name + " const:" + std::to_string(level)); }
};

struct LoudListener : Listener {};

class EventTest : public ::testing::Test {
protected:
    Strings trace;
    Event<int> noise;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
};

TEST_F(EventTest, AddingAppendsEvenADuplicate) {
    noise.Add(&a, &Listener::OnNoise);
    noise.Add(&b, &Listener::OnNoise);
    noise.Add(&a, &Listener::OnNoise);

    noise.Invoke(1);

    EXPECT_EQ(noise.Count(), 3u);
    EXPECT_EQ(trace, (Strings{"a:1", "b:1", "a:1"}));
}

TEST_F(EventTest, RemovingTakesOutTheLastOccurrenceOnly) {
    noise.Add(&a, &Listener::OnNoise);
    noise.Add(&b, &Listener::OnNoise);
    noise.Add(&a, &Listener::OnNoise);
    noise.Add([&](int level) { trace.push_back("lambda:" + std::to_string(level)); });

    EXPECT_TRUE(noise.Remove(&a, &Listener::OnNoise));
    noise.Invoke(2);
    EXPECT_EQ(trace, (Strings{"a:2", "b:2", "lambda:2"}));

    trace.clear();
    EXPECT_TRUE(noise.Remove(&a, &Listener::OnNoise));
    EXPECT_FALSE(noise.Remove(&a, &Listener::OnNoise));
    noise.Invoke(3);
    EXPECT_EQ(trace, (Strings{"b:3", "lambda:3"}));
}

TEST_F(EventTest, RemovalMatchesTheWholePair) {
    Event<int> other;
    noise.Add(&a, &Listener::OnNoise);
    noise.Add(&a, &Listener::OnNoiseConst);

    EXPECT_FALSE(noise.Remove(&b, &Listener::OnNoise)) << "other object";
    EXPECT_FALSE(other.Remove(&a, &Listener::OnNoise)) << "other event";
    EXPECT_TRUE(noise.Remove(&a, &Listener::OnNoiseConst));
    EXPECT_FALSE(noise.Remove(&a, &Listener::OnNoiseConst)) << "already gone";
    noise.Invoke(4);

    EXPECT_EQ(trace, (Strings{"a:4"}));
}

TEST_F(EventTest, MethodsOfABaseClassMatchThroughADerivedPointer) {
    LoudListener loud;
    loud.name = "loud";
    loud.trace = &trace;
    noise.Add(&loud, &Listener::OnNoise);
    EXPECT_TRUE(noise.Remove(static_cast<Listener*>(&loud), &Listener::OnNoise));
    EXPECT_EQ(noise.Count(), 0u);
}

TEST_F(EventTest, HandlesRemoveExactlyTheirHandler) {
    const EventHandle first = noise.Add([&](int) { trace.push_back("first"); });
    const EventHandle second = noise.Add([&](int) { trace.push_back("second"); });
    const EventHandle pair = noise.Add(&a, &Listener::OnNoise);
    Event<int> other;
    const EventHandle foreign = other.Add([](int) {});

    EXPECT_NE(first, second);
    EXPECT_FALSE(noise.Remove(foreign));
    EXPECT_FALSE(noise.Remove(EventHandle{}));
    EXPECT_TRUE(noise.Remove(first));
    EXPECT_FALSE(noise.Remove(first));
    EXPECT_TRUE(noise.Remove(pair));
    noise.Invoke(5);

    EXPECT_EQ(trace, (Strings{"second"}));
}

TEST_F(EventTest, ChangesDuringAnInvokeCountFromTheNextOne) {
    EventHandle removedLater;
    noise.Add([&](int level) {
        trace.push_back("adder:" + std::to_string(level));
        if (level == 1) {
            noise.Add([&](int l) { trace.push_back("added:" + std::to_string(l)); });
            noise.Remove(removedLater);
            noise.Remove(&a, &Listener::OnNoise);
        }
    });
    removedLater = noise.Add([&](int level) { trace.push_back("removed:" + std::to_string(level)); });
    noise.Add(&a, &Listener::OnNoise);

    noise.Invoke(1);
    EXPECT_EQ(trace, (Strings{"adder:1", "removed:1", "a:1"})) << "the invoke runs the list it began with";

    trace.clear();
    noise.Invoke(2);
    EXPECT_EQ(trace, (Strings{"adder:2", "added:2"}));
}

TEST_F(EventTest, ClearDuringAnInvokeLetsItFinish) {
    noise.Add([&](int) {
        trace.push_back("clearer");
        noise.Clear();
    });
    noise.Add(&b, &Listener::OnNoise);

    noise.Invoke(6);
    EXPECT_EQ(trace, (Strings{"clearer", "b:6"}));
    EXPECT_EQ(noise.Count(), 0u);
}

TEST_F(EventTest, ReentrantInvokesEachRunTheirOwnSnapshot) {
    noise.Add([&](int level) {
        trace.push_back("outer:" + std::to_string(level));
        if (level == 1) {
            noise.Add([&](int l) { trace.push_back("late:" + std::to_string(l)); });
            noise.Invoke(2);
        }
    });
    noise.Add(&a, &Listener::OnNoise);

    noise.Invoke(1);

    EXPECT_EQ(trace, (Strings{"outer:1", "outer:2", "a:2", "late:2", "a:1"}));
}

TEST_F(EventTest, AThrowingHandlerIsLoggedAndTheOthersRun) {
    CaptureSink log;
    noise.Add([](int) { throw std::runtime_error("noise meter broke"); });
    noise.Add(&a, &Listener::OnNoise);
    noise.Add([](int) { throw 7; });
    noise.Add(&b, &Listener::OnNoise);

    EXPECT_NO_THROW(noise.Invoke(8));

    EXPECT_EQ(trace, (Strings{"a:8", "b:8"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "noise meter broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown exception"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(EventTest, AHandlerMayDestroyTheEventItRunsFrom) {
    auto owned = std::make_unique<Event<int>>();
    owned->Add([&](int) { owned.reset(); });
    owned->Add(&a, &Listener::OnNoise);

    Event<int>* raw = owned.get();
    raw->Invoke(9);

    EXPECT_FALSE(owned);
    EXPECT_EQ(trace, (Strings{"a:9"}));
}

TEST_F(EventTest, CopiesShareHandlersUntilEitherChanges) {
    noise.Add(&a, &Listener::OnNoise);
    Event<int> copy = noise;
    copy.Add(&b, &Listener::OnNoise);

    noise.Invoke(1);
    copy.Invoke(2);

    EXPECT_EQ(trace, (Strings{"a:1", "a:2", "b:2"}));
}

TEST_F(EventTest, HandlersOfEverySizeSurviveCopiesAndRemovals) {
    auto shared = std::make_shared<int>(0);
    const std::string longText(40, 'k');
    std::array<int, 16> big{};
    big[15] = 3;
    int counted = 0;
    {
        Event<int> event;
        event.Add([shared](int level) { *shared += level; });  // small, not trivial
        const EventHandle middle = event.Add([&trace = trace, longText](int) { trace.push_back(longText); });
        event.Add([&trace = trace, big](int) { trace.push_back(std::to_string(big[15])); });  // on the heap
        event.Add([&counted, calls = 0](int) mutable { counted = ++calls; });
        Event<int> copy = event;

        event.Invoke(1);
        EXPECT_TRUE(event.Remove(middle));  // the entries after it move down
        event.Invoke(2);
        copy.Invoke(4);

        EXPECT_EQ(*shared, 7);
        EXPECT_EQ(trace, (Strings{longText, "3", "3", longText, "3"}));
        EXPECT_EQ(counted, 2) << "the copy holds its own copy of the mutable handler";
        EXPECT_EQ(shared.use_count(), 3);
    }
    EXPECT_EQ(shared.use_count(), 1) << "every stored handler is destroyed with its lists";
}

TEST_F(EventTest, HandlersTakeTheEventsArguments) {
    Event<const std::string&, float> said;
    std::string heard;
    said.Add(
        [&](const std::string& text, float volume) { heard = text + "@" + std::to_string(int(volume)); });
    said.Invoke("psst", 3.0f);
    said("hey", 4.0f);
    EXPECT_EQ(heard, "hey@4");

    Event<> ping;
    int pings = 0;
    ping.Add([&] { ++pings; });
    ping();
    EXPECT_EQ(pings, 1);
    ping.Clear();
    ping();
    EXPECT_EQ(pings, 1);
}

}  // namespace
}  // namespace Zundrel::Engine
