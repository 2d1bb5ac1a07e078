/*
 * Checks when view conditions report themselves met and when they raise their dirty event.
 * Conditions are built on dormant objects, given their fields and a listener, and only then woken;
 * the tests then drive the fixture's checkable events by name or change what the fake hand holds.
 * The table of cases covers the met rule alone, and the single tests cover notifications, the
 * typed provider, the grabbed item and a condition that got no service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/ui/framework/helpers/HelpersFixture.h"
#include "ui/framework/helpers/ShowViewConditions.h"

namespace Zundrel::Views {
namespace {

using Testing::FakeItem;
using Testing::HelpersFixture;

class ShowViewConditionsTest : public HelpersFixture {
public:
    // Fields are set before Wake, so code that runs on waking already sees the names and the flag.
    // The listener is added before it too, so a dirty event raised while waking would be counted.
    template <class T>
    T& MakeCondition(std::vector<std::string> names, bool metWhenAchieved) {
        Engine::SceneObject& object = Dormant("Condition");
        T& condition = AddInjected<T>(object);
        condition.eventsToCheckName = std::move(names);
        condition.conditionIsMetWhenAchieved = metWhenAchieved;
        condition.OnConditionsDirtyEvent().Add([this] { ++dirty; });
        Wake(object);
        return condition;
    }
    void Achieve(const std::string& name) { checkables.GetCheckableEvent(name)->Achieve(); }
    void Fail(const std::string& name) { checkables.GetCheckableEvent(name)->Fail(); }

    // Shared by all conditions a test makes through MakeCondition and not reset in between, so the
    // expected values are running totals.
    int dirty = 0;
};

// One row: achieved is applied first, listed and metWhenAchieved become the condition's fields,
// and met is the expected answer.
struct CheckableCase {
    const char* name;
    std::vector<std::string> listed;
    bool metWhenAchieved;
    std::vector<std::string> achieved;
    bool met;
};

class CheckableConditionTest : public ShowViewConditionsTest,
                               public ::testing::WithParamInterface<CheckableCase> {};

TEST_P(CheckableConditionTest, MetWhenEveryListedEventHasTheWantedState) {
    const CheckableCase& c = GetParam();
    // The events are achieved before the condition exists, so its answer has to come from the
    // state the events hold and not from a notification it heard.
    for (const std::string& name : c.achieved) {
        Achieve(name);
    }
    auto& condition = MakeCondition<ShowViewCheckableAchievedCondition>(c.listed, c.metWhenAchieved);
    EXPECT_EQ(condition.ConditionIsMet(), c.met);
}

// An empty list is met under either flag, as no listed event can contradict it. With the flag
// false a single achieved event is enough to spoil the result: A and B listed with B achieved
// gives false.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckableConditionTest,
    ::testing::Values(CheckableCase{"EmptyListIsMet", {}, true, {}, true},
                      CheckableCase{"EmptyListIsMetEitherWay", {}, false, {}, true},
                      CheckableCase{"OneOfTwoAchieved", {"A", "B"}, true, {"A"}, false},
                      CheckableCase{"BothAchieved", {"A", "B"}, true, {"B", "A"}, true},
                      CheckableCase{"NoneAchievedNeverLookedUp", {"A", "B"}, false, {}, true},
                      CheckableCase{"OneAchievedWhenNoneWanted", {"A", "B"}, false, {"B"}, false},
                      CheckableCase{"NamesAreCaseSensitive", {"Door"}, true, {"door"}, false},
                      CheckableCase{"ListedTwice", {"A", "A"}, true, {"A"}, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ShowViewConditionsTest, CheckableConditionTurnsDirtyAtEveryAchieveAndFail) {
    auto& condition = MakeCondition<ShowViewCheckableAchievedCondition>({"A", "B"}, true);
    Achieve("A");
    Achieve("B");
    EXPECT_TRUE(condition.ConditionIsMet());
    EXPECT_EQ(dirty, 2);

    Fail("A");
    EXPECT_FALSE(condition.ConditionIsMet());
    EXPECT_EQ(dirty, 3);
    Achieve("B");  // already achieved: still news
    Achieve("Other");
    // Of the last two calls only the repeated B counts, taking 3 to 4; Other is not in the list.
    EXPECT_EQ(dirty, 4);

    // A and B are both listed, so a subscription that outlived the condition would push the count
    // past 4.
    world.DestroyImmediate(condition);
    Achieve("A");
    Fail("B");
    EXPECT_EQ(dirty, 4);
}

TEST_F(ShowViewConditionsTest, AssetConditionReadsTheTypedEventsAndIgnoresTheAsset) {
    auto& condition = MakeCondition<ShowViewCheckableAssetAchievedCondition>({"Placed"}, true);
    const auto placed = assetCheckables.GetCheckableEvent("Placed");
    EXPECT_FALSE(condition.ConditionIsMet());
    Achieve("Placed");  // the simple event of that name is another event
    EXPECT_FALSE(condition.ConditionIsMet());
    EXPECT_EQ(dirty, 0);

    // A null asset still achieves the event, since the condition asks only whether it is achieved.
    placed->Achieve(nullptr);
    EXPECT_TRUE(condition.ConditionIsMet());
    placed->Fail();
    EXPECT_FALSE(condition.ConditionIsMet());
    EXPECT_EQ(dirty, 2);

    // Placed has just failed and Fresh was never achieved, so a condition wanting both unachieved
    // is met. It feeds the same counter, so both conditions have to go before the last achieve if
    // dirty is to stay at 2.
    auto& unwanted = MakeCondition<ShowViewCheckableAssetAchievedCondition>({"Placed", "Fresh"}, false);
    EXPECT_TRUE(unwanted.ConditionIsMet());
    world.DestroyImmediate(condition);
    world.DestroyImmediate(unwanted);
    placed->Achieve(nullptr);
    EXPECT_EQ(dirty, 2);
}

TEST_F(ShowViewConditionsTest, GrabbedItemConditionLooksAtTheItemInTheHand) {
    Engine::SceneObject& object = Dormant("Condition");
    auto& condition = AddInjected<ShowViewGrabbedItemCondition>(object);
    // The second entry covers withoutAsset below, which is given no identifier and is still
    // expected to match.
    condition.grabbables = {"Key", "unnamed"};
    int raised = 0;
    condition.OnConditionsDirtyEvent().Add([&raised] { ++raised; });
    Engine::SceneObject& items = Dormant("Items");
    auto& key = items.AddComponent<FakeItem>();
    key.identifier = "Key";
    Engine::SceneObject& other = Dormant("Other");
    auto& lowerCase = other.AddComponent<FakeItem>();
    lowerCase.identifier = "key";
    Engine::SceneObject& bare = Dormant("Bare");
    auto& withoutAsset = bare.AddComponent<FakeItem>();
    Wake(object);

    struct Case {
        Game::Interaction::IGrabbable* inHand;
        bool met;
    };
    for (const Case& c :
         {Case{nullptr, false}, Case{&key, true}, Case{&lowerCase, false}, Case{&withoutAsset, true}}) {
        // Nothing tells the condition that the hand changed, so it has to read the grabber at each
        // call; the zero count at the end confirms that no dirty event was raised.
        grabber.current = c.inHand;
        EXPECT_EQ(condition.ConditionIsMet(), c.met)
            << (c.inHand != nullptr ? c.inHand->ItemIdentifier() : std::string("empty hand"));
    }
    EXPECT_EQ(raised, 0);
}

TEST_F(ShowViewConditionsTest, ConditionWithoutItsServiceIsUnmetAndSaysWhy) {
    Engine::SceneObject& object = Dormant("Unwired");
    // Added without AddInjected, so the provider field stays unset.
    auto& condition = object.AddComponent<ShowViewCheckableAchievedCondition>();
    // The sink exists before the object wakes, so an error is caught whether it is logged on
    // waking or when the condition is asked.
    const Engine::CaptureSink log;
    Wake(object);
    EXPECT_FALSE(condition.ConditionIsMet());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Unwired': field 'checkableEventsProvider'"));
}

}  // namespace
}  // namespace Zundrel::Views
