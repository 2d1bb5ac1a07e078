/*
 * Runs the several-missions progress service inside an engine world with a frame loop and task
 * scheduler, and with fakes for sound, analytics, texts and the title view. The fixture wires the
 * service by hand, AddMission fills its list, and a test then starts the game or a location and
 * steps frames to let the delayed work run. Results are read from the shared journal, which keeps
 * the order of outside calls, from the object and door switches, and from the events provider.
 */
#include "game/flow/progress/GameProgressService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/settings/Settings.h"
#include "foundation/time/TimeAdapter.h"
#include "game/flow/loop/GameRestarter.h"
#include "game/interaction/interface/IInteractable.h"
#include "tests/game/flow/loop/LoopFakes.h"

namespace Zundrel::Data::Progression {
namespace {

using namespace Zundrel::Game::Testing;
using Lines = std::vector<std::string>;
using Zundrel::Game::Scene::Location;

// An interactable that only holds its switch.
class FakeInteractable final : public Engine::Component, public Game::Interaction::IInteractable {
public:
    // Starts on, so a door reads as disabled only after SetEnabled(false) has reached it.
    bool enabledFlag = true;
    bool Enabled() const override { return enabledFlag; }
    void SetEnabled(bool value) override { enabledFlag = value; }
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return none_; }
    Engine::Event<>& OnInteractionBegin() override { return none_; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override { return Engine::FromResult(true); }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override {
        return Engine::FromResult(true);
    }
    void StopInteraction() override {}

private:
    Engine::Event<> none_;
};

class SeveralMissionsTest : public ::testing::Test {
protected:
    // The sound and analytics fakes take the journal in their constructors, but the transition
    // view is a component made by the world, so it gets the journal and its label here. The label
    // becomes the prefix of its journal lines.
    SeveralMissionsTest() {
        journal.world = &world;
        service.transitionView = transition;
        service.localizationService = &localization;
        service.audioProvider = &audio;
        service.checkableEventsProvider = &events;
        service.gameRestarter = &restarter;
        service.analyticsService = &analytics;
        service.settings = &settings;
        service.timeAdapter = &timeAdapter;
        service.startMissionSoundName = "MissionStart";
        transition->journal = &journal;
        transition->label = "Transition";
    }
    // A mission at the location with one puzzle: an object and an interactable, both switched the other way.
    GameProgressItem& AddMission(Location at, const std::string& name, std::vector<std::string> startEvents) {
        GameProgressItem item;
        item.chapterName = name;
        item.startLocation = at;
        item.startMessage = name + "_message";
        item.achieventEventNamesOnStart = std::move(startEvents);
        GamePuzzleItem puzzle;
        Engine::SceneObject& object = world.CreateObject(name + "Object");
        auto& interactable = world.CreateObject(name + "Door").AddComponent<FakeInteractable>();
        // The puzzle holds plain addresses. The world owns the objects, and the two maps keep the
        // same addresses for On and Enabled.
        puzzle.objectsToSetActive = {&object};
        objects[name] = &object;
        doors[name] = &interactable;
        puzzle.interactables = {&interactable.gameObject()};
        // Both pushes copy, so the puzzle is filled in before it enters the item, and the item
        // before it enters the service.
        item.puzzles.push_back(puzzle);
        service.progressItems.push_back(item);
        return service.progressItems.back();
    }
    // The name must already be in the map: operator[] would insert a null pointer for an unknown
    // name, and that pointer is then dereferenced.
    bool On(const std::string& name) { return objects[name]->activeSelf(); }
    bool Enabled(const std::string& name) { return doors[name]->enabledFlag; }
    // Ten steps of 0.1f need not sum to exactly one second, so the tests look at a one second wait
    // after 9 steps or after 11 and more, not after 10.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }

