/*
 * Checks the components that turn game, menu, advert and puzzle events into analytics lines. A
 * test builds fakes whose events it can raise by hand, hands them to an emitter that is still
 * dormant, wakes it, raises an event and compares the text kept by the recording analytics
 * service. Parameters appear in that text with a type letter, such as i:2 for an integer, b:true
 * for a flag and s:Menu for a string. Several tests then destroy the emitter and check that it has
 * left no handler behind, since the event sources outlive it.
 */
#include "services/emitters/AnalyticsEmitters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/flow/interface/IMainGame.h"
#include "game/hints/interface/IRouteHintsWidgetView.h"
#include "game/hints/routes/RouteHints.h"
#include "game/hints/routes/RouteHintsManager.h"
#include "game/player/interface/ITaserManager.h"
#include "tests/game/cutscenes/FakeCutsceneManager.h"
#include "tests/game/flow/FixedRoute.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/FakeInputViews.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/services/FakeAdsService.h"
#include "tests/services/RecordingAnalytics.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/framework/Fakes.h"
#include "ui/framework/interface/IPopup_Accept_EnterAge.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IGameSelectionView.h"
#include "ui/menus/interface/IMainMenu.h"
#include "ui/menus/interface/IPauseUIView.h"

namespace Zundrel::Services {
namespace {

using Lines = std::vector<std::string>;

// Gives each accessor an event of its own, so a handler attached to the wrong stage shows up as a
// wrong or missing line when the test raises the stages one at a time.
class FakeMainGame final : public Engine::Component, public Game::IMainGame {
public:
    Engine::Event<> session, click, start, end, over, back, death, completed, total;

    int CurrentGameLoops() const override { return 0; }
    Engine::Event<>& OnStartSession() override { return session; }
    Engine::Event<>& OnClickStartGame() override { return click; }
    Engine::Event<>& OnMainGameStart() override { return start; }
    Engine::Event<>& OnMainGameEnd() override { return end; }
    Engine::Event<>& OnGameOver() override { return over; }
    Engine::Event<>& OnGameBackToMenu() override { return back; }
    Engine::Event<>& OnMainGamePlayerDeath() override { return death; }
    Engine::Event<>& OnMainGameCompleted() override { return completed; }
    Engine::Event<>& OnMainGameTotalCompleted() override { return total; }
};

// Both button events share one object because no test here raises them. What the tests use are the
// show and hide events inherited from View, both as the canvas's pause page and as the sibling of
// the view emitter.
class FakePauseView final : public Views::View, public Views::IPauseUIView {
public:
    Engine::Event<>& OnContinueGameActionBegin() override { return none_; }
    Engine::Event<>& OnExitGameActionBegin() override { return none_; }
    Engine::Task<> BackToMenu(Engine::CancellationToken) override { return Engine::CompletedTask(); }

private:
    Engine::Event<> none_;
};

// Stands in the canvas's view list for its show and hide events. The waiting methods return
// finished tasks, so a caller would never be held up, and the age is always 18.
class FakeAgePopup final : public Views::View, public Views::IPopup_Accept_EnterAge {
public:
    Engine::Event<>& OnAcceptEvent() override { return none_; }
    Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<int> ShowAndWaitToGetAge(Engine::CancellationToken) override {
        return Engine::FromResult(18);
    }

private:
    Engine::Event<> none_;
};

class FakeTaser final : public Engine::Component, public Game::Player::ITaserManager {
public:
    // The flag passed with a shot comes out as the Detected parameter of the report.
    Engine::Event<bool> shot;
    void OnStartGame(int) override {}
    Engine::Event<bool>& OnUseTaserEvent() override { return shot; }
};

class FakeHintsWidget final : public Engine::Component,
                              public Vorn::Game::Hints::Routes::IRouteHintsWidgetView {
public:
    // The two numbers are the indices a widget passes on unlocking. The route hint test sends
    // misleading ones on purpose, to show that the report does not use them.
    Engine::Event<int, int> unlock;
    Views::IRadarView* RadarView() const override { return nullptr; }
    Engine::Event<int, int>& OnUnlockHint() override { return unlock; }
};

class FakeMainMenu final : public Views::View, public Views::IMainMenu {
public:
    Engine::Task<bool> StartGame(Engine::CancellationToken) override { return Engine::FromResult(false); }
    void CloseGame() override {}
    Views::ISettingsView* SettingsView() const override { return nullptr; }
};

class FakeRoutes final : public Views::View, public Views::IRouteSelectionView {
public:
    Engine::Event<int> select;
    Engine::Event<int>& OnSelectRoute() override { return select; }
};

// Leads to the route page, which the emitter is not given directly. The pointer is null until a
// test sets it, and that has to happen before the emitter wakes.
class FakeSelection final : public Views::View, public Views::IGameSelectionView {
public:
    FakeRoutes* routes = nullptr;
    Engine::Event<>& OnClickStartGame() override { return none_; }
    Engine::Event<>& OnClickCloseMenu() override { return none_; }
    Views::IRouteSelectionView* RouteSelectionView() const override { return routes; }
    Views::IPlayMenu* PlayMenu() const override { return nullptr; }

private:
    Engine::Event<> none_;
};

class AnalyticsEmittersTest : public ::testing::Test {
protected:
    // A component set up before it wakes, as the loader and the container do.
    template <class T>
    T& Emitter(const char* name, const std::function<void(T&)>& setUp) {
        // The object is created dormant so that setUp can fill the emitter's fields first. Waking
        // is when an emitter reads its references and subscribes, so a field set after Awaken
        // would come too late for that. The returned reference is valid until the test destroys
        // the object.
        Engine::SceneObject& object = world.CreateDormant(name, nullptr, scene);
        T& emitter = object.AddComponent<T>();
        setUp(emitter);
        world.Awaken(object);
        return emitter;
    }
    MainGameAnalytics& MainGame(bool withPause = true) {
        // The game loop and the pause view sit on objects separate from the emitter's, so they are
        // still there to raise events after the emitter has been destroyed.
        Engine::SceneObject& loopObject = world.CreateObject("GameLoop", nullptr, &scene);
        game = &loopObject.AddComponent<FakeMainGame>();
        if (withPause) {
            // The view goes into the canvas before the emitter wakes, because the emitter looks
            // for it then. With withPause false the list stays as the test left it, which is how
            // the missing view is exercised.
            canvas.views.push_back(
                &world.CreateObject("Pause", nullptr, &scene).AddComponent<FakePauseView>());
        }
        return Emitter<MainGameAnalytics>("Analytics", [&](MainGameAnalytics& e) {
            e.analyticsService = &analytics;
            e.settings = &settings;
            // This field takes the scene object, not the component; the emitter finds the game
            // loop on it by itself.
            e.mainGame = &loopObject;
            e.canvasRoot = &canvas;
            e.cutscenesManager = &cutscenes;
        });
    }

