/*
 * Exercises the cheat manager and its elements from the request by name to the effect on the
 * player. The manager looks among the active elements below its own object for a single match,
 * hides the pause button, runs the element's cheat and shows the button again. An element lets its
 * reactions run and then does its own part: handing over an item, moving the player or showing a
 * code. The fixture creates elements under the manager for that reason, and the scripted reactions
 * write to a shared list so that order and overlap can be compared. Further tests cover where an
 * item is said to lie when it is switched off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/Waits.h"
#include "game/flow/interface/PuzleDataAsset.h"
#include "game/hints/cheat/CheatElements.h"
#include "game/hints/cheat/CheatItemPositionProviders.h"
#include "game/hints/cheat/CheaterManager.h"
#include "tests/game/hints/HintsFixture.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/ui/hud/FakeGameMessageView.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Data::Progression::Cheat::Testing {
namespace {

using Game::Interaction::Testing::FakeGrabbableComponent;

// A named element that notes its cheat.
class FakeElement final : public Engine::Component, public ICheatElement {
public:
    std::string name;
    // Borrowed from the fixture and used without a check, so it must be set before the element is
    // cheated.
    Lines* lines = nullptr;

    std::string Name() const override { return name; }
    std::string TextToDisplay() const override { return ""; }
    Engine::Vector3 ElementPosition() const override { return transform().position(); }
    // Not a coroutine: the line is written during the call and the returned task is already
    // complete.
    Engine::Task<> DoCheat(Engine::CancellationToken) override {
        lines->push_back("cheat " + name);
        return Engine::CompletedTask();
    }
};

class FixedSelector final : public CheatElementSelector {
public:
    // Null until a test chooses an element; the selection is fixed by hand and follows no game
    // state.
    ICheatElement* selected = nullptr;
    ICheatElement* CheatElementSelected() const override { return selected; }
};

// A cheat reaction that notes its start and end; it can wait game time first, or fail.
class ScriptedCheatReaction final : public Engine::Component, public IOnCheat {
public:
    Lines* lines = nullptr;
    std::string label;
    double waitSeconds = 0.0;
    bool fails = false;

    // Start is noted at once, then comes the wait, then either the failure or the end. With a wait
    // of 0.1 and fails set, the list gets the start line and nothing more from this reaction.
    Engine::Task<> DoOnCheat(Engine::CancellationToken token) override {
        lines->push_back(label + " start");
        // Without a wait the coroutine does not suspend, so start and end are noted back to back.
        if (waitSeconds > 0.0) {
            co_await Engine::Delay(Engine::Seconds(waitSeconds), token);
        }
        if (fails) {
            // Thrown inside a coroutine, so the error travels in the task and surfaces where the
            // task is awaited.
            throw std::runtime_error(label + " broke");
        }
        lines->push_back(label + " end");
    }
};

// The title is skipped; what counts is how often the window was shown and hidden, which the base
// keeps.
class FakeTransition final : public Game::Input::Testing::FakeWindow, public Views::ISceneTransitionView {
public:
    Engine::Task<> ShowTitle(const std::string&, const std::string&, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
};

// A hints screen that raises what a test tells it to.
class FakeHintsView final : public Views::View, public Vorn::Game::Hints::IHintsUIView {
public:
    using View::Hide;
    using View::Show;
    // Public so that a test can raise the request itself, as a press on the screen would.
    Engine::Event<const std::string&> onCheat;
    Engine::Event<const std::string&, bool> onRadar, onAdvancedRadar;
    Engine::Event<const std::string&>& OnCheat() override { return onCheat; }
    Engine::Event<const std::string&, bool>& OnRadar() override { return onRadar; }
    Engine::Event<const std::string&, bool>& OnAdvancedRadar() override { return onAdvancedRadar; }
    // The screen's entries and pages play no part here.
    Engine::Event<>& OnCloseHintsViewActionBegin() override { return onClose; }
    const std::vector<Vorn::Game::Hints::IHintModule*>& Modules() const override { return modules; }
    Vorn::Game::Hints::IHintModule* SelectedModule() const override { return nullptr; }
    void SelectItemAndShow(const Scriptables::Items::IItemData*) override {}
    void SelectPuzleAndShow(const Scriptables::Puzles::IPuzleData*) override {}
    void SelectItem(const Scriptables::Items::IItemData*) override {}
    void SelectPuzle(const Scriptables::Puzles::IPuzleData*) override {}
    void Init() override {}
    Engine::Event<> onClose;
    std::vector<Vorn::Game::Hints::IHintModule*> modules;
};

std::shared_ptr<Scriptables::Items::ItemDataAsset> ItemAsset(const std::string& name) {
    auto asset = std::make_shared<Scriptables::Items::ItemDataAsset>();
    asset->itemName = name;
    return asset;
}

class CheaterManagerTest : public ::testing::Test, protected HintsWorld {
protected:
    CheaterManagerTest() {
        auto& object = Object("Cheats");
        // The manager sits in the fixture's world, which owns it; the pointer is just a handle for
        // the tests.
        manager = &object.AddComponent<CheaterManager>();
        manager->canvasRoot = &canvas;
        manager->gameInputControllerManager = &input;
        manager->ctProvider = &tokens;
        manager->gameRestarter = &restarter;
    }
    // Placed under the manager unless a parent is given, because that is where the lookup
    // searches. A given parent should itself lie below the manager if the element is to be found.
    FakeElement& Element(const std::string& name, Engine::SceneObject* parent = nullptr) {
        auto& element =
            Object(name, parent != nullptr ? parent : &manager->gameObject()).AddComponent<FakeElement>();
        element.name = name;
        element.lines = &lines;
        return element;
    }
    // An item on its own object, registered with the items facade; switched off when told.
    FakeGrabbableComponent& Item(const std::string& name, bool active) {
        // The object's own name gets a suffix, while the facade and the identifier use the plain
        // name. The lookup of an instance goes by the plain name.
        auto& object = Object(name + "Item");
        auto& grabbable = object.AddComponent<FakeGrabbableComponent>();
        grabbable.identifier = name;
        items.instances[name] = &object;
        // Comes after the component has been added, so an item can be complete and registered yet
        // switched off.
        object.SetActive(active);
        return grabbable;
    }
    template <class T>
    T& CheatItemElement(const std::string& name) {
        auto& element = Object(name + "Cheat", &manager->gameObject()).AddComponent<T>();
        // The element is asked for by this asset's name: the object is called "KeyCheat" but
        // Cheat("Key") finds it.
        element.grabbableItemDataAsset = ItemAsset(name);
        element.itemsFacade = &items;
        element.player = &player;
        return element;
    }
    // Goes on the element's own object, which is where the element looks for its reactions. They
    // start in the order they were added.
    ScriptedCheatReaction& Reaction(Engine::SceneObject& object, const std::string& label, double wait = 0.0,
                                    bool fails = false) {
        auto& reaction = object.AddComponent<ScriptedCheatReaction>();
        reaction.lines = &lines;
        reaction.label = label;
        reaction.waitSeconds = wait;
        reaction.fails = fails;
        return reaction;
    }
    Engine::Task<> Cheat(const std::string& name) { return manager->Cheat(name, {}); }

    CheaterManager* manager = nullptr;
};

TEST_F(CheaterManagerTest, TheLookupTakesExactlyOneActiveElementOfTheExactName) {
    // One Key, two Ropes, one switched-off element and one nested element cover the ways a name
    // can match once, twice or not at all.
    Element("Key");
    Element("Rope");
    Element("Rope");
    Element("Off").gameObject().SetActive(false);
    auto& nested = Element("Deep", &Element("Shelf").gameObject());
    // Lies outside the manager, so the selector is reached through the reference and not through
    // the search.
    auto& selector = Object("Selector").AddComponent<FixedSelector>();
    auto& box = Element("Box");
    selector.selected = &box;
    // This element answers with the name of the one selected for it. Together with the plain Box
    // below the manager that makes two of the name, so "Box" finds nothing.
    Object("BoxVariants", &manager->gameObject()).AddComponent<MultipleCheatElement>().cheatElementSelector =
        &selector;

    struct Case {
        const char* name;
        bool found;
    };
    // The match is exact, so "key" misses "Key". Depth does not matter, so "Deep" is found below
    // "Shelf".
    for (const Case& c : {Case{"Key", true}, Case{"key", false}, Case{"Rope", false}, Case{"Off", false},
                          Case{"Missing", false}, Case{"Deep", true}, Case{"Box", false}}) {
        ICheatElement* element = manager->GetCheatElement(c.name);
        EXPECT_EQ(element != nullptr, c.found) << c.name;
        if (element != nullptr) {
            EXPECT_EQ(element->Name(), c.name);
        }
    }
    EXPECT_EQ(manager->GetCheatElement("Deep"), &nested);
    EXPECT_TRUE(log.Contains("2 cheat elements named 'Rope'"));
    EXPECT_TRUE(log.Contains("no cheat element named 'Off'"));

    // A request that names no single element touches nothing, the pause button included.
    Engine::Task<> cheat = Cheat("Rope");
    // An ambiguous name ends as a completed task and not as an error; the reason is in the log.
    EXPECT_TRUE(cheat.IsCompletedSuccessfully());
    EXPECT_EQ(scheme.pause.hides, 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(CheaterManagerTest, TheHintsScreensRequestRunsTheCheatEachStartOfPlayOnce) {
    Element("Key");
    auto& view = Object("HintsView").AddComponent<FakeHintsView>();
    // On the canvas before play starts, because the manager finds the hints screen through the
    // canvas list.
    canvas.views.push_back(&view);
    Frames(1);
    view.onCheat.Invoke("Key");
    EXPECT_TRUE(lines.empty()) << "listening starts with play";

    restarter.onStartLevel.Invoke();
    // A second start must not add a second listener. If it did, one request would run the cheat
    // twice, and the pause button would be hidden twice as well.
    restarter.onStartLevel.Invoke();
    view.onCheat.Invoke("Key");
    EXPECT_EQ(lines, (Lines{"cheat Key"}));
    EXPECT_EQ(scheme.pause.hides, 1);
    EXPECT_EQ(scheme.pause.shows, 1);
}

TEST_F(CheaterManagerTest, ReactionsRunInterleavedAndAFailureStillBringsThePauseButtonBack) {
    // Starts switched off, which lets the last check show that the element switched it on.
    FakeGrabbableComponent& key = Item("Key", false);
    auto& element = CheatItemElement<CheatItem>("Key");
    Reaction(element.gameObject(), "slow", 0.3);
    Reaction(element.gameObject(), "broken", 0.1, true);
    Reaction(element.gameObject(), "quick");

    Engine::Task<> cheat = Cheat("Key");
    // The three are started one after another without waiting for each other: slow and broken stop
    // at their delay, and quick runs through to its end.
    EXPECT_EQ(lines, (Lines{"slow start", "broken start", "quick start", "quick end"}));
    EXPECT_EQ(scheme.pause.hides, 1);
    // At 0.2 seconds broken has already failed at 0.1, but slow needs 0.3, so the cheat must still
    // be open.
    Frames(2);
    EXPECT_FALSE(cheat.IsCompleted()) << "the element waits for every reaction";
    // Brings the time to half a second, past the slow reaction. The failure is reported only now,
    // after the last reaction has ended.
    Frames(3);
    EXPECT_EQ(lines.back(), "slow end");
    ASSERT_TRUE(cheat.IsFaulted());
    // The button comes back on the failing path too; otherwise the player would be left without a
    // pause button.
    EXPECT_EQ(scheme.pause.shows, 1);
    EXPECT_EQ(grabber.currentItem, nullptr) << "a failed reaction ends the cheat before the hand-over";
    EXPECT_TRUE(key.gameObject().activeSelf()) << "reading the item switched its instance on";
}

TEST_F(CheaterManagerTest, ItemCheatsHandOverTheirItemOrDoNothingWithoutOne) {
    FakeGrabbableComponent& key = Item("Key", false);
    auto& keyCheat = CheatItemElement<CheatItem>("Key");
    Reaction(keyCheat.gameObject(), "key reaction");
    Cheat("Key").Forget();
    EXPECT_EQ(grabber.currentItem, &key);
    EXPECT_TRUE(key.gameObject().activeSelf());

    lines.clear();
    // No instance is registered under "Ghost", so the facade has nothing to give and the element
    // stops before its reactions.
    auto& ghost = CheatItemElement<CheatItem>("Ghost");
    Reaction(ghost.gameObject(), "ghost reaction");
    Cheat("Ghost").Forget();
    EXPECT_TRUE(lines.empty()) << "no instance: not even the reactions run";

    // The duplicate hands over the same item again, made grabbable; reading its place switches it on.
    auto& keyObject = key.gameObject();
    auto& interactable = keyObject.AddComponent<Zundrel::Testing::Items::FakeInteractable>();
    interactable.enabledItem = false;
    keyObject.SetActive(false);
    keyObject.transform().SetPosition({1, 2, 3});
    // Its own asset name has no instance in the facade. The item comes from the element it points
    // to, so the copy serves a second name for the same key.
    auto& copy = Object("KeyCopy", &manager->gameObject()).AddComponent<CheatItemDuplicate>();
    copy.grabbableItemDataAsset = ItemAsset("KeyCopy");
    copy.itemsFacade = &items;
    copy.player = &player;
    copy.previousCheatItem = &keyCheat;
    // More than a read: asking for the position fetches the item and switches it on, which the
    // next line checks.
    EXPECT_EQ(copy.ElementPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(keyObject.activeSelf());
    // Emptied because the first cheat left the same key in the hand, which would make the check
    // below pass by itself.
    grabber.currentItem = nullptr;
    Cheat("KeyCopy").Forget();
    EXPECT_EQ(grabber.currentItem, &key);
    EXPECT_TRUE(interactable.enabledItem);
}

TEST_F(CheaterManagerTest, AnInSceneItemIsTakenWhenOffOnlyIfTheElementSaysSo) {
    for (bool getIfNotActive : {false, true}) {
        auto& object = Object("Lamp");
        auto& lamp = object.AddComponent<FakeGrabbableComponent>();
        object.SetActive(false);
        // Two different names, because the first element stays below the manager and a repeated
        // name would be refused as ambiguous.
        auto& element = CheatItemElement<CheatItemInScene>(getIfNotActive ? "LampOn" : "LampOff");
        element.grabbableItem = &object;
        element.getIfNotActive = getIfNotActive;
        grabber.currentItem = nullptr;
        Cheat(element.Name()).Forget();
        // The item is off in both rounds. Without the flag it is left alone; with it, the item is
        // switched on and taken.
        EXPECT_EQ(grabber.currentItem, getIfNotActive ? &lamp : nullptr);
        EXPECT_EQ(object.activeSelf(), getIfNotActive);
    }
}

TEST_F(CheaterManagerTest, PositionProvidersStandInForAnItemThatIsOffOrNotReadyYet) {
    FakeGrabbableComponent& key = Item("Key", true);
    key.gameObject().transform().SetPosition({1, 0, 1});
    FakeGrabbableComponent& spare = Item("Spare", false);
    // Off on purpose: the asset provider must read its place without waking it.
    spare.gameObject().transform().SetPosition({3, 0, 3});
    auto& elsewhere = Object("Elsewhere");
    elsewhere.transform().SetPosition({2, 0, 2});
    auto& holder = Object("Providers");
    auto& altTransform = holder.AddComponent<CheatItemPositionAltTransformProvider>();
    altTransform.elementTransformIfNotActive = &elsewhere;
    auto& altAsset = holder.AddComponent<CheatItemPositionAltAssetProvider>();
    altAsset.altItemDataAsset = ItemAsset("Spare");
    altAsset.itemsFacade = &items;
    auto& altEvent = holder.AddComponent<CheatItemPositionAltTransformIfCheckableEventProvider>();
    altEvent.elementTransformIfEventNotAchieved = &elsewhere;
    altEvent.checkableEventName = "KeyFound";
    altEvent.checkableEventsProvider = &checkables;

    struct Case {
        ICheatItemPositionProvider* provider;
        bool keyActive;
        bool eventAchieved;
        Engine::Vector3 expected;
    };
    // The first two providers go by whether the key is active. The third goes by the event alone:
    // before it is achieved it gives {2, 0, 2} even for an active key, afterwards {1, 0, 1} even
    // for an inactive one. That case stands last because the achieved state is not taken back.
    const Case cases[] = {
        {&altTransform, true, false, {1, 0, 1}}, {&altTransform, false, false, {2, 0, 2}},
        {&altAsset, true, false, {1, 0, 1}},     {&altAsset, false, false, {3, 0, 3}},
        {&altEvent, true, false, {2, 0, 2}},     {&altEvent, false, true, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        key.gameObject().SetActive(c.keyActive);
        if (c.eventAchieved) {
            checkables.GetCheckableEvent("KeyFound")->Achieve();
        }
        EXPECT_EQ(c.provider->GetItemPosition(&key), c.expected) << c.keyActive << c.eventAchieved;
    }
    EXPECT_FALSE(spare.gameObject().activeSelf()) << "asking where the other item lies does not switch it on";
}

TEST_F(CheaterManagerTest, ThePuzzleCheatCarriesThePlayerBehindTheTransitionAndLeavesGhostsUnseen) {
    // Ghost is the mode that must leave the target unseen; Easy stands for the modes that make it
    // visible again.
    for (DifficultyMode mode : {DifficultyMode::Ghost, DifficultyMode::Easy}) {
        FakeTransition transition;
        settings.difficulty = mode;
        // Starts unseen in both rounds, so a true value at the end has to come from the cheat.
        target.visible = false;
        auto puzzle = std::make_shared<Scriptables::Puzles::PuzleDataAsset>();
        puzzle->puzleName = "Safe";
        auto& destination = Object("AfterSafe");
        destination.transform().SetPosition({4, 0, 5});
        auto& element = Object("SafeCheat", &manager->gameObject()).AddComponent<CheatPuzzle>();
        element.puzzleDataAsset = puzzle;
        element.transformToTeleportPlayer = &destination;
        element.player = &player;
        element.timeAdapter = &time;
        element.sceneTransitionView = &transition;
        element.settings = &settings;
        EXPECT_EQ(element.ElementPosition(), (Engine::Vector3{4, 0, 5}));

        Engine::Task<> cheat = Cheat("Safe");
        // The transition is up and the player already moved when the call returns, so the jump
        // happens behind the screen.
        EXPECT_EQ(transition.shows, 1);
        EXPECT_EQ(movement.stops, 1);
        EXPECT_EQ(movement.placedAt, (Engine::Vector3{4, 0, 5}));
        // Four frames make 0.4 seconds, short of the half second; two more make 0.6 and let the
        // transition close.
        Frames(4);
        EXPECT_EQ(transition.hides, 0) << "half a second of game time behind the transition";
        Frames(2);
        EXPECT_EQ(transition.hides, 1);
        EXPECT_TRUE(cheat.IsCompletedSuccessfully());
        EXPECT_EQ(target.visible, mode != DifficultyMode::Ghost);
        // Takes this element out of the lookup. Two active elements named "Safe" would make the
        // second round's request find neither.
        element.gameObject().SetActive(false);
        // The movement fake belongs to the fixture and keeps counting, while the transition is new
        // in each round.
        movement.stops = 0;
    }
}

TEST_F(CheaterManagerTest, TheCodeCheatShowsTheCodeOrLogsThatNoMessageLineIsThere) {
    // Knows a single code, under "Safe"; another id gives an empty result.
    struct Passwords final : Game::Interaction::IPasswordsProvider {
        bool CheckPassword(const std::string&, const std::string&) const override { return false; }
        void RegisterPassword(const std::string&, const std::string&) override {}
        std::optional<std::string> GetPassword(const std::string& id) const override {
            return id == "Safe" ? std::optional<std::string>("4711") : std::nullopt;
        }
    } passwords;
    auto& element = Object("CodeCheat", &manager->gameObject()).AddComponent<CheatCode>();
    // Two names are in play: the cheat is requested by the asset's name, "Note", while the code is
    // looked up under the separate id "Safe".
    element.grabbableItemDataAsset = ItemAsset("Note");
    element.codePasswordID = "Safe";
    element.passwordsProvider = &passwords;
    element.canvasRoot = &canvas;
    Reaction(element.gameObject(), "code reaction");

    // The canvas has no views yet. The reactions still run and the task ends normally, with the
    // lack of a view noted in the log.
    Engine::Task<> without = Cheat("Note");
    EXPECT_TRUE(without.IsCompletedSuccessfully());
    EXPECT_EQ(lines, (Lines{"code reaction start", "code reaction end"}));
    EXPECT_TRUE(log.Contains("no message view"));
    EXPECT_EQ(scheme.pause.shows, 1);

    auto& message = Object("Message").AddComponent<Views::Testing::FakeGameMessageView>();
    // Added after the first cheat and found by the second, so the element searches the canvas each
    // time and does not keep an earlier result.
    canvas.views.push_back(&message);
    Cheat("Note").Forget();
    EXPECT_EQ(message.messages, (std::vector<std::string>{"4711"}));
    EXPECT_EQ(message.colors.front(), (Engine::Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace Zundrel::Data::Progression::Cheat::Testing
