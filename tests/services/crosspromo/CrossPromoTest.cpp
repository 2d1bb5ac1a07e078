/*
 * Checks cross-promotion from the key file that starts its SDK to the menu event that leads to an
 * interstitial. The first fixture starts the SDK itself and puts a service, triggers and a menu
 * latch on one holder object: an achieved event makes the trigger pick a ready location, the
 * service shows it, and the SDK's callbacks come back as analytics events and an unpause. Time
 * moves in frames of 0.1 s, so the frame counts must cover the request and show durations. The
 * second fixture wakes the starter with different key files and searches logs and traces for the
 * key values.
 */
#include "services/crosspromo/CrossPromo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/sdk/CrossPromotionSdk.h"
#include "engine/trace/Trace.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/services/RecordingAnalytics.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Services {
namespace {

namespace fs = std::filesystem;

// Joins the provider with the persistent interface, so that one object serves both the trigger and
// the menu latch, which take different pointer types. What the latch achieves is then what the
// trigger would hear.
class PersistentEvents final : public CheckableEvents::CheckableEventsProvider,
                               public CheckableEvents::IPersistentCheckableEventsProvider {};

class CrossPromoTest : public ::testing::Test {
protected:
    // A request takes 0.5 s and a showing 1 s, which is 5 and 10 frames. Both run on unscaled
    // time.
    CrossPromoTest() {
        sdk.settings.requestDelay = {0, 0.5f, Engine::Sdk::SdkClock::Unscaled};
        sdk.settings.showDuration = {0, 1.0f, Engine::Sdk::SdkClock::Unscaled};
        sdk.Install(world, loop);
        sdk.Start("key", "secret");
        sdk.Initialize();
    }
    // The components on the holder point to the fakes declared below the world, and those are
    // destroyed before it. Destroying the holder here keeps the components from outliving them.
    ~CrossPromoTest() override { world.DestroyImmediate(*holder); }

    // Each call adds another service to the same holder, so a test that calls it in a loop
    // destroys the previous one first.
    CrossPromoSdkService& Service() {
        auto& service = holder->AddComponent<CrossPromoSdkService>();
        service.placementsPrefix = "Menu_";
        service.analyticsService = &analytics;
        service.pause = &pause;
        Frames(1);
        return service;
    }
    // Awake is called by hand after the names, ids and pointers are set. Start is left to the test
    // that wants the start-up request.
    TestCrossPromo& Trigger(CrossPromoSdkService& service, std::vector<std::string> ids) {
        auto& trigger = holder->AddComponent<TestCrossPromo>();
        trigger.eventsToCheckName = {"ShowPromo"};
        for (auto& id : ids) {
            trigger.posibleInterstitials.push_back({id, false});
        }
        trigger.timeAdapter = &time;
        trigger.crossPromoService = &service;
        trigger.checkableEventsProvider = &events;
        trigger.Awake();
        return trigger;
    }
    // Takes the location as the SDK knows it, prefix included: "Menu_Hall" for what the service
    // calls "Hall". Six frames are 0.6 s, just past the 0.5 s that a request takes.
    void Ready(const std::string& id) {
        sdk.RequestInterstitial(id);
        Frames(6);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        for (const auto& r : log.records) {
            out.push_back(r.message);
        }
        return out;
    }