    Engine::CaptureSink log;
    Testing::RecordingAnalytics analytics;
    Zundrel::Testing::FakeSettings settings;
    Zundrel::Testing::FakeCanvasRoot canvas;
    Game::Cutscenes::Testing::FakeCutsceneManager cutscenes;
    Testing::FakeAdsService ads;
    CheckableEvents::CheckableEventsProvider events;
    Engine::World world;  // goes first, while the services its components hold still stand
    // Built from the world, so it must be declared after it.
    Engine::Scene& scene = world.CreateScene("Game");
    FakeMainGame* game = nullptr;
};

TEST_F(AnalyticsEmittersTest, TheMainGameEmitterReportsEachStageWithItsParameters) {
    // These values differ from the fake's defaults, so the start and death lines can only match if
    // the emitter reads the settings. For example, quality 2 must appear as Quality=i:2 where the
    // default would give 0.
    settings.quality = 2;
    settings.skipIntro = true;
    settings.subtitles = false;
    settings.vibration = true;
    settings.currentLifes = 2;
    auto& emitter = MainGame();
    struct Row {
        std::function<void()> raise;
        std::string expected;
    };
    // Each row pairs an action with the one line it must produce. The order matters for the
    // cutscene rows: the begin row stores Introduction as the last played cutscene, and the skip
    // and end rows expect that same name without setting it. The pause view is views[0] because
    // nothing else was put in the canvas.
    const std::vector<Row> rows = {
        {[&] { game->session.Invoke(); }, "MainGame_Launch {}"},
        {[&] { game->click.Invoke(); }, "MainGame_ClickStartGame {}"},
        {[&] { game->start.Invoke(); },
         "MainGame_GameStart {Quality=i:2, SkipIntro=b:true, Subtitles=b:false, Vibration=b:true}"},
        {[&] { game->death.Invoke(); }, "MainGame_PlayerDeath {Lifes=i:2}"},
        {[&] { game->end.Invoke(); }, "MainGame_End {}"},
        {[&] { game->over.Invoke(); }, "MainGame_GameOver {}"},
        {[&] { game->back.Invoke(); }, "MainGame_BackToMenu {}"},
        {[&] { game->completed.Invoke(); }, "MainGame_GameCompleted {}"},
        {[&] { game->total.Invoke(); }, "MainGame_Completed {}"},
        {[&] { cutscenes.lastPlayed = "Introduction", cutscenes.onBegin.Invoke(); },
         "Cutscene_Start {Cutscene=s:Introduction}"},
        {[&] { cutscenes.onSkip.Invoke(); }, "Cutscene_Skip {Cutscene=s:Introduction}"},
        {[&] { cutscenes.onEnd.Invoke(); }, "Cutscene_End {Cutscene=s:Introduction}"},
        {[&] { canvas.views[0]->OnShow().Invoke(); }, "UI_Pause_Show {}"},
        {[&] { canvas.views[0]->OnHide().Invoke(); }, "UI_Pause_Hide {}"},
    };
    for (const Row& row : rows) {
        // Clearing before each raise makes the comparison exact: a second line from the same event
        // fails the test just as a missing one does.
        analytics.events.clear();
        row.raise();
        EXPECT_EQ(analytics.events, Lines{row.expected});
    }

    // Only the emitter's object goes; the loop, the cutscenes and the pause view remain, so the
    // same rows can be raised again and must now record nothing.
    world.DestroyImmediate(emitter.gameObject());
    analytics.events.clear();
    for (const Row& row : rows) {
        row.raise();
    }
    EXPECT_TRUE(analytics.events.empty()) << "every handler came off with the emitter";
}

TEST_F(AnalyticsEmittersTest, TheAgePopupIsReportedWithItsLogLinesAndAMissingPauseViewIsLoggedNotFatal) {
    auto& age = world.CreateObject("Age", nullptr, &scene).AddComponent<FakeAgePopup>();
    // The popup is the canvas's only view here. It has to be added before MainGame, since the
    // emitter searches the views while it wakes.
    canvas.views.push_back(&age);
    MainGame(false);
    EXPECT_TRUE(log.Contains("the canvas has no pause view"));
    EXPECT_TRUE(log.Contains("Suscribe enter age Show"));
    age.OnShow().Invoke();
    age.OnHide().Invoke();
    EXPECT_EQ(analytics.events, (Lines{"UI_AgePopup_Show {}", "UI_AgePopup_Hide {}"}));
    EXPECT_TRUE(log.Contains("On Show Age popup!"));
    // Proves that waking went on after the missing pause view was logged: the game loop's events
    // are still connected.
    game->session.Invoke();
    EXPECT_EQ(analytics.events.back(), "MainGame_Launch {}");
}

TEST_F(AnalyticsEmittersTest, WithAMainMenuThePlayAndRoutePagesAreReported) {
    auto& menu = world.CreateObject("Menu", nullptr, &scene).AddComponent<FakeMainMenu>();
    auto& routes = world.CreateObject("Routes", nullptr, &scene).AddComponent<FakeRoutes>();
    auto& selection = world.CreateObject("Selection", nullptr, &scene).AddComponent<FakeSelection>();
    // The link to the route page is made before the emitter wakes, as the emitter is handed only
    // the selection and reaches the routes through RouteSelectionView.
    selection.routes = &routes;
    auto& emitter = Emitter<VornMainGameAnalytics>("Analytics", [&](VornMainGameAnalytics& e) {
        e.analyticsService = &analytics;
        e.settings = &settings;
        e.mainMenu = &menu;
        e.gameSelection = &selection;
    });
    // The pages are opened and closed in nested order, play page outside and route page inside,
    // and the whole list is compared at once, so the order of the reports is checked as well. The
    // selected route, 2, is passed on unchanged.
    selection.OnShow().Invoke();
    routes.OnShow().Invoke();
    routes.select.Invoke(2);
    routes.OnHide().Invoke();
    selection.OnHide().Invoke();
    EXPECT_EQ(analytics.events,
              (Lines{"UI_Play_Show {}", "UI_RouteSelection_Show {}", "UI_RouteSelection_Select {Route=i:2}",
                     "UI_RouteSelection_Hide {}", "UI_Play_Hide {}"}));
    world.DestroyImmediate(emitter.gameObject());
    // The sum is zero only if each of the three counts is zero, so one line covers handlers on
    // both pages and on the route choice.
    EXPECT_EQ(routes.select.Count() + routes.OnShow().Count() + selection.OnHide().Count(), 0u);
}

TEST_F(AnalyticsEmittersTest, AGameLoopReferenceWithoutTheLoopIsAnErrorNamingTheField) {
    // A valid object without a game loop component, which is a different case from a null
    // reference.
    Engine::SceneObject& elsewhere = world.CreateObject("Elsewhere", nullptr, &scene);
    auto& emitter = Emitter<MainGameAnalytics>("Analytics", [&](MainGameAnalytics& e) {
        e.analyticsService = &analytics;
        e.settings = &settings;
        e.mainGame = &elsewhere;
    });
    // The message gives both the field and the object it points to, which is what someone needs to
    // correct the scene. The emitter still exists afterwards, but holds no game loop.
    EXPECT_TRUE(log.Contains("field 'mainGame' names 'Elsewhere', which has no game loop"));
    EXPECT_EQ(emitter.MainGameEvents(), nullptr);
}

TEST_F(AnalyticsEmittersTest, TheAdvertEmitterReportsEveryAdvertOutcome) {
    auto& emitter = Emitter<AdsAnalytics>("Ads", [&](AdsAnalytics& e) {
        e.analyticsService = &analytics;
        e.adsService = &ads;
    });
    // The advert id is text, so it is recorded as s:3 and not i:3. The shared parameter text is
    // built once because the started, closed, error and reward lines all begin with it.
    const AdEvent ad("3", "Menu_ExtraLife");
    const std::string adParams = "AdId=s:3, PlacementName=s:Menu_ExtraLife";
    struct Row {
        std::function<void()> raise;
        std::string expected;
    };
    // Events without parameters are expected here as a bare name, unlike the main game's lines,
    // which end in empty braces. The two forms are different strings, so the table also fixes
    // which one is recorded.
    const std::vector<Row> rows = {
        {[&] { ads.initializeSuccess.Invoke(); }, "InitializeAdsService_Success"},
        {[&] { ads.initializeFailed.Invoke(5); }, "InitializeAdsService_Failed {ErrorCode=i:5}"},
        {[&] { ads.enterAge.Invoke(21); }, "EnterAge {Age=i:21}"},
        {[&] { ads.interstitialLoad.Invoke(); }, "InterstitialAd_TryLoad"},
        {[&] { ads.interstitialLoadSuccess.Invoke(); }, "InterstitialAd_LoadSuccess"},
        {[&] { ads.interstitialLoadFailed.Invoke(204); }, "InterstitialAd_LoadFailed {ErrorCode=i:204}"},
        {[&] { ads.interstitialStarted.Invoke(ad); }, "InterstitialAd_Show {" + adParams + "}"},
        {[&] { ads.interstitialClosed.Invoke(ad); }, "InterstitialAd_Close {" + adParams + "}"},
        {[&] { ads.interstitialError.Invoke(ad, 7); },
         "InterstitialAd_Failed {" + adParams + ", ErrorCode=i:7}"},
        {[&] { ads.interstitialShowAttempt.Invoke("Menu", "TooSoon"); },
         "InterstitialAd_ShowAttempt {PlacementName=s:Menu, Reason=s:TooSoon}"},
        {[&] { ads.rewardedLoad.Invoke(); }, "RewardedAd_TryLoad"},
        {[&] { ads.rewardedLoadSuccess.Invoke(); }, "RewardedAd_LoadSuccess"},
        {[&] { ads.rewardedLoadFailed.Invoke(9); }, "RewardedAd_LoadFailed {ErrorCode=i:9}"},
        {[&] { ads.rewardedStarted.Invoke(ad); }, "RewardedAd_Show {" + adParams + "}"},
        {[&] { ads.rewardedClosed.Invoke(ad); }, "RewardedAd_Close {" + adParams + "}"},
        {[&] { ads.receiveReward.Invoke(ad, true); },
         "RewardedAd_GetReward {" + adParams + ", Completed=b:true}"},
        {[&] { ads.rewardedError.Invoke(ad, 4); }, "RewardedAd_Failed {" + adParams + ", ErrorCode=i:4}"},
        {[&] { ads.rewardedShowAttempt.Invoke("ExtraLife"); },
         "RewardedAd_ShowAttempt {PlacementName=s:ExtraLife}"},
    };
    for (const Row& row : rows) {
        analytics.events.clear();
        row.raise();
        EXPECT_EQ(analytics.events, Lines{row.expected});
    }
    // The advert service is a fixture member and outlives the emitter, so replaying the rows shows
    // that none of its events still leads to the destroyed component.
    world.DestroyImmediate(emitter.gameObject());
    analytics.events.clear();
    for (const Row& row : rows) {
        row.raise();
    }
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AnalyticsEmittersTest, AWatchedCheckableEventIsReportedOnEveryAchieveAndExportedAsJson) {
    auto& emitter = Emitter<CheckableEventsAnalytics>("Puzzles", [&](CheckableEventsAnalytics& e) {
        e.analyticsService = &analytics;
        e.checkableEventsProvider = &events;
        // Each pair holds the name of the event to watch and the name to report it under:
        // DrawerOpened is recorded as GameEvent_Drawer.
        e.checkableEvents = {{"DrawerOpened", "Drawer"}, {"SafeOpened", "Safe"}};
    });
    // Achieving the same event again is reported again, so three calls must give three equal
    // lines. Failing the other watched event adds nothing, which the exact comparison below also
    // proves.
    for (int i = 0; i < 3; ++i) {
        events.GetCheckableEvent("DrawerOpened")->Achieve();
    }
    events.GetCheckableEvent("SafeOpened")->Fail();
    EXPECT_EQ(analytics.events, Lines(3, "GameEvent_Drawer {}"));
    // The export lists the watched pairs in the order they were set, whatever has been achieved so
    // far. The key spelling is part of the expected text, so changing it in the emitter breaks
    // this check.
    emitter.ExportData();
    EXPECT_TRUE(log.Contains(R"(json = {"data":[{"checkableEvent":"DrawerOpened","puzleName":"Drawer"},)"
                             R"({"checkableEvent":"SafeOpened","puzleName":"Safe"}]})"));
}

TEST_F(AnalyticsEmittersTest, TheViewEmitterFollowsItsSiblingViewUnlessSwitchedOff) {
    // The enabled case runs first and shows that the set-up does produce lines; without it, the
    // empty result of the second case would prove little.
    for (const bool enabled : {true, false}) {
        analytics.events.clear();
        Engine::SceneObject& object = world.CreateDormant("Hints", nullptr, scene);
        auto& view = object.AddComponent<FakePauseView>();
        auto& emitter = object.AddComponent<SendAnalyticsEvents_View>();
        emitter.viewName = "Hints";
        emitter.analytics = &analytics;
        // The switch is set while the object is dormant, like the other fields, so it is already
        // in force when the emitter wakes.
        emitter.isEnabled = enabled;
        world.Awaken(object);
        view.OnShow().Invoke();
        view.OnHide().Invoke();
        EXPECT_EQ(analytics.events, enabled ? (Lines{"ShowView_Hints", "HideView_Hints"}) : Lines{});
        // Removes this round's view and emitter, so the next round starts with a new pair under
        // the same object name.
        world.DestroyImmediate(object);
    }
}

TEST_F(AnalyticsEmittersTest, EveryTaserShotOfThePlayerIsReportedWithWhetherItHit) {
    Engine::SceneObject& body = world.CreateObject("Player", nullptr, &scene);
    auto& player = body.AddComponent<Game::Player::Testing::FakePlayerComponent>();
    // The taser is placed on a child of the player's object. The emitter receives only the player,
    // so it has to find the taser below it.
    auto& taser = world.CreateObject("Taser", &body, &scene).AddComponent<FakeTaser>();
    auto& emitter = Emitter<VornGameplayEventsAnalytics>("Gameplay", [&](VornGameplayEventsAnalytics& e) {
        e.analyticsService = &analytics;
        e.player = &player;
    });
    // This fixture steps no frame loop, so the test calls Start itself. The shots are raised after
    // it, once the emitter is listening.
    emitter.Start();
    taser.shot.Invoke(true);
    taser.shot.Invoke(false);
    EXPECT_EQ(analytics.events,
              (Lines{"GameEvent_UseTaser {Detected=b:true}", "GameEvent_UseTaser {Detected=b:false}"}));
    world.DestroyImmediate(emitter.gameObject());
    EXPECT_EQ(taser.shot.Count(), 0u);
}

TEST_F(AnalyticsEmittersTest, AnUnlockedRouteHintReportsWhereTheHintsManagerStandsInTheCurrentSchemesWidget) {
    namespace Routes = Vorn::Game::Hints::Routes;
    // The data is built so that each part of the report is recognisable: route 2, missions Kitchen
    // and Garage, and hints numbered 0 and 1 under each. A mission is reported by its description
    // term, such as Garage_title, and a hint by its name, such as Garage1.
    Game::Testing::FixedRoute route;
    route.route = 2;
    auto& hints = world.CreateObject("RouteHints", nullptr, &scene).AddComponent<Routes::RouteHintsManager>();
    std::vector<Routes::IRouteMission*> missions;
    for (const char* name : {"Kitchen", "Garage"}) {
        auto& mission = world.CreateObject(name, nullptr, &scene).AddComponent<Routes::RouteMission>();
        mission.missionDescriptionTerm = std::string(name) + "_title";
        for (int i = 0; i < 2; ++i) {
            const std::string hintName = name + std::to_string(i);
            auto& hint =
                world.CreateObject(hintName, &mission.gameObject(), &scene).AddComponent<Routes::RouteHint>();
            auto data = std::make_shared<Routes::RouteHintData>();
            data->hintName = hintName;
            hint.routeHintData = data;
        }
        missions.push_back(&mission);
    }
    hints.CurrentMissions(missions);
    // Index 1 in both lists selects Garage and its hint Garage1, which is what the first unlock
    // must report.
    hints.CurrentMissionIndex(1);
    hints.CurrentHintIndex(1);

    // Two schemes whose open-hints buttons hold a widget each, and one whose button holds none.
    Game::Interaction::Testing::FakeScheme mobile, pc, bare;
    // Holds two entries, in the order of the loop below: widgets[0] belongs to mobile and
    // widgets[1] to pc. The bare scheme adds none.
    std::vector<FakeHintsWidget*> widgets;
    for (auto* scheme : {&mobile, &pc, &bare}) {
        auto& button = world.CreateObject("OpenHints", nullptr, &scene)
                           .AddComponent<Game::Interaction::Testing::FakeInputView>();
        scheme->openHints = &button;
        if (scheme != &bare) {
            // The widget is a child of the button's object, so the emitter has to search from the
            // current scheme's button down to it.
            widgets.push_back(
                &world.CreateObject("Widget", &button.gameObject(), &scene).AddComponent<FakeHintsWidget>());
        }
    }
    Game::Input::Testing::FakeGameInputControllerManager controls;
    controls.currentController = &mobile;
    auto& emitter = Emitter<VornGameplayEventsAnalytics>("Gameplay", [&](VornGameplayEventsAnalytics& e) {
        e.analyticsService = &analytics;
        e.routeHintsManager = &hints;
        e.routeManager = &route;
        e.inputControllerManager = &controls;
    });
    emitter.Start();

    // The indices the widget passes are not what is reported.
    widgets[0]->unlock.Invoke(0, 0);
    EXPECT_EQ(analytics.events,
              Lines{"GameEvent_GetRouteHint {Route=i:2, Mission=s:Garage_title, Hint=s:Garage1}"});

    // The current scheme is changed before the event is raised, because the event carries only a
    // number and the emitter takes the scheme from the manager. It must then leave the old widget
    // and listen to the new one.
    controls.currentController = &pc;
    controls.onControllersChanged.Invoke(1);
    analytics.events.clear();
    widgets[0]->unlock.Invoke(1, 1);
    EXPECT_TRUE(analytics.events.empty()) << "the old scheme's widget is no longer heard";
    EXPECT_EQ(widgets[0]->unlock.Count(), 0u);
    // Moving to mission 0 keeps hint index 1, so the manager now stands at Kitchen1. The widget
    // passes 1, 1, which would mean Garage1, and the report must follow the manager again.
    hints.CurrentMissionIndex(0);
    widgets[1]->unlock.Invoke(1, 1);
    EXPECT_EQ(analytics.events,
              Lines{"GameEvent_GetRouteHint {Route=i:2, Mission=s:Kitchen_title, Hint=s:Kitchen1}"});

    // With no widget to find, the emitter must both forget the old one and detach from it;
    // checking the view alone would miss a handler left on widgets[1].
    controls.currentController = &bare;
    controls.onControllersChanged.Invoke(2);
    EXPECT_EQ(emitter.RouteHintsView(), nullptr);
    EXPECT_EQ(widgets[1]->unlock.Count(), 0u);

    // Returning to a scheme with a widget gives the emitter a live subscription again, so the
    // checks after its destruction have something to detect. Both the widget and the controller
    // manager must end without handlers.
    controls.currentController = &mobile;
    controls.onControllersChanged.Invoke(0);
    world.DestroyImmediate(emitter.gameObject());
    EXPECT_EQ(widgets[0]->unlock.Count(), 0u);
    EXPECT_EQ(controls.onControllersChanged.Count(), 0u);
}

}  // namespace
}  // namespace Zundrel::Services