    Engine::CaptureSink log;
    Journal journal;
    std::map<std::string, Engine::SceneObject*> objects;
    std::map<std::string, FakeInteractable*> doors;
    FakeLocalization localization;
    FakeAudio audio{journal};
    FakeAnalytics analytics{journal};
    CheckableEvents::CheckableEventsProvider events;
    Zundrel::Data::VornSettings settings;
    // Members are destroyed in reverse order, so the world and its components go before the fakes,
    // settings and events they point to. The members below use the world in their initializers and
    // must stay after it.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Utils::TimeAdapter& timeAdapter = world.CreateObject("Time").AddComponent<Utils::TimeAdapter>();
    Game::GameRestarter& restarter = world.CreateObject("Restarter").AddComponent<Game::GameRestarter>();
    FakeTransitionView* transition = &world.CreateObject("Transition").AddComponent<FakeTransitionView>();
    GameProgressServiceSeveralMissions& service =
        world.CreateObject("Progress").AddComponent<GameProgressServiceSeveralMissions>();
};

TEST_F(SeveralMissionsTest, StartingALocationSwitchesOnlyItsMissionAndAchievesItsEventsASecondLater) {
    AddMission(Location::Initial, "First", {});
    AddMission(Location::SilentLocation, "Second", {"SecondA", "", "SecondB"});
    AddMission(static_cast<Location>(3), "Third", {"ThirdA"});
    service.InitializeGame({});
    // 1.2 seconds take the initial mission past its one second wait. Clearing the journal
    // afterwards leaves just the lines of the second start to compare.
    Frames(12);
    journal.lines.clear();
    objects["First"]->SetActive(false);

    // The checks below run before any frame step, so the switching, the analytics call, the sound
    // and the title must all happen before the service first waits.
    service.OnStartLocation(Location::SilentLocation, {}).Forget();
    EXPECT_EQ(service.CurrentGame()->ChapterName(), "Second");
    EXPECT_FALSE(On("Third"));
    EXPECT_FALSE(Enabled("Third"));
    EXPECT_TRUE(On("Second"));
    EXPECT_TRUE(Enabled("Second"));
    EXPECT_FALSE(On("First")) << "the Initial mission is left as it stands";
    EXPECT_EQ(journal.lines, (Lines{"Analytics.StartMission", "Audio.Play(MissionStart)",
                                    "Transition.ShowTitle(T(Second)|T(Second_message))"}));
    // 0.9 seconds is still inside the wait; two more steps make 1.1. The empty name between
    // SecondA and SecondB must not keep SecondB from being achieved.
    Frames(9);
    EXPECT_FALSE(events.GetCheckableEvent("SecondA")->Achieved());
    Frames(2);
    EXPECT_TRUE(events.GetCheckableEvent("SecondA")->Achieved());
    EXPECT_TRUE(events.GetCheckableEvent("SecondB")->Achieved());
    EXPECT_FALSE(events.GetCheckableEvent("ThirdA")->Achieved());
}

TEST_F(SeveralMissionsTest, ACancelledWaitLeavesTheStartEventsUnachieved) {
    AddMission(Location::Initial, "First", {"FirstA"});
    Engine::CancellationTokenSource source;
    service.InitializeGame(source.Token());
    Frames(3);
    // Cancelled at 0.3 seconds. The next 12 steps reach 1.5, well past the moment at which FirstA
    // would have been achieved.
    source.Cancel();
    Frames(12);
    EXPECT_FALSE(events.GetCheckableEvent("FirstA")->Achieved());
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Cancel"));
}

TEST_F(SeveralMissionsTest, AServiceGoneDuringTheWaitAchievesNothingLater) {
    AddMission(Location::Initial, "First", {"FirstA"});
    service.InitializeGame({});
    Frames(3);
    // The events provider belongs to the fixture and not to the destroyed object, so it can still
    // be asked at the end. The service reference must not be used from here on.
    world.Destroy(service.gameObject());
    Frames(12);
    EXPECT_FALSE(events.GetCheckableEvent("FirstA")->Achieved());
}

TEST_F(SeveralMissionsTest, EachDaySwitchesOnTheObjectsOfItsDayOnTheCurrentDifficulty) {
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    settings.SetGameLifes(3);
    GameProgressService::CustomDifficultyModeProperties hard;
    hard.difficulty = Zundrel::Data::DifficultyMode::Hard;
    for (const char* name : {"Day0", "Day1", "Day2"}) {
        Engine::SceneObject& object = world.CreateObject(name);
        object.SetActive(false);
        objects[name] = &object;
        hard.days.push_back({{&object}});
    }
    service.customGameModesProperties = {hard};
    // The calls cover 3, 2, 1 and 0 lives out of 3, while the list has days 0 to 2, so one call
    // lands on day 3, just past the end. The objects are checked after the loop, which shows that
    // a later day leaves the objects of earlier ones on.
    for (const int lives : {3, 2, 1, 0}) {
        settings.SetCurrentGameLifes(lives);
        service.OnStartNewDay();
    }
    for (const char* name : {"Day0", "Day1", "Day2"}) {
        EXPECT_TRUE(objects[name]->activeSelf()) << name;
    }
    EXPECT_TRUE(log.Contains("Current day is 3")) << "a day beyond the list does nothing";
    EXPECT_TRUE(log.Contains("Active object Day2"));
}

}  // namespace
}  // namespace Zundrel::Data::Progression