    // Declared first, so it also captures what is logged while the other members are built and is
    // destroyed after them.
    Engine::CaptureSink log;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Sdk::CrossPromotionSdk sdk{world.clock};
    Testing::RecordingAnalytics analytics;
    Game::Testing::FakePauseController pause;
    Utils::Testing::FakeTimeAdapter time;
    PersistentEvents events;
    // Created in the world declared above, so it has to stay below it.
    Engine::SceneObject* holder = &world.CreateObject("CrossPromo");
};

TEST_F(CrossPromoTest, AShownInterstitialReportsOpenAndCloseAndUnpausesWhetherFinishedOrCancelled) {
    for (const bool cancels : {false, true}) {
        SCOPED_TRACE(cancels ? "cancelled" : "finished");
        // The recorder and the pause fake are shared by both passes, so they are emptied before
        // each.
        analytics.events.clear();
        pause.unpauseCalls.clear();
        sdk.settings.playerCancels = cancels;
        CrossPromoSdkService& service = Service();
        Ready("Menu_Hall");
        service.ShowInterstitialAd("Hall", true);
        // 1.5 s, enough for the whole showing of 1 s.
        Frames(15);
        // A cancelled showing must report the same pair of events as a finished one, and the game
        // must be resumed once in both cases.
        EXPECT_EQ(analytics.events, (std::vector<std::string>{"CrossPromotionInterstitial_Menu_Hall_Show",
                                                              "CrossPromotionInterstitial_Menu_Hall_Close"}));
        EXPECT_EQ(pause.unpauseCalls, std::vector<bool>{true});
        // The count is back at zero, so an interstitial that has closed no longer counts as
        // displayed.
        EXPECT_EQ(service.DisplayedInterstitialAmount(), 0);
        world.DestroyImmediate(service);
        Frames(1);
    }
}

TEST_F(CrossPromoTest, ACallbackAfterTheServiceWentTouchesNothing) {
    CrossPromoSdkService& service = Service();
    Ready("Menu_Hall");
    service.ShowInterstitialAd("Hall", false);
    // Destroyed while the showing is still under way. The 15 frames that follow reach past its
    // end, so the SDK's callbacks fall due with no service left to take them.
    world.DestroyImmediate(service);
    Frames(15);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(pause.unpauseCalls.empty());
}

TEST_F(CrossPromoTest, TheTriggerShowsTheReadyOneAndAsksAgainForTheOthers) {
    CrossPromoSdkService& service = Service();
    // The service puts its prefix in front of the name it is asked to show. With the prefix
    // cleared, the trigger's "B" is the same location that Ready requested.
    service.placementsPrefix.clear();
    TestCrossPromo& trigger = Trigger(service, {"A", "B", "C"});
    // A and C are left without a request, so B is the one choice and the other two are requested
    // when the event is achieved.
    Ready("B");
    events.GetCheckableEvent("ShowPromo")->Achieve();
    Frames(15);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"CrossPromotionInterstitial_B_Show",
                                                          "CrossPromotionInterstitial_B_Close"}));
    const auto lines = Logged();
    // Looks for each line anywhere in the log, so the order in which the trigger goes through its
    // ids is not fixed by this test.
    for (const char* expected :
         {"event achieved show crosspromo interstitial",
          "request location, not available interstitial yet: A", "available interstitial location: B",
          "request location, not available interstitial yet: C", "Cross-promotion stand-in: request 'A'",
          "Cross-promotion stand-in: request 'C'"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
    (void)trigger;
}

TEST_F(CrossPromoTest, TheTriggerWithNothingReadyShowsNothingAndRequestsAllAgainAfterItsDelay) {
    CrossPromoSdkService& service = Service();
    Trigger(service, {"A", "B"}).Start();
    // No frame is stepped before the checks below, so the first round of requests has to happen
    // while the event is being achieved.
    events.GetCheckableEvent("ShowPromo")->Achieve();
    EXPECT_TRUE(log.Contains("no interstitials available to show"));
    EXPECT_TRUE(log.Contains("Cross-promotion stand-in: request 'A'"));
    // Separates the requests just made from those of Start, which log the same text.
    log.Clear();
    // 2.5 s, still short of the 3 s delay. The next 10 frames bring it to 3.5 s, past it.
    Frames(25);
    EXPECT_FALSE(log.Contains("Cross-promotion stand-in: request 'A'")) << "the start-up request waits 3 s";
    Frames(10);
    EXPECT_TRUE(log.Contains("Cross-promotion stand-in: request 'A'"));
    EXPECT_TRUE(log.Contains("Cross-promotion stand-in: request 'B'"));
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(CrossPromoTest, TheTriggerPicksAmongReadyOnesFromTheSeededSource) {
    CrossPromoSdkService& service = Service();
    service.placementsPrefix.clear();
    Trigger(service, {"A", "B", "C"});
    Ready("A");
    Ready("B");
    Ready("C");
    // Seeding, drawing once and seeding again with the same number makes the trigger's draw repeat
    // this one. It holds as long as the trigger draws once, with the same bounds, over its ready
    // locations in order: a draw of 1 stands for "B".
    Engine::Random::InitState(7);
    const int expected = Engine::Random::Range(0, 3);
    Engine::Random::InitState(7);
    events.GetCheckableEvent("ShowPromo")->Achieve();
    // One frame is enough for the Show event, and the test does not wait for the close.
    Frames(1);
    // Stops the test here if nothing was shown, because the first element is read next.
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events[0],
              "CrossPromotionInterstitial_" + std::string(1, static_cast<char>('A' + expected)) + "_Show");
}

// A selection view whose start and close clicks are raised by the test. Its two sub-views are
// null, so the latch is driven here by clicks and showings alone.
class FakeSelection final : public Views::View, public Views::IGameSelectionView {
public:
    Engine::Event<> start, close;
    Engine::Event<>& OnClickStartGame() override { return start; }
    Engine::Event<>& OnClickCloseMenu() override { return close; }
    Views::IRouteSelectionView* RouteSelectionView() const override { return nullptr; }
    Views::IPlayMenu* PlayMenu() const override { return nullptr; }
};

TEST_F(CrossPromoTest, TheMenuLatchFiresOnlyWhenTheSelectionComesBackAfterAStart) {
    auto& selection = world.CreateObject("Selection").AddComponent<FakeSelection>();
    auto& latch = holder->AddComponent<ShowCrossPromotionOnPlayMenu>();
    latch.checkableEventToShowCrossPromotion = "ShowPromo";
    latch.selectionView = &selection;
    latch.persistentCheckableEventsProvider = &events;
    // Called by hand after the event name, the view and the provider are set.
    latch.Start();
    int achieved = 0;
    events.GetCheckableEvent("ShowPromo")->OnAchieve().Add([&] { ++achieved; });

    // Nothing was started before this showing, so it must not count as a return from a game.
    selection.OnShow().Invoke();  // the first showing
    EXPECT_EQ(achieved, 0);
    // Each round has two starts and two showings but may add one to the count: the second start is
    // absorbed, and the first showing uses the latch up. The second round shows that a new start
    // arms it again.
    for (int game = 1; game <= 2; ++game) {
        selection.start.Invoke();
        selection.start.Invoke();  // a second click before the menu is back changes nothing
        selection.OnShow().Invoke();
        selection.OnShow().Invoke();
        EXPECT_EQ(achieved, game) << "once per return, and the latch re-arms";
    }
    world.DestroyImmediate(latch);
    // The view outlives the latch, so a handler left on either event would call a destroyed
    // component.
    EXPECT_EQ(selection.start.Count(), 0u);
    EXPECT_EQ(selection.OnShow().Count(), 0u);
}

// The starter reads the key file named by the variable; its values reach the SDK and nothing else.
class CrossPromoKeysTest : public ::testing::Test {
protected:
    // The SDK is installed but not started, because starting it is the job of the starter under
    // test.
    CrossPromoKeysTest() {
        std::random_device random;
        folder = fs::temp_directory_path() / ("zundrel-keys-" + std::to_string(random()));
        fs::create_directories(folder);
        sdk.Install(world, loop);
    }
    // The variable belongs to the whole process, so it is cleared here for the tests that run
    // afterwards.
    ~CrossPromoKeysTest() override {
        unsetenv(kCrossPromoKeysVariable);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The flag is set while the object is still dormant, because the starter does its work when it
    // is woken. No frame is stepped, so the tests can check the SDK directly after this call.
    void Start() {
        auto& object = world.CreateDormant("Starter", nullptr, scene);
        object.AddComponent<CrossPromoSdkStarter>().init = true;
        world.Awaken(object);
    }
    // Writes to the same file each time and replaces its content. The stream is closed at the end
    // of its statement, before the path is returned.
    fs::path Write(const std::string& text) {
        const fs::path file = folder / "keys.json";
        std::ofstream(file) << text;
        return file;
    }
    // Looks for the value as a part of each log message and of each trace line written out as
    // JSON, so it is found inside longer text as well.
    bool Leaked(const std::string& value) const {
        for (const auto& r : log.records) {
            if (r.message.find(value) != std::string::npos) {
                return true;
            }
        }
        for (const auto& e : trace.events) {
            if (e.dump().find(value) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    fs::path folder;
    Engine::CaptureSink log;
    Engine::TraceCapture trace;
    Engine::TraceLogSink traceLog;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::Scene& scene = world.CreateScene("Menu");
    Engine::Sdk::CrossPromotionSdk sdk{world.clock};
};

TEST_F(CrossPromoKeysTest, AKeyFileStartsTheSdkAndItsValuesAppearInNoLogOrTraceLine) {
    // The sink is a member of the fixture, so it has to be removed again before the fixture goes.
    Engine::Log::AddSink(&traceLog);
    const fs::path file = Write(R"({"androidAppKey": "k-7Q2X", "androidAppSecret": "s-9ZZP",
                                    "iosAppKey": "ik-1", "iosAppSecret": "is-1"})");
    setenv(kCrossPromoKeysVariable, file.c_str(), 1);
    Start();
    Engine::Log::RemoveSink(&traceLog);
    EXPECT_TRUE(sdk.isInitialized());
    // The values of both platforms are checked, whichever pair the starter picks for the one it
    // runs on.
    for (const char* value : {"k-7Q2X", "s-9ZZP", "ik-1", "is-1"}) {
        EXPECT_FALSE(Leaked(value)) << value;
    }
}

TEST_F(CrossPromoKeysTest, WithoutAUsableKeyFileCrossPromotionStaysOffAndTheRefusalNamesNoValue) {
    struct Case {
        const char* name;
        const char* text;  // null: no variable set
        const char* expected;
    };
    // From no file at all to one with an empty key. The last two rows each hold one usable value
    // beside the faulty field, which the refusal must not repeat.
    for (const Case& c :
         {Case{"no variable", nullptr, "set ZUNDREL_CROSSPROMO_KEYS"},
          Case{"not json", "{oops", "not a JSON object"},
          Case{"no secret", R"({"androidAppKey": "k-7Q2X"})", "field 'androidAppSecret' is missing"},
          Case{"empty key", R"({"androidAppKey": "", "androidAppSecret": "s-9ZZP"})",
               "field 'androidAppKey' is not a non-empty string"}}) {
        SCOPED_TRACE(c.name);
        // Makes the check for the expected message apply to this pass alone. The trace is not
        // cleared, so it is searched across all passes so far.
        log.Clear();
        // Without this a path set by an earlier test or pass would still stand, and the row with a
        // null text would not run without the variable.
        unsetenv(kCrossPromoKeysVariable);
        if (c.text != nullptr) {
            setenv(kCrossPromoKeysVariable, Write(c.text).c_str(), 1);
        }
        Start();
        EXPECT_FALSE(sdk.isStarted());
        EXPECT_TRUE(log.Contains(c.expected));
        EXPECT_FALSE(Leaked("k-7Q2X"));
        EXPECT_FALSE(Leaked("s-9ZZP"));
    }
}

}  // namespace
}  // namespace Zundrel::Services
