/*
 * Tests reactions that fold several flags, fills or container contents into one outcome: a count
 * message, a choice between two doors, one selected tap, or a code that matches. Each test sets a
 * component's fields and services by hand before its first frame or before Live, so they are in
 * place when it starts. It is then driven through the fixture's flags or through the local Jug and
 * Box, which raise their events after changing their own state. Outcomes are read from the shown
 * messages, the log, the watched flags or the doors' counters.
 */
#include "game/world/aggregates/AggregatingReactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/world/WorldFakes.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/ui/hud/FakeGameMessageView.h"

namespace Zundrel::Game::Environment {
namespace {

using Testing::Lines;

// Keeps codes in a plain map; registering an id again replaces its code.
class Passwords final : public Interaction::IPasswordsProvider {
public:
    std::map<std::string, std::string> codes;

    // Compares an optional with a string: an unknown id gives an empty optional, which equals no
    // string at all, not even an empty one.
    bool CheckPassword(const std::string& id, const std::string& value) const override {
        return GetPassword(id) == value;
    }
    void RegisterPassword(const std::string& id, const std::string& value) override { codes[id] = value; }
    std::optional<std::string> GetPassword(const std::string& id) const override {
        const auto it = codes.find(id);
        return it == codes.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// A jug with named contents; each pour adds one to its entry and raises OnFill.
class Jug final : public Engine::Component, public Interaction::IFillable {
public:
    std::vector<Interaction::FillItem> entries;

    const std::vector<Interaction::FillItem>& FillEvents() const override { return entries; }
    void SetFillEvents(std::vector<Interaction::FillItem> value) override { entries = std::move(value); }
    Engine::Event<const std::string&>& OnFill() override { return onFill_; }
    Engine::Event<>& OnUnFill() override { return onUnFill_; }
    // Counts go up before the event is raised, so a listener that reads FillEvents sees the new
    // value. Entries sharing a name all go up, and the event is raised even when no entry has that
    // name.
    void Fill(const std::string& name) override {
        for (auto& entry : entries) {
            if (entry.fillEventName == name) {
                ++entry.count;
            }
        }
        onFill_.Invoke(name);
    }
    void UnFill() override {}
    Engine::Color StartColor() const override { return {}; }
    Engine::Color GetColor() const override { return {}; }

private:
    Engine::Event<const std::string&> onFill_;
    Engine::Event<> onUnFill_;
};

class Box final : public Engine::Component, public Interaction::IObjectContainer<Interaction::IGrabbable> {
public:
    // Returns a copy, so a caller can loop over it while items are added or removed.
    std::vector<Interaction::IGrabbable*> Objects() const override { return items_; }
    void Add(Interaction::IGrabbable* item) override {
        items_.push_back(item);
        onAdded_.Invoke(item);
    }
    // The item must be in the box, because erase needs a valid position. Only the first match
    // goes, and listeners are told after it has left the list.
    void Remove(Interaction::IGrabbable* item) override {
        items_.erase(std::find(items_.begin(), items_.end(), item));
        onRemoved_.Invoke(item);
    }
    Engine::Event<Interaction::IGrabbable*>& OnAddedItem() override { return onAdded_; }
    Engine::Event<Interaction::IGrabbable*>& OnRemovedItem() override { return onRemoved_; }

private:
    std::vector<Interaction::IGrabbable*> items_;
    Engine::Event<Interaction::IGrabbable*> onAdded_, onRemoved_;
};

// GoogleTest builds a new fixture for each test, so a code registered in one test is unknown in
// the next.
class AggregatingReactionsTest : public Testing::WorldFixture {
protected:
    Passwords passwords;
};

// Calls are counted, not distinct flags. A, A, C, B are four calls against three names, so the
// counts run 1, 2, 3, 4 and the last message reads "4 of 3". Only the message where the count
// equals the total depends on showTextInLastOne; the one after it is shown either way.
TEST_F(AggregatingReactionsTest, TheCounterCountsEveryAchieveCallAndSkipsTheLastOneUnlessTold) {
    Localization::Testing::FakeLocalizationService localization;
    // {0} appears twice to check that each occurrence is replaced, not just the first.
    localization.table["found_count"] = "Found {0} of {1} ({0})";
    for (const bool showLast : {false, true}) {
        SCOPED_TRACE(showLast ? "shown for the last one" : "not for the last one");
        // A new view for each round, so its messages start out empty.
        Views::Testing::FakeGameMessageView& view =
            Object("Message").AddComponent<Views::Testing::FakeGameMessageView>();
        Testing::FakeCanvasRoot canvas;
        canvas.views = {&view};
        Engine::SceneObject& counterObject = Object("Counter");
        auto& counter = counterObject.AddComponent<ShowCountOnAchieveSeveralCheckableEvents>();
        counter.eventsToCheckName = {"A", "B", "C"};
        counter.messageText = "found_count";
        counter.showTextInLastOne = showLast;
        counter.checkableEventsProvider = &events;
        counter.localizationService = &localization;
        counter.canvasRoot = &canvas;
        Frames(1);

        Achieve("A");
        Achieve("A");
        Achieve("C");
        Achieve("B");
        Lines expected = {"Found 1 of 3 (1)", "Found 2 of 3 (2)"};
        if (showLast) {
            expected.push_back("Found 3 of 3 (3)");
        }
        expected.push_back("Found 4 of 3 (4)");
        EXPECT_EQ(view.messages, expected);
        EXPECT_EQ(view.colors.front(), (Engine::Color{0, 0, 0, 0}));
        // Once the counter is gone, another Achieve must add no message; a handler left behind on
        // the flag would show up here as an extra one.
        world.Destroy(counterObject);
        Frames(1);
        Achieve("A");
        EXPECT_EQ(view.messages.size(), expected.size());
        // The second round uses the same three names on the same provider.
        events.Reset();
    }
}

// Red is achieved, failed and achieved again, which makes 1 - 1 + 1 = 1 against two names, so the
// wrong door is used. Counting achievements alone would already give 2. Blue then brings the sum
// to 2 and the right door is used.
TEST_F(AggregatingReactionsTest, TheChoiceUsesAchievementsMinusFailures) {
    Engine::SceneObject& right = Object("RightDoor");
    Engine::SceneObject& wrong = Object("WrongDoor");
    Engine::SceneObject& lever = Object("Lever");
    auto& choice = lever.AddComponent<InteractIfMultipleCheckableEventsAchievedOrFailed>();
    choice.eventsToCheckName = {"Red", "Blue"};
    choice.achievedInteractable = &right;
    choice.failedInteractable = &wrong;
    choice.checkableEventsProvider = &events;
    auto& rightDoor = right.AddComponent<Testing::FakeInteractable>();
    auto& wrongDoor = wrong.AddComponent<Testing::FakeInteractable>();
    Frames(1);

    Achieve("Red");
    Fail("Red");
    Achieve("Red");
    // The task is not awaited; the fake door counts without waiting, so the result can be checked
    // on the next line.
    choice.DoOnInteract({}).Forget();
    EXPECT_EQ(wrongDoor.interactions, 1);
    EXPECT_EQ(rightDoor.interactions, 0);
    Achieve("Blue");
    choice.DoOnInteract({}).Forget();
    EXPECT_EQ(rightDoor.interactions, 1);
}

// Each Achieve of B fills B, then fails and unfills the others in list order, A before C.
// Achieving B when it is already achieved runs the whole pass again, hence the same five lines
// twice.
TEST_F(AggregatingReactionsTest, AchievingOneChoiceFailsEveryOtherOneEachTime) {
    Engine::SceneObject& selector = Object("Taps");
    auto& taps = selector.AddComponent<FillOrUnFillOnAchieveOrFailMultipleCheckableEvents>();
    taps.fillableItems.resize(3);
    taps.fillableItems[0].fillUnfillEventName = "A";
    taps.fillableItems[1].fillUnfillEventName = "B";
    taps.fillableItems[2].fillUnfillEventName = "C";
    taps.checkableEventsProvider = &events;
    Frames(1);

    Achieve("B");
    Achieve("B");
    EXPECT_TRUE(Achieved("B"));
    const Lines once = {"On Fill Fillable Item B", "Fail event A", "On UNFill Fillable Item A",
                        "Fail event C", "On UNFill Fillable Item C"};
    Lines twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(LogLines(), twice);
}

// The counts are written side by side in the order of the jug's entries: Red, Green, Blue. Red
// gives 100, Red again 200, and Blue 201, which is the code. Green then makes it 211, and the flag
// is neither failed nor achieved a second time.
TEST_F(AggregatingReactionsTest, FillCountsSpellingTheCodeAchieveTheEventOnce) {
    passwords.RegisterPassword("JugCode", "201");
    Engine::SceneObject& jugObject = Object("Jug");
    auto& jug = jugObject.AddComponent<Jug>();
    jug.entries.resize(3);
    jug.entries[0].fillEventName = "Red";
    jug.entries[1].fillEventName = "Green";
    jug.entries[2].fillEventName = "Blue";
    auto& check = jugObject.AddComponent<AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount>();
    check.eventToAchieveOrFailName = "JugRight";
    check.passwordID = "JugCode";
    check.passwordsProvider = &passwords;
    check.checkableEventsProvider = &events;
    Frames(1);
    // Watching starts after the first frame, so lines holds only what the fills cause.
    Watch("JugRight");

    jug.Fill("Red");
    jug.Fill("Red");
    EXPECT_TRUE(lines.empty());
    jug.Fill("Blue");
    EXPECT_EQ(lines, Lines{"JugRight achieved"});
    jug.Fill("Green");
    EXPECT_EQ(lines, Lines{"JugRight achieved"});
    EXPECT_EQ(LogLines(), (Lines{"Result = 100", "Result = 200", "Result = 201", "achieve event JugRight",
                                 "Result = 211"}));
}

// Code "12" means one apple and two pears, in the order of grabbableItemIdentifiers and not of
// adding. The third Add completes it; removing pear1 breaks it and fails the flag. Removing the
// apple and putting it back moves between two wrong contents, so nothing is raised until pear1
// returns.
TEST_F(AggregatingReactionsTest, TheContainerRaisesItsEventOnlyWhenTheMatchChanges) {
    passwords.RegisterPassword("Shelf", "12");
    Engine::SceneObject& shelf = Object("Shelf");
    auto& box = shelf.AddComponent<Box>();
    Interaction::Testing::FakeGrabbable apple, pear1, pear2;
    apple.identifier = "Apple";
    // Items are counted by identifier, so the two pears are interchangeable.
    pear1.identifier = pear2.identifier = "Pear";
    Engine::SceneObject& checker = Dormant("ShelfCheck");
    auto& check = checker.AddComponent<AchieveOrFailCheckableEventOnFulfillGrabbables>();
    check.eventToAchieveOrFailName = "ShelfRight";
    check.passwordID = "Shelf";
    check.grabbableItemIdentifiers = {"Apple", "Pear"};
    check.container = &shelf;
    check.passwordsProvider = &passwords;
    check.checkableEventsProvider = &events;
    // Waking comes last, when the container, the code and the flag provider are already set.
    Live(checker);
    Watch("ShelfRight");

    box.Add(&pear1);
    box.Add(&apple);
    box.Add(&pear2);
    box.Remove(&pear1);
    box.Remove(&apple);
    box.Add(&apple);
    box.Add(&pear1);
    EXPECT_EQ(lines, (Lines{"ShelfRight achieved", "ShelfRight failed", "ShelfRight achieved"}));
}

// No code is registered under this id and no identifiers are listed. Adding the apple forces a
// check, and a missing code has to count as no match.
TEST_F(AggregatingReactionsTest, AnUnknownCodeNeverMatchesEvenAnEmptyString) {
    Engine::SceneObject& shelf = Object("Shelf");
    auto& box = shelf.AddComponent<Box>();
    Engine::SceneObject& checker = Dormant("ShelfCheck");
    auto& check = checker.AddComponent<AchieveOrFailCheckableEventOnFulfillGrabbables>();
    check.eventToAchieveOrFailName = "ShelfRight";
    check.passwordID = "Unknown";
    check.container = &shelf;
    check.passwordsProvider = &passwords;
    check.checkableEventsProvider = &events;
    Live(checker);
    Interaction::Testing::FakeGrabbable apple;
    box.Add(&apple);
    EXPECT_FALSE(Achieved("ShelfRight"));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
