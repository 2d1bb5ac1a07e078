/*
 * Checks the set-ups of the starting room: which one a day shows, what showing and hiding do to
 * the room, and the helpers that restore items, replay finished puzzles and close a cutscene. Most
 * selection tests build a manager over set-ups with short names and read the result from Shown,
 * which spells the names of the rooms that are on. Set-ups and restorers that act on waking are
 * built dormant, filled in, and then awoken. Layer names are global, so the fixture sets them for
 * its own tests and puts the defaults back afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/puzzles/startingroom/FirstPuzzle.h"
#include "game/puzzles/startingroom/FirstPuzzleManager.h"
#include "game/puzzles/startingroom/FirstPuzzleManager2Players.h"
#include "game/puzzles/startingroom/FirstPuzzlesStateChecker.h"
#include "game/puzzles/startingroom/ItemPositionRestorer.h"
#include "game/puzzles/startingroom/PlayCutsceneOnPuzzleShown.h"
#include "game/puzzles/startingroom/PuzzleListProvider.h"
#include "tests/game/puzzles/PuzzleFixture.h"

namespace Zundrel::Game::Puzzles {
namespace {

using Testing::Lines;

// Starts out consumed, so that showing a puzzle has something to undo.
class FakeConsumable final : public Engine::Component, public Interaction::IConsumable {
public:
    bool consumed = true;
    bool Consumed() const override { return consumed; }
    void SetConsumed(bool value) override { consumed = value; }
    Engine::Event<>& OnConsume() override { return onConsume_; }
    void Consume(bool) override { consumed = true; }

private:
    Engine::Event<> onConsume_;
};

class StartingRoomTest : public ::testing::Test, protected Testing::PuzzleWorld {
protected:
    StartingRoomTest() {
        Engine::Layers::SetName(8, "Items");
        Engine::Layers::SetName(10, "HUD");
        Engine::Layers::SetName(12, "NotCutscenes");
    }
    // The names outlive the world, so without this the next test in the process would find them.
    ~StartingRoomTest() override { Engine::Layers::ResetToDefaults(); }

    // A set-up under parent whose own room object is on while it is shown.
    FirstPuzzle& Puzzle(const std::string& name, Engine::SceneObject* parent) {
        Engine::SceneObject& room = Object(name + "Room");
        auto& puzzle = Object(name, parent).AddComponent<FirstPuzzle>();
        puzzle.checkableEventsProvider = &events;
        // The room is the set-up's single object, so it is on exactly while the set-up is shown,
        // and Shown can tell from it.
        puzzle.objectsInPuzzle = {&room};
        puzzle.playerPuzzleTransform = &Object(name + "Bed");
        rooms_.push_back(&room);
        return puzzle;
    }
    // The manager with one set-up per name, in hierarchy order, made before it wakes.
    FirstPuzzleManager& Manager(const std::vector<std::string>& names) {
        // The set-ups must be children of the root before it wakes, because the manager gets no
        // list and has to find them in the hierarchy.
        Engine::SceneObject& root = Dormant("Puzzles");
        auto& manager = root.AddComponent<FirstPuzzleManager>();
        for (const std::string& name : names) {
            Puzzle(name, &root);
        }
        world.Awaken(root);
        return manager;
    }
    // The names of the rooms now on.
    std::string Shown() const {
        std::string shown;
        for (const Engine::SceneObject* room : rooms_) {
            if (room->activeSelf()) {
                // Cuts off the four letters of "Room". Two rooms on at once would read "AB", and
                // none gives an empty text, so a comparison with one name also shows that the
                // others are off.
                shown += room->name.substr(0, room->name.size() - 4);
            }
        }
        return shown;
    }

    std::vector<Engine::SceneObject*> rooms_;
};

TEST_F(StartingRoomTest, RandomDaysNeverRepeatAPuzzleUntilEveryOtherWasShown) {
    // Several seeds, as a single shuffle could avoid a repeat by luck.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        // The rooms of the manager before stay in the world, so they are dropped from the list to
        // keep them out of Shown.
        rooms_.clear();
        // With a single set-up there is no other to turn to, so it has to come back day after day.
        FirstPuzzleManager& one = Manager({"A"});
        for (int day = 0; day < 3; ++day) {
            one.ShowRandomPuzzle();
            EXPECT_EQ(Shown(), "A");
        }
        rooms_.clear();
        FirstPuzzleManager& two = Manager({"A", "B"});
        two.ShowRandomPuzzle();
        // A counts as shown from the start, so the first random day can only be B.
        EXPECT_EQ(Shown(), "B");
        two.ShowRandomPuzzle();
        const std::string second = Shown();
        two.ShowRandomPuzzle();
        // By the second day the pool is full again and either may come up. The third day must then
        // bring the other: B after A, or A after B.
        EXPECT_EQ(Shown(), second == "A" ? "B" : "A");
        rooms_.clear();
        FirstPuzzleManager& three = Manager({"A", "B", "C"});
        // A set, because B and C may come in either order depending on the seed.
        std::set<std::string> firstRound;
        for (int day = 0; day < 2; ++day) {
            three.ShowRandomPuzzle();
            // The names are one letter long, so the length is the number of rooms on. Stops here
            // on failure, since a text of two names would spoil the set.
            ASSERT_EQ(Shown().size(), 1u);
            firstRound.insert(Shown());
        }
        EXPECT_EQ(firstRound, (std::set<std::string>{"B", "C"}));
        three.ShowRandomPuzzle();
        // The third day starts a new round and may bring any of the three, so it is only checked
        // that one is shown and that the player's bed belongs to it.
        EXPECT_EQ(Shown().size(), 1u);
        EXPECT_EQ(three.PlayerPuzzleTransform()->Owner().name, Shown() + "Bed");
    }
}

TEST_F(StartingRoomTest, TheTutorialAlwaysShowsTheFirstPuzzleAndTheNextWalksThePoolInTurn) {
    FirstPuzzleManager& manager = Manager({"A", "B", "C"});
    // Showing the tutorial again and again does not move on to another set-up.
    for (int day = 0; day < 3; ++day) {
        manager.ShowTutorialPuzzle();
        EXPECT_EQ(Shown(), "A");
    }
    Lines walked;
    for (int call = 0; call < 4; ++call) {
        manager.ShowNextPuzzle();
        walked.push_back(Shown());
    }
    // The walk goes on from A, the tutorial's set-up, and wraps round after C.
    EXPECT_EQ(walked, (Lines{"B", "C", "A", "B"}));
}

TEST_F(StartingRoomTest, AProviderListChangedByAnInteractionIsTakenAtTheNextRefill) {
    Engine::SceneObject& holder = Object("Provider");
    auto& provider = holder.AddComponent<PuzzleListProvider>();
    FirstPuzzle& a = Puzzle("A", nullptr);
    FirstPuzzle& b = Puzzle("B", nullptr);
    FirstPuzzle& c = Puzzle("C", nullptr);
    // The list is filled before the manager wakes, as its first pool is made from this one.
    provider.firstPuzzles = {&a, &b};
    Engine::SceneObject& root = Dormant("Puzzles");
    auto& manager = root.AddComponent<FirstPuzzleManagerUsingProvider>();
    manager.puzzlesProvider = &provider;
    world.Awaken(root);
    auto& lever = Object("Lever").AddComponent<SetPuzzlesProviderOnInteract>();
    lever.puzzleListProvider = &provider;
    lever.firstPuzzles = {&c};
    // Called directly, without the lever's own interaction. From here on the provider holds C
    // alone.
    lever.DoOnInteract({}).Forget();
    // C was not in the list when the manager woke, so nobody has hidden it. Left on, it would show
    // up next to B.
    c.HidePuzzle();

    manager.ShowRandomPuzzle();
    // The pool made on waking still holds B; A, the first one, is not in it. Only when B is used
    // up does the manager ask the provider again and find C.
    EXPECT_EQ(Shown(), "B");
    manager.ShowRandomPuzzle();
    EXPECT_EQ(Shown(), "C");
}

TEST_F(StartingRoomTest, ShowingSwitchesTheRoomIntoItsSetUpAndHidingUndoesOnlyItsObjects) {
    Engine::SceneObject& lamp = Object("Lamp");
    // Off and on layer 8, so that both the switching on and the change of layer can be seen.
    lamp.SetActive(false);
    lamp.SetLayer(8);
    Engine::SceneObject& icon = Object("Icon", &lamp);
    // The children sit on different layers to show that each is judged by its own layer and not by
    // its parent's: shade moves to layer 0 with the lamp, while icon stays on the HUD.
    icon.SetLayer(10);
    Engine::SceneObject& shade = Object("Shade", &lamp);
    shade.SetLayer(8);
    Engine::SceneObject& curtain = Object("Curtain");
    curtain.SetLayer(12);
    auto& pill = Object("Pill").AddComponent<FakeConsumable>();
    Engine::SceneObject& chair = Object("Chair");
    auto& door = Object("Door").AddComponent<Interaction::Interactable>();
    // Door starts disabled and drawer enabled, the opposite of what the puzzle asks for, so both
    // changes are visible.
    door.SetEnabled(false);
    auto& drawer = Object("Drawer").AddComponent<Interaction::Interactable>();
    Engine::SceneObject& restorerObject = Dormant("Restorer");
    auto& restorer = restorerObject.AddComponent<ItemPositionRestorer>();
    restorer.itemsToRestore = {&chair};
    world.Awaken(restorerObject);
    // Moved only after the restorer has woken and taken the chair's place at the origin. Moving it
    // earlier would make this the place to go back to.
    chair.transform().SetPosition({3.0f, 0.0f, 0.0f});
    // Achieved in advance so that failing it is a real change, and before the handlers are added,
    // so it does not enter the recorded order.
    events.GetCheckableEvent("LightOff")->Achieve();

    auto& puzzle = Object("SetUp").AddComponent<FirstPuzzle>();
    puzzle.checkableEventsProvider = &events;
    puzzle.objectsInPuzzle = {&lamp, &curtain, &pill.gameObject()};
    puzzle.objectsToDisable = {&chair};
    puzzle.interactablesToEnable = {&door.gameObject()};
    puzzle.interactablesToDisable = {&drawer.gameObject()};
    // Dreamt is in both lists: it is achieved first and failed last, so it ends up failed.
    puzzle.checkableEventsToAchieveOnShowPuzzle = {"Woken", "Dreamt"};
    puzzle.checkableEventToFailOnShowPuzzle = "LightOff";
    puzzle.checkableEventsToFail = {"Dreamt"};
    puzzle.itemPositionRestorer = &restorer;
    Lines order;
    for (const char* name : {"Woken", "Dreamt", "LightOff"}) {
        auto event = events.GetCheckableEvent(name);
        // The name is captured by value because the loop variable changes; the list is captured by
        // reference and must outlive the calls.
        event->OnAchieve().Add([&order, name] { order.push_back(std::string("achieve ") + name); });
        event->OnFail().Add([&order, name] { order.push_back(std::string("fail ") + name); });
    }

    puzzle.ShowPuzzle();
    // First the events to achieve in list order, then the single event to fail, then the list to
    // fail. Failing before achieving would leave Dreamt achieved.
    EXPECT_EQ(order, (Lines{"achieve Woken", "achieve Dreamt", "fail LightOff", "fail Dreamt"}));
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_EQ(lamp.layer(), 0);
    EXPECT_EQ(shade.layer(), 0);
    EXPECT_EQ(icon.layer(), 10);
    // Curtain is one of the puzzle's own objects, yet its layer is kept, so NotCutscenes is spared
    // just like HUD.
    EXPECT_EQ(curtain.layer(), 12);
    EXPECT_FALSE(pill.consumed);
    EXPECT_FALSE(chair.activeSelf());
    // The chair is put back even though the same call switches it off.
    EXPECT_EQ(chair.transform().position(), Engine::Vector3(0.0f));
    EXPECT_TRUE(door.Enabled());
    EXPECT_FALSE(drawer.Enabled());

    puzzle.HidePuzzle();
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_FALSE(curtain.activeSelf());
    // Hiding switches the puzzle's own objects off and goes no further: events stay achieved, the
    // door stays enabled, and the chair does not come back.
    EXPECT_TRUE(Achieved("Woken"));
    EXPECT_TRUE(door.Enabled());
    EXPECT_FALSE(chair.activeSelf());
}

TEST_F(StartingRoomTest, TheStateCheckerUsesTheInteractablesWhoseEventIsAchievedWhateverNeedAchievedSays) {
    auto& solved = Object("Solved").AddComponent<Interaction::Interactable>();
    auto& open = Object("Open").AddComponent<Interaction::Interactable>();
    int solvedUses = 0;
    int openUses = 0;
    solved.OnInteract().Add([&] { ++solvedUses; });
    open.OnInteract().Add([&] { ++openUses; });
    auto& checker = Object("Checker").AddComponent<FirstPuzzlesStateChecker>();
    checker.checkableEventsProvider = &events;
    checker.cancellationTokenProvider = &tokens;
    // The flags are set against the outcome on purpose: the entry with false has its event
    // achieved and is used, the one with true has not and is left alone.
    checker.interactables = {{&solved.gameObject(), false, "SafeOpened"},
                             {&open.gameObject(), true, "BoxOpened"}};
    events.GetCheckableEvent("SafeOpened")->Achieve();

    checker.CheckCompletedPuzles();
    // Gives the interactions a frame to run, as the check itself is not awaited.
    Frames(1);
    EXPECT_EQ(solvedUses, 1);
    EXPECT_EQ(openUses, 0);
}

TEST_F(StartingRoomTest, TheCutsceneOfAnAnnouncedPuzzleClosesBehindTheScreenOverWhatIsLeftOfIt) {
    struct Case {
        float fadeTime;
        Lines expected;
    };
    // The cutscene plays for 1000 ms. The screen then closes in 0.5 seconds for a fade of 1 and in
    // 0.1 for a fade of 0, and the cutscene is stopped only once it is closed: 1000 + 500 = 1500
    // and 1000 + 100 = 1100. The screen opens again at that same moment.
    const Case cases[] = {
        {1.0f, {"0 Play Dream 1 kept shown", "1000 Show(0.5)", "1500 Stop Dream", "1500 Hide(0.5)"}},
        {0.0f, {"0 Play Dream 0 kept shown", "1000 Show(0.1)", "1100 Stop Dream", "1100 Hide(0.5)"}},
    };
    Engine::SceneObject& timeline = Object("DreamTimeline");
    // Has 0.4 seconds left, and this does not change between the two cases.
    Testing::FakeCutscene dream(timeline.transform(), "Dream", 0.4f);
    cutscenes.cutscenes = {&dream};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeTime);
        journal.lines.clear();
        Engine::SceneObject& object = Object("SetUp");
        auto& puzzle = object.AddComponent<FirstPuzzle>();
        puzzle.checkableEventsProvider = &events;
        auto& reaction = object.AddComponent<PlayCutsceneOnPuzzleShown>();
        reaction.cutsceneName = "Dream";
        reaction.fadeTime = c.fadeTime;
        reaction.cutsceneManager = &cutscenes;
        reaction.transitionView = &transition;
        reaction.ctProvider = &tokens;
        // The reaction gets a frame to start before the puzzle is announced.
        Frames(1);
        const double start = world.clock.time;
        // Only announces the puzzle as shown; ShowPuzzle is not called, so no room is switched.
        puzzle.SetPuzzleShown();
        // Three seconds, enough for the longer case, whose last fade ends after two.
        for (int i = 0; i < 30; ++i) {
            Frames(1);
        }
        Lines relative;
        for (const std::string& line : journal.lines) {
            // Splits the stamp from the text and makes it relative to the start of the case. With
            // a start at 3100 ms, "4100 Show(0.5)" becomes "1000 Show(0.5)"; the space stays with
            // the text.
            const long at = std::stol(line.substr(0, line.find(' ')));
            relative.push_back(std::to_string(at - static_cast<long>(start * 1000.0 + 0.5)) +
                               line.substr(line.find(' ')));
        }
        EXPECT_EQ(relative, c.expected);
        // Removed so that the reaction of this case cannot answer in the next one.
        world.DestroyImmediate(object);
    }
}

TEST_F(StartingRoomTest, RestoredItemsGoBackUnderTheirParentAtTheirPoseWithKinematicBodies) {
    Engine::SceneObject& shelf = Object("Shelf");
    shelf.transform().SetPosition({1.0f, 1.0f, 0.0f});
    Engine::SceneObject& cup = Object("Cup", &shelf);
    cup.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& body = cup.AddComponent<Engine::Rigidbody>();
    Engine::SceneObject& loose = Object("Loose");
    loose.transform().SetPosition({-2.0f, 0.0f, 0.0f});
    Engine::SceneObject& restorerObject = Dormant("Restorer");
    auto& restorer = restorerObject.AddComponent<ItemPositionRestorer>();
    restorer.itemsToRestore = {&cup, &loose};
    // On waking, the restorer takes down parent and pose: cup under the shelf, loose under
    // nothing. The moves below must therefore come later.
    world.Awaken(restorerObject);

    Engine::SceneObject& hand = Object("Hand");
    cup.transform().SetParent(&hand.transform());
    cup.transform().SetPosition({5.0f, 5.0f, 5.0f});
    loose.transform().SetParent(&hand.transform());
    loose.transform().SetPosition({7.0f, 0.0f, 0.0f});
    // Made dynamic, as a body let go by hand would be, so that the return to kinematic can be
    // seen.
    body.isKinematic = false;

    restorer.RestoreItems();
    EXPECT_EQ(cup.ParentObject(), &shelf);
    // The shelf at (1, 1, 0) plus the cup's own (0, 0.5, 0) gives (1, 1.5, 0).
    EXPECT_EQ(cup.transform().position(), Engine::Vector3(1.0f, 1.5f, 0.0f));
    EXPECT_TRUE(body.isKinematic);
    // An item without a parent goes back to having none and does not stay in the hand.
    EXPECT_EQ(loose.ParentObject(), nullptr);
    EXPECT_EQ(loose.transform().position(), Engine::Vector3(-2.0f, 0.0f, 0.0f));
}

TEST_F(StartingRoomTest,
       TheTwoCharacterManagerWalksTheControlledCharactersListAndKeepsTheLastPuzzleWhenItEnds) {
    auto& swapper = Object("Swapper").AddComponent<PlayerSwapper>();
    auto& manager = Object("Puzzles2").AddComponent<FirstPuzzleManager2Players>();
    manager.playerSwapper = &swapper;
    manager.tutorialFirstPuzzle = &Puzzle("T", nullptr);
    // The place in the outer list is the character's ID, so ID 1 walks P1a and then P1b.
    manager.playerPuzzles = {{0, {&Puzzle("P0a", nullptr)}},
                             {0, {&Puzzle("P1a", nullptr), &Puzzle("P1b", nullptr)}}};
    // Rooms are on when made. They are switched off here so that Shown lists just what the manager
    // itself shows.
    for (Engine::SceneObject* room : rooms_) {
        room->SetActive(false);
    }

    manager.ShowRandomPuzzle();
    // This manager has no random choice: the call leaves it without a current puzzle.
    EXPECT_EQ(manager.CurrentPuzzle(), nullptr);
    swapper.SetCurrentPlayerID(1);
    manager.ShowNextPuzzle();
    EXPECT_EQ(Shown(), "P1a");
    manager.ShowNextPuzzle();
    EXPECT_EQ(Shown(), "P1b");
    manager.ShowNextPuzzle();
    // The list of character 1 has ended. The last puzzle and its bed stay in place, and the error
    // in the log names the character.
    EXPECT_EQ(Shown(), "P1b");
    EXPECT_EQ(manager.PlayerPuzzleTransform()->Owner().name, "P1bBed");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "character 1 has no puzzle left"));
    swapper.SetCurrentPlayerID(0);
    manager.ShowNextPuzzle();
    // Character 0 has a position of its own, so it starts at its first puzzle however far
    // character 1 has gone, and P1b is switched off.
    EXPECT_EQ(Shown(), "P0a");
    manager.ShowTutorialPuzzle();
    EXPECT_EQ(Shown(), "T");
}

}  // namespace
}  // namespace Zundrel::Game::Puzzles
