/*
 * Pins down how named flags are created, shared, raised and forgotten. A lookup by name creates
 * the flag when it is new and otherwise hands back the same object, so listeners and achievers
 * meet through the name alone, whichever comes first. Reset breaks that link: the next lookup
 * makes a fresh flag, while a pointer taken earlier still leads to the old one. The typed
 * providers follow the same pattern but pass a value along with the achievement.
 */
#include "foundation/checkable_events/CheckableEventsProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zundrel::CheckableEvents {
namespace {

TEST(CheckableEventsProviderTest, NamesAreExactAndCaseSensitiveAndEachIsCreatedOnce) {
    CheckableEventsProvider provider;
    std::vector<std::string> added;
    // Records the name of each newly created flag. The six lookups below make four flags, since
    // the repeats of \"Door\" and of the empty name find existing ones.
    provider.OnAddCheckableEvent().Add([&](const std::string& name) { added.push_back(name); });

    const auto door = provider.GetCheckableEvent("Door");
    const auto lowerDoor = provider.GetCheckableEvent("door");
    const auto spaced = provider.GetCheckableEvent("Door ");
    const auto empty = provider.GetCheckableEvent("");
    EXPECT_NE(door, lowerDoor);
    EXPECT_NE(door, spaced);
    EXPECT_EQ(provider.GetCheckableEvent("Door"), door);
    EXPECT_EQ(provider.GetCheckableEvent(""), empty);
    EXPECT_EQ(door->Name(), "Door");
    EXPECT_FALSE(door->Achieved());
    EXPECT_EQ(added, (std::vector<std::string>{"Door", "door", "Door ", ""}));
}

TEST(CheckableEventsProviderTest, AListenerThatLooksTheNameUpFirstHearsTheLaterAchiever) {
    CheckableEventsProvider provider;
    int heard = 0;
    // The returned pointer is dropped at once. The provider keeps the flag and its listener until
    // the next lookup.
    provider.GetCheckableEvent("GeneratorOn")->OnAchieve().Add([&] { ++heard; });
    provider.GetCheckableEvent("GeneratorOn")->Achieve();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(provider.GetCheckableEvent("GeneratorOn")->Achieved());
}

TEST(CheckableEventsProviderTest, EveryAchieveAndFailNotifiesWhateverTheFlagWas) {
    CheckableEventsProvider provider;
    const auto flag = provider.GetCheckableEvent("Lever");
    std::vector<std::string> calls;
    // The handlers read the flag while they are being called, so the recorded texts also prove
    // that the state changes before the listeners hear of it.
    flag->OnAchieve().Add([&] { calls.push_back(flag->Achieved() ? "achieve:set" : "achieve:clear"); });
    flag->OnFail().Add([&] { calls.push_back(flag->Achieved() ? "fail:set" : "fail:clear"); });

    flag->Fail();  // not achieved yet: still notifies
    flag->Achieve();
    flag->Achieve();  // already achieved: notifies again
    flag->Fail();
    EXPECT_EQ(calls, (std::vector<std::string>{"fail:clear", "achieve:set", "achieve:set", "fail:clear"}));
    EXPECT_FALSE(flag->Achieved());
}

TEST(CheckableEventsProviderTest, ALateListenerIsNotCalledForAnEarlierAchievement) {
    CheckableEventsProvider provider;
    provider.GetCheckableEvent("Key")->Achieve();
    int heard = 0;
    const auto key = provider.GetCheckableEvent("Key");
    // Subscribing does not replay the past. A listener that may come late has to read Achieved()
    // itself, as the last check does.
    key->OnAchieve().Add([&] { ++heard; });
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(key->Achieved());
}

TEST(CheckableEventsProviderTest, ResetDropsEveryEventSoOldListenersAreNeverReachedByName) {
    CheckableEventsProvider provider;
    std::vector<std::string> added;
    // This subscription belongs to the provider and not to a flag, so it survives Reset and hears
    // the name being created a second time.
    provider.OnAddCheckableEvent().Add([&](const std::string& name) { added.push_back(name); });
    int oldHeard = 0;
    // Holding the old flag keeps its address in use, so the inequality below cannot be spoiled by
    // a new flag placed at the same address.
    const auto old = provider.GetCheckableEvent("GameCompleted");
    old->OnAchieve().Add([&] { ++oldHeard; });
    old->Achieve();

    provider.Reset();
    const auto fresh = provider.GetCheckableEvent("GameCompleted");
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(fresh->Achieved());
    EXPECT_EQ(fresh->OnAchieve().Count(), 0u);
    fresh->Achieve();
    EXPECT_EQ(oldHeard, 1) << "the handler of the old object is not reached through the name";
    EXPECT_EQ(added, (std::vector<std::string>{"GameCompleted", "GameCompleted"}));

    // A holder of the old object keeps a live, detached event (no dangling pointer).
    EXPECT_TRUE(old->Achieved());
    EXPECT_EQ(old->Name(), "GameCompleted");
}

TEST(CheckableEventsProviderTest, AHandlerMayResetTheProviderDuringTheAchieve) {
    CheckableEventsProvider provider;
    int second = 0;
    // The first handler empties the provider while the flag is still calling its listeners. The
    // remaining handler must run all the same, and the lookup after that finds a new flag that is
    // not achieved.
    provider.GetCheckableEvent("End")->OnAchieve().Add([&] { provider.Reset(); });
    provider.GetCheckableEvent("End")->OnAchieve().Add([&] { ++second; });
    provider.GetCheckableEvent("End")->Achieve();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(provider.GetCheckableEvent("End")->Achieved());
}

TEST(CheckableEventsProviderTest, ThePersistentProviderKeepsItsFlagsWhenTheMainOneIsReset) {
    CheckableEventsProvider main;
    PersistentCheckableEventsProvider persistent;
    // Both references name the same object. The flag is set through one interface and read through
    // the other, so the two must share one set of flags.
    IPersistentCheckableEventsProvider& asPersistent = persistent;
    ICheckableEventsProvider& asProvider = persistent;
    main.GetCheckableEvent("TutorialSeen")->Achieve();
    asPersistent.GetCheckableEvent("TutorialSeen")->Achieve();

    main.Reset();  // what the game loop does at the end of a game
    EXPECT_FALSE(main.GetCheckableEvent("TutorialSeen")->Achieved());
    EXPECT_TRUE(asProvider.GetCheckableEvent("TutorialSeen")->Achieved());
}

TEST(CheckableTypedEventsProviderTest, HandsTheValueToListenersWithoutKeepingIt) {
    CheckableTypedEventsProvider<std::string> provider;
    std::vector<std::string> values;
    const auto selected = provider.GetCheckableEvent("Selected");
    selected->OnAchieve().Add([&](const std::string& v) { values.push_back(v); });
    EXPECT_EQ(provider.GetCheckableEvent("Selected"), selected);
    EXPECT_NE(provider.GetCheckableEvent("selected"), selected);

    // The same value is sent twice and arrives twice: equal values are not merged into one call.
    provider.GetCheckableEvent("Selected")->Achieve("Hammer");
    provider.GetCheckableEvent("Selected")->Achieve("Hammer");
    EXPECT_EQ(values, (std::vector<std::string>{"Hammer", "Hammer"}));

    std::vector<std::string> late;
    // A typed flag remembers that it was achieved but offers a late listener no value, so whoever
    // needs the value must subscribe beforehand.
    selected->OnAchieve().Add([&](const std::string& v) { late.push_back(v); });
    EXPECT_TRUE(late.empty()) << "an earlier value is not replayed";
    EXPECT_TRUE(selected->Achieved());

    int failed = 0;
    selected->OnFail().Add([&] { ++failed; });
    selected->Fail();
    selected->Fail();
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(selected->Achieved());
}

TEST(CheckableTypedEventsProviderTest, ResetForgetsTheTypedEvents) {
    CheckableTypedEventsProvider<int> provider;
    int heard = 0;
    const auto code = provider.GetCheckableEvent("Code");
    // The handler stores the value instead of counting calls, so a stray call from the fresh flag
    // would turn 42 into 7 and show up in the last check.
    code->OnAchieve().Add([&](int v) { heard = v; });
    code->Achieve(42);
    provider.Reset();
    const auto fresh = provider.GetCheckableEvent("Code");
    EXPECT_NE(fresh, code);
    EXPECT_FALSE(fresh->Achieved());
    fresh->Achieve(7);
    EXPECT_EQ(heard, 42);
}

}  // namespace
}  // namespace Zundrel::CheckableEvents
