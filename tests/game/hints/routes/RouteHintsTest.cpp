/*
 * Exercises the route hints manager over real missions, hints and conditions, driving it through
 * faked routes, game restarts and checkable events. Source and Mission build the scene, StartPlay
 * raises the start events, and the tests then raise named events and step time to see which hint
 * becomes current. What the manager reports is collected in two lists of strings, so the order and
 * repetition of its notifications are checked along with its state. The fixture tests add their
 * sources before play starts, because missions are taken up at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "game/hints/routes/RouteHints.h"
#include "game/hints/routes/RouteHintsManager.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/ui/framework/Fakes.h"

namespace Vorn::Game::Hints::Routes::Testing {
namespace {

namespace Engine = Zundrel::Engine;

// Only the route number carries state here: difficulty setters discard their input and the getters
// answer with fixed values. The default of 0 is what the tests with a single "Route0" source rely
// on.
class FakeRoutes final : public Zundrel::Game::IRouteManager {
public:
    int route = 0;
    int CurrentRoute() const override { return route; }
    void CurrentRoute(int value) override { route = value; }
    void SetMaxDifficultyAchieved(int, int) override {}
    void SetMaxDifficultyAchieved(const Configuration::IRouteConfiguration&, int) override {}
    int GetMaxDifficulty(int) const override { return 0; }
    int GetMaxDifficulty(const Configuration::IRouteConfiguration&) const override { return 0; }
    std::string GetMedalName(int) const override { return ""; }
    std::string GetMedalName(const Configuration::IRouteConfiguration&) const override { return ""; }
    bool IsThisCurrentRoute(const Configuration::IRouteConfiguration&) const override { return false; }
    const Configuration::RouteConfiguration* GetCurrentRouteSC() const override { return nullptr; }
};

// Missions whose hints each complete on their own checkable events; the manager, its listener and the
// game hub, as the level wires them.
class RouteHintsTest : public ::testing::Test {
protected:
    // No frame is stepped in the constructor, so the references between manager, provider and
    // initializer are all set before StartPlay runs the first one.
    RouteHintsTest() {
        auto& managerObject = world.CreateObject("RouteHints", nullptr, &scene);
        manager = &managerObject.AddComponent<RouteHintsManager>();
        manager->gameRestarter = &restarter;
        manager->routeManager = &routes;
        auto& sources = world.CreateObject("Sources", nullptr, &scene);
        provider = &sources.AddComponent<RouteHintProvider>();
        auto& initializerRef = sources.AddComponent<RouteHintInitializerByRoute>();
        initializerRef.routeHintsProvider = provider;
        initializerRef.routeManager = &routes;
        manager->initializer = &initializerRef;
        // Each shown hint becomes a string such as "M:0", mission name then hint index, so a whole
        // sequence of hints can be compared in one assertion.
        manager->OnUpdateHint().Add([this](IRouteMission* m, IRouteHint* h) {
            shown.push_back(m->Name() + ":" + std::to_string(h->Index()));
        });
        manager->OnMissionCompleted().Add([this](IRouteMission* m) { completed.push_back(m->Name()); });
    }

    // A mission whose hint i completes when all names of conditions[i] were achieved.
    RouteMission& Mission(const std::string& name, const std::vector<std::vector<std::string>>& conditions,
                          Engine::SceneObject* parent) {
        auto& object = world.CreateObject(name, parent, &scene);
        auto& mission = object.AddComponent<RouteMission>();
        mission.missionName = name;
        // The outer size decides the number of hints: five condition lists for "M" give the hints
        // M0 to M4, in index order.
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            auto& hintObject = world.CreateObject(name + std::to_string(i), &object, &scene);
            auto& hint = hintObject.AddComponent<RouteHint>();
            auto data = std::make_shared<RouteHintData>();
            data->hintName = name + std::to_string(i);
            hint.routeHintData = data;
            // The condition sits on the same object as its hint, and the hint only points to it. A
            // condition missing from routeAchieveConditions would still exist in the scene but
            // would not belong to the hint.
            auto& condition = hintObject.AddComponent<RouteHintCondition>();
            condition.checkableEventsProvider = &checkables;
            condition.checkablesConditionsToAchieve = conditions[i];
            hint.routeAchieveConditions.push_back(&condition);
        }
        return mission;
    }
    // A route source of the given missions, with the listener over them.
    HintSource& Source(const std::string& name, const std::vector<std::pair<std::string, int>>& missions,
                       bool routeSource = true) {
        auto& object = world.CreateObject(name, nullptr, &scene);
        // A plain HintSource is not added to the provider below, so the route lookup cannot find
        // it. The swap test needs that: its missions must appear only through the swap.
        HintSource* source =
            routeSource ? &object.AddComponent<RouteHintSource>() : &object.AddComponent<HintSource>();
        for (const auto& [missionName, hints] : missions) {
            std::vector<std::vector<std::string>> conditions;
            for (int i = 0; i < hints; ++i) {
                // Every hint gets one event of its own, named after mission and index: "M" with
                // three hints listens to ME0, ME1 and ME2, the names the tests pass to Achieve and
                // Fail.
                conditions.push_back({missionName + "E" + std::to_string(i)});
            }
            source->missionsInRoute.push_back(&Mission(missionName, conditions, &object));
        }
        // Both lists must hold the same missions in the same order. Clearing first keeps a mission
        // from being listed twice.
        source->missions.clear();
        for (auto& m : source->missionsInRoute) {
            source->missions.push_back(m.Get());
        }
        // Despite its name, the listener's routeManager is the hints manager, not the FakeRoutes
        // object that answers which route is played.
        object.AddComponent<RouteHintsListener>().routeManager = manager;
        if (routeSource) {
            // The downcast is valid only because this branch runs exactly when the object was
            // created as a RouteHintSource above.
            provider->routeHints.push_back(static_cast<RouteHintSource*>(source));
        }
        return *source;
    }
    // The game start is raised before the level start, after one frame for the new components.
    // Calling it again after onEndGame begins a second game on the same scene, as the swap test
    // does.
    void StartPlay() {
        Frames(1);
        restarter.onStartGame.Invoke();
        restarter.onStartLevel.Invoke();
    }
    // With the default step ten frames make a second. Nine stay short of the skip delay and two
    // more pass it, which leaves room for the rounding of 0.1.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            loop.Step(static_cast<float>(seconds));
        }
    }
    // The tests check the current hint straight after this call, with no frame in between, so they
    // depend on the conditions and the manager reacting inside it.
    void Achieve(const std::string& name) { checkables.GetCheckableEvent(name)->Achieve(); }
    void Fail(const std::string& name) { checkables.GetCheckableEvent(name)->Fail(); }
    // Dereferences the current mission, so it may be called only while one is active. The test
    // without a route compares the pointer with null instead.
    std::string Current() const {
        return manager->CurrentMission()->Name() + ":" + std::to_string(manager->CurrentHintIndex());
    }

    // Declaration order matters. The three fakes come before the world, so they are destroyed
    // after the components that point to them, and the loop, scheduler and phases are each built
    // from members declared above them.
    Zundrel::Testing::FakeCheckableEvents checkables;
    Zundrel::Game::Testing::FakeGameRestarter restarter;
    FakeRoutes routes;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Scene& scene = world.CreateScene("Level");
    RouteHintsManager* manager = nullptr;
    RouteHintProvider* provider = nullptr;
    std::vector<std::string> shown;
    std::vector<std::string> completed;
};

// Pins that completion is a tally compared with the number of names, not a set of names seen. With
// two names, two notifications of A are enough. The third A raises the tally to 3, and the two
// failures of B bring it down to 1.
TEST(RouteHintConditionTest, CountsNotificationsNotNames) {
    Zundrel::Testing::FakeCheckableEvents checkables;
    Engine::World world;
    auto& object = world.CreateObject("Hint", nullptr, &world.CreateScene("Level"));
    auto& empty = object.AddComponent<RouteHintCondition>();
    auto& two = object.AddComponent<RouteHintCondition>();
    empty.checkableEventsProvider = two.checkableEventsProvider = &checkables;
    two.checkablesConditionsToAchieve = {"A", "B"};
    checkables.GetCheckableEvent("A")->Achieve();  // before Init: not counted
    empty.Init();
    two.Init();
    // An empty list needs zero notifications, so it counts as completed as soon as Init has run.
    EXPECT_TRUE(empty.Completed());
    EXPECT_FALSE(two.Completed());
    int achieved = 0, failed = 0;
    two.OnAchieveCondition().Add([&] { ++achieved; });
    two.OnFailCondition().Add([&] { ++failed; });
    checkables.GetCheckableEvent("A")->Achieve();
    checkables.GetCheckableEvent("A")->Achieve();
    EXPECT_TRUE(two.Completed());  // B never achieved
    checkables.GetCheckableEvent("A")->Achieve();
    EXPECT_EQ(achieved, 2);  // on every notification while completed
    checkables.GetCheckableEvent("B")->Fail();
    checkables.GetCheckableEvent("B")->Fail();
    EXPECT_EQ(two.count, 1);
    // Two failures raise the event once: the first takes the tally from 3 to 2, which still meets
    // the two names, and the second leaves it at 1.
    EXPECT_EQ(failed, 1);
    two.Erase();
    checkables.GetCheckableEvent("A")->Achieve();
    // Erase stops the listening but does not reset the tally: it stays at 1 although A was
    // achieved once more.
    EXPECT_EQ(two.count, 1);
}

// Follows one mission through each way its position can change: completion of the current hint,
// the delayed skip of a hint completed early, and failure of the hint just before the current one.
TEST_F(RouteHintsTest, FiveHintsMoveOnlyFromTheCurrentOneSkipCompletedOnesEachSecondAndFailBackOneStep) {
    Source("Route0", {{"M", 5}});
    StartPlay();
    EXPECT_EQ(shown, (std::vector<std::string>{"M:0"}));

    Achieve("ME2");  // out of order: nothing moves yet
    Frames(30);
    EXPECT_EQ(Current(), "M:0");
    Achieve("ME0");
    EXPECT_EQ(Current(), "M:1");
    Frames(30);
    EXPECT_EQ(Current(), "M:1");  // hint 1 is not completed
    Achieve("ME1");
    // Hint 2 was completed earlier by ME2, yet it is still shown first. The skip waits a second,
    // so the player sees each hint in turn instead of a jump from 1 to 3.
    EXPECT_EQ(Current(), "M:2");
    Frames(9);
    EXPECT_EQ(Current(), "M:2");
    Frames(2);  // a second of real time later hint 2, completed already, is skipped
    EXPECT_EQ(Current(), "M:3");
    EXPECT_EQ(shown, (std::vector<std::string>{"M:0", "M:1", "M:2", "M:3"}));

    Fail("ME2");  // the hint just before the current one
    EXPECT_EQ(Current(), "M:2");
    // With hint 2 current, hint 0 lies two steps back, so its failure moves nothing. Only the
    // direct predecessor can pull the position back.
    Fail("ME0");  // further back
    EXPECT_EQ(Current(), "M:2");

    const auto before = shown.size();
    // An index beyond the end is brought down to the last hint, here 99 to 4. Showing raises
    // exactly one update and leaves the current hint at 2, so display and progress are separate.
    manager->ShowHint(0, 99);
    EXPECT_EQ(shown.back(), "M:4");
    EXPECT_EQ(shown.size(), before + 1);
    EXPECT_EQ(Current(), "M:2");
}

TEST_F(RouteHintsTest, TheLastHintOfAMissionLeadsToTheNextMissionAndTheLastOneStays) {
    Source("Route0", {{"A", 1}, {"B", 1}});
    StartPlay();
    Achieve("AE0");
    EXPECT_EQ(Current(), "B:0");
    // A handler of OnMissionCompleted has to cope with repeats: a mission followed by another is
    // reported twice, while the last one, B, is reported once because no move follows it.
    EXPECT_EQ(completed, (std::vector<std::string>{"A", "A"}));  // the move, then the listener
    Achieve("BE0");
    Frames(20);
    EXPECT_EQ(Current(), "B:0");
    EXPECT_EQ(completed, (std::vector<std::string>{"A", "A", "B"}));
}

// ME1 is achieved early, so moving to hint 1 leaves a skip to hint 2 pending. Ending the game must
// cancel it: the 20 frames are two seconds, twice the delay, and the position still stays at 1.
TEST_F(RouteHintsTest, AGameEndingMidSkipStopsTheSkip) {
    Source("Route0", {{"M", 3}});
    StartPlay();
    Achieve("ME1");
    Achieve("ME0");
    EXPECT_EQ(Current(), "M:1");
    restarter.onEndGame.Invoke();
    Frames(20);
    EXPECT_EQ(Current(), "M:1");
    Achieve("ME2");  // erased: no longer listening
    EXPECT_FALSE(manager->CurrentMission()->Hints()[2]->Completed());
}

TEST_F(RouteHintsTest, ASwapShowsOtherMissionsAndTheRestoreComesBackWithTheProgress) {
    Source("Route0", {{"M", 3}});
    auto& swapSource = Source("Swap", {{"S", 2}}, false);
    auto& swap =
        world.CreateObject("Swapper", nullptr, &scene).AddComponent<SwapRouteHintsOnCheckableEvent>();
    swap.checkableEventToStart = "SwapStart";
    swap.checkableEventToEnd = "SwapEnd";
    swap.missionsSourceToSwap = &swapSource;
    swap.routeHintsManager = manager;
    swap.routeManager = &routes;
    swap.checkableEventsProvider = &checkables;
    swap.gameRestarter = &restarter;
    StartPlay();
    Achieve("ME0");
    EXPECT_EQ(Current(), "M:1");

    Achieve("SwapStart");
    EXPECT_EQ(Current(), "S:0");
    Achieve("SE0");
    EXPECT_EQ(Current(), "S:1");
    // ME1 completes hint 1 of the stored mission while S is on display. The restore then returns
    // to index 1, where the swap began, and finds that hint already completed.
    Achieve("ME1");  // the stored missions keep listening
    Achieve("SwapEnd");
    EXPECT_EQ(Current(), "M:1");
    EXPECT_TRUE(manager->CurrentHint()->Completed());

    // A game ending mid-swap erases the stored missions too, so the next game starts them afresh.
    Achieve("SwapStart");
    restarter.onEndGame.Invoke();
    // Raised between two games, when nothing listens, so hint 2 must not be completed in the next
    // one. Hint 0, completed in the first game, must be open again too.
    Achieve("ME2");
    StartPlay();
    EXPECT_EQ(Current(), "M:0");
    EXPECT_FALSE(manager->CurrentMission()->Hints()[0]->Completed());
    EXPECT_FALSE(manager->CurrentMission()->Hints()[2]->Completed());
    // Shows that the missions erased mid-swap listen again after the restart and are not left
    // deaf.
    Achieve("ME0");
    EXPECT_EQ(Current(), "M:1");
}

// Covers two ways to have no mission: a route of kNoRoute, and a real route number with an empty
// provider.
TEST_F(RouteHintsTest, NoRouteOrNoSourceStartsNothing) {
    Source("Route0", {{"M", 2}});
    routes.route = kNoRoute;
    StartPlay();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(manager->CurrentMission(), nullptr);
    provider->routeHints.clear();
    routes.route = 1;
    restarter.onStartLevel.Invoke();
    EXPECT_TRUE(shown.empty());
    // With no mission active these calls have nothing to act on. No expectation follows them, as
    // the test only requires that they return normally.
    manager->UnlockCurrentHint();
    manager->GoToNextHint();
    restarter.onEndGame.Invoke();
}

TEST_F(RouteHintsTest, UnlockingAnotherHintShowsItWithoutMovingAndRadarRequestsReachBothListeners) {
    Source("Route0", {{"M", 3}});
    StartPlay();
    int hints = 0;
    manager->OnHint().Add([&] { ++hints; });
    // The arguments are mission index and hint index. Unlocking a hint other than the current one
    // shows it, but raises no OnHint and does not move the position.
    manager->UnlockHint(0, 2);
    EXPECT_TRUE(manager->CurrentMission()->Hints()[2]->Unlocked());
    EXPECT_EQ(shown.back(), "M:2");
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(Current(), "M:0");
    std::vector<std::string> radar;
    manager->OnRadar().Add(
        [&](const std::string& n, bool e) { radar.push_back("basic " + n + (e ? "+" : "-")); });
    manager->OnAdvancedRadar().Add(
        [&](const std::string& n, bool e) { radar.push_back("advanced " + n + (e ? "+" : "-")); });
    manager->DoRadar("Drawer", true);
    EXPECT_EQ(radar, (std::vector<std::string>{"basic Drawer+", "advanced Drawer+"}));
    // Pins the throw, so turning SetHighLight into a silent no-op would fail here.
    EXPECT_THROW(manager->SetHighLight(true), std::logic_error);
}

}  // namespace
}  // namespace Vorn::Game::Hints::Routes::Testing
