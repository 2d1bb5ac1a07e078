/*
 * Checks the reactions that achieve or fail a named event, above all which state keeps each from
 * repeating itself. Reactions and tests look events up by name in one shared provider, and
 * handlers on those events record the notifications. The delayed reaction goes on as Seconds or
 * Frames steps the world; the others finish within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interaction/reactions/flow/CheckableEventReactions.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/ui/framework/Fakes.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

class CheckableEventReactionsTest : public ::testing::Test, protected InteractionWorld {
protected:
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> Event(const std::string& name) {
        return checkables.GetCheckableEvent(name);
    }
    // Counts the notifications of the named event.
    void Count(const std::string& name) {
        // The name is captured by value because the handler outlives this call. Achieve and fail
        // write different lines into one list, so tests can check their order too.
        Event(name)->OnAchieve().Add([this, name] { lines.push_back("achieve " + name); });
        Event(name)->OnFail().Add([this, name] { lines.push_back("fail " + name); });
    }
    // Every reaction made here aims at the one event Alarm, so two of them in a test add up in the
    // same lines.
    AchieveCheckableEventWithDelayOnInteract& Delayed(float delay, bool justOnce) {
        auto& reaction = Object("Delayed").AddComponent<AchieveCheckableEventWithDelayOnInteract>();
        reaction.eventToAchieveOnInteractName = "Alarm";
        reaction.delay = delay;
        reaction.achieveEventJustOnce = justOnce;
        reaction.checkableEventsProvider = &checkables;
        reaction.timeAdapter = &time;
        return reaction;
    }

    Zundrel::Testing::FakeCheckableEvents checkables;
    Utils::Testing::FakeTimeAdapter time;
};

// The guard belongs to the reaction, not to the event: it is already up during the wait, and Fail,
// which clears the achieved state, does not lower it, so the last call adds nothing.
TEST_F(CheckableEventReactionsTest, TheDelayedAchieveLastsItsDelayAndGoesAheadOnceEvenAfterAFail) {
    Count("Alarm");
    auto& reaction = Delayed(1.0f, true);
    Engine::Task<> first = reaction.DoOnInteract({});
    Seconds(0.5);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(reaction.DoOnInteract({}).IsCompleted()) << "an interaction during the wait ends at once";
    Seconds(0.6);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(lines, (Lines{"achieve Alarm"}));

    Event("Alarm")->Fail();
    EXPECT_TRUE(reaction.DoOnInteract({}).IsCompleted());
    Seconds(1.5);
    EXPECT_EQ(lines, (Lines{"achieve Alarm", "fail Alarm"}));
}

TEST_F(CheckableEventReactionsTest, TheDelayedAchieveWithoutTheGuardAchievesOnEveryCallEvenAtZeroDelay) {
    Count("Alarm");
    auto& zero = Delayed(0.0f, false);
    zero.DoOnInteract({}).Forget();
    Frames(1);
    EXPECT_EQ(lines, (Lines{"achieve Alarm"}));

    auto& later = Delayed(1.0f, false);
    Engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    later.DoOnInteract(cancelled.Token()).Forget();  // the interaction's token does not cut the delay
    Seconds(0.5);
    later.DoOnInteract({}).Forget();
    // The two waits overlap: they end 1.0 and 1.5 s after the first call, and this step reaches
    // 1.6. With the zero-delay one that makes three achieves, though the event was already
    // achieved after the first.
    Seconds(1.1);
    EXPECT_EQ(lines, (Lines{"achieve Alarm", "achieve Alarm", "achieve Alarm"}));
}

// Here the event's own state is the guard: the second call finds Door achieved and adds nothing,
// Fail opens the way again, and Window starts out unachieved. With achieveEventJustOnce off, an
// achieved Window is achieved and notified once more.
TEST_F(CheckableEventReactionsTest, TheInstantAchieveIsGuardedByTheEventsOwnStateAndCanBeRetargeted) {
    Count("Door");
    Count("Window");
    auto& reaction = Object("Achiever").AddComponent<AchieveCheckableEventOnInteract>();
    reaction.eventToAchieveOnInteractName = "Door";
    reaction.checkableEventsProvider = &checkables;
    reaction.DoOnInteract({}).Forget();
    reaction.DoOnInteract({}).Forget();
    Event("Door")->Fail();
    reaction.DoOnInteract({}).Forget();
    static_cast<IAchieveEventConfigurable&>(reaction).SetEventToAchieveName("Window");
    reaction.DoOnInteract({}).Forget();
    EXPECT_EQ(lines, (Lines{"achieve Door", "fail Door", "achieve Door", "achieve Window"}));

    lines.clear();
    reaction.achieveEventJustOnce = false;
    reaction.DoOnInteract({}).Forget();
    EXPECT_EQ(lines, (Lines{"achieve Window"}));
}

TEST_F(CheckableEventReactionsTest, TheFailWithItsGuardFailsOnlyAnAchievedEvent) {
    struct Case {
        bool justOnce;
        bool achieved;
        bool notifies;
    };
    for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        // A fresh provider for each case, or the state of Lamp would carry over into the next.
        Zundrel::Testing::FakeCheckableEvents fresh;
        auto event = fresh.GetCheckableEvent("Lamp");
        if (c.achieved) {
            event->Achieve();
        }
        int fails = 0;
        event->OnFail().Add([&fails] { ++fails; });
        auto& reaction = Object("Failer").AddComponent<FailCheckableEventOnInteract>();
        reaction.eventToFailOnInteractName = "Lamp";
        reaction.failEventJustOnce = c.justOnce;
        reaction.checkableEventsProvider = &fresh;
        reaction.DoOnInteract({}).Forget();
        EXPECT_EQ(fails, c.notifies ? 1 : 0) << c.justOnce << c.achieved;
        EXPECT_FALSE(event->Achieved());
    }
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
