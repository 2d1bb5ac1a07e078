#include "services/ads/MediationAdsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IPopup_Accept_EnterAge.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Services {
namespace {

namespace fs = std::filesystem;

using Zundrel::Testing::FakeCanvasRoot;

// The age popup: its answer waits until the test gives it.
class FakeAgePopup final : public Views::View, public Views::IPopup_Accept_EnterAge {
public:
    using View::Hide;
    using View::Show;
    // The task from this source stays pending until a test calls TrySetResult, which holds the
    // service at the age question for as long as the test likes.
    Engine::TaskCompletionSource<int> answer;
    int asked = 0;
    Engine::Event<>& OnAcceptEvent() override { return accept_; }
    Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<int> ShowAndWaitToGetAge(Engine::CancellationToken) override {
        ++asked;
        return answer.GetTask();
    }

private:
    Engine::Event<> accept_;
};

// The service on a frame loop of 0.1 s frames with the SDK stand-in, a preference store of its own, the
// pause controller and the canvas bound in a container; every event it raises is noted in order.
class MediationAdsServiceTest : public ::testing::Test {
protected:
    // The store, the pause controller and the canvas are handed over as plain pointers to things
    // the fixture owns, so the fixture must outlive the service that uses them.
    MediationAdsServiceTest() {
        std::random_device random;
        folder = fs::temp_directory_path() / ("zundrel-ads-" + std::to_string(random()));
        fs::create_directories(folder);
        store = std::make_unique<Engine::PreferenceStore>(folder / "prefs.json");
        world.Set<Engine::PreferenceStore>(store.get());
        sdk.Install(world, loop);
        container.Bind<Game::IPauseController>().FromInstance(&pause);
        container.Bind<Views::ICanvasRoot>().FromInstance(&canvas);
    }
    // The service goes first, while everything it points to is still alive. The world's pointer to
    // the store is cleared next, because store is declared after world and is therefore freed
    // before it.
    ~MediationAdsServiceTest() override {
        Forget();
        world.Set<Engine::PreferenceStore>(nullptr);
        // The overload with an error code does not report a failed removal by throwing, which from
        // a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void Forget() {
        if (object != nullptr) {
            world.DestroyImmediate(*object);
            object = nullptr;
            ads = nullptr;
        }
    }
    // Made here rather than in the constructor, so a test can set up the store and the canvas first.
    MediationAdsService& Service() {
        // Later calls return the same component, so the handlers below are added once per
        // component and each event gives one note.
        if (ads == nullptr) {
            object = &world.CreateObject("Ads");
            ads = &object->AddComponent<MediationAdsService>();
            ads->Inject(&tokens, &container);
            ads->OnInterstitialShowAttempt().Add(
                [this](const std::string& placement, const std::string& reason) {
                    notes.push_back("attempt " + placement + " " + reason);
                });
            ads->OnInterstitialStartedEvent().Add(
                [this](const AdEvent& e) { notes.push_back("started " + e.Id() + " " + e.PlacementName()); });
            ads->OnInterstitialClosedEvent().Add(
                [this](const AdEvent& e) { notes.push_back("closed " + e.Id() + " " + e.PlacementName()); });
            ads->OnInterstitialErrorEvent().Add([this](const AdEvent& e, int code) {
                notes.push_back("error " + e.Id() + " " + e.PlacementName() + " " + std::to_string(code));
            });
            ads->OnAdStarted().Add([this] { notes.push_back("ad started"); });
            ads->OnAdClosed().Add([this] { notes.push_back("ad closed"); });
            ads->OnEnterAgeEvent().Add([this](int age) { notes.push_back("age " + std::to_string(age)); });
            Step();
        }
        return *ads;
    }
    // One frame is 0.1 s, so Step(100) passes about 10 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.Step(0.1f);
        }
    }
    // Three frames cover the SDK start and the first load. The notes are cleared so that a test
    // compares just what it causes itself. A failed ASSERT here leaves this helper but not the
    // test that called it.
    void InitializeAndLoad() {
        Service().Initialize();
        Step(3);
        ASSERT_TRUE(ads->InterstitialReady());
        notes.clear();
    }

    fs::path folder;
    // The loop, scheduler, phases, SDK and container below are built from this world, so it has to
    // be declared before them and is destroyed after them.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Sdk::AdMediationSdk sdk{world.clock};
    std::unique_ptr<Engine::PreferenceStore> store;
    Engine::Container container{world};
    Game::Testing::FakePauseController pause;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    FakeCanvasRoot canvas;
    Engine::SceneObject* object = nullptr;
    MediationAdsService* ads = nullptr;
    std::vector<std::string> notes;
};

struct AgeCase {
    int age;
    bool consent;
    bool restricted;
    bool doNotSell;
};

// The rows sit on both sides of each limit: 13 is restricted and 14 is not, while 16 gives no
// consent and must not be sold, and 17 reverses both.
TEST_F(MediationAdsServiceTest, TheStoredAgeSetsThePrivacyFlagsAtTheirBoundaries) {
    for (const AgeCase& c : {AgeCase{13, false, true, true}, AgeCase{14, false, false, true},
                             AgeCase{16, false, false, true}, AgeCase{17, true, false, false}}) {
        // Without a new component, Service() would return the one from the previous row, already
        // initialized with that row's age.
        Forget();
        store->SetInt("Age", c.age);
        Service().Initialize();
        Step();
        EXPECT_EQ(sdk.hasUserConsent(), c.consent) << c.age;
        EXPECT_EQ(sdk.isAgeRestrictedUser(), c.restricted) << c.age;
        EXPECT_EQ(sdk.doNotSell(), c.doNotSell) << c.age;
        EXPECT_FALSE(sdk.privacyDialogEnabled());
    }
    EXPECT_TRUE(notes.empty()) << "a stored age raises no age event";
}

// With no popup on the canvas the start does not wait for an answer. The flags equal those of the
// row for age 13 above, and the fallback age is kept out of the store.
TEST_F(MediationAdsServiceTest, WithoutAStoredAgeOrAPopupTheAgeIsTwelveAndNothingIsStored) {
    Service().Initialize();
    Step(3);
    EXPECT_FALSE(sdk.hasUserConsent());
    EXPECT_TRUE(sdk.isAgeRestrictedUser());
    EXPECT_TRUE(sdk.doNotSell());
    EXPECT_FALSE(store->HasKey("Age"));
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_TRUE(ads->InterstitialReady());
    EXPECT_TRUE(ads->RewardedVideoReady());
}

TEST_F(MediationAdsServiceTest, ThePopupAsksTheAgeOnceAndTheSdkStartsAfterTheAnswer) {
    auto& popup = world.CreateObject("AgePopup").AddComponent<FakeAgePopup>();
    canvas.views.push_back(&popup);
    Service().Initialize();
    // The same three frames bring the SDK up fully in the test without a popup, so here the
    // pending answer is what holds it back.
    Step(3);
    EXPECT_FALSE(sdk.isInitialized()) << "the SDK waits for the age";
    popup.answer.TrySetResult(18);
    Step(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"age 18"}));
    EXPECT_EQ(store->GetInt("Age", -1), 18);
    EXPECT_TRUE(sdk.hasUserConsent());
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_EQ(popup.asked, 1);
}

TEST_F(MediationAdsServiceTest, RewardsAreGrantedAtOnceWhateverTheSdk) {
    // Initialize has not been called and no frame is stepped after the request, yet the task is
    // already complete. The zero placement id and zero show requests confirm that no advert was
    // involved.
    Engine::Task<bool> reward = Service().ShowAndWaitRewardedAd("ExtraLife");
    ASSERT_TRUE(reward.IsCompleted());
    EXPECT_TRUE(reward.Result());
    EXPECT_EQ(ads->PlacementId(), 0);
    EXPECT_EQ(sdk.rewarded().showRequests(), 0);
}

TEST_F(MediationAdsServiceTest, InterstitialsKeepTheirIntervalAndNeedALoadedAdvert) {
    Service().placementsPrefix = "P_";
    InitializeAndLoad();
    // With no show duration the advert closes within the two frames stepped below, instead of
    // staying open.
    sdk.settings.interstitial.showDuration = {};
    EXPECT_TRUE(ads->ShowInterstitialAd("Menu", false)) << "the first request is never too soon";
    EXPECT_TRUE(pause.paused) << "the advert pauses the game";
    Step(2);
    EXPECT_FALSE(pause.paused) << "and its close resumes it";
    // Together with the 200 frames further down this brackets the interval: 10 s after the close
    // is refused as too soon, 30 s is accepted.
    Step(100);  // 10 s after the close
    EXPECT_FALSE(ads->ShowInterstitialAd("Menu", false));
    // A refused request takes no number, so the next advert shown is number 2.
    EXPECT_EQ(ads->PlacementId(), 1);
    Step(200);  // 30 s after the close
    // Set after the reload that followed the first close, so the advert already loaded can still
    // be shown. It is the reload after the second close that comes back empty.
    sdk.settings.interstitial.available = false;
    EXPECT_TRUE(ads->ShowInterstitialAd("Menu", false)) << "loaded again after the close";
    Step(3);
    EXPECT_FALSE(ads->ShowInterstitialAd("Again", true)) << "forced, but the reload found nothing";
    EXPECT_EQ(notes,
              (std::vector<std::string>{"started 1 P_Menu", "ad started", "closed 1 P_Menu", "ad closed",
                                        "attempt P_Menu TooSoon", "started 2 P_Menu", "ad started",
                                        "closed 2 P_Menu", "ad closed", "attempt P_Again NotCatched"}));
}

TEST_F(MediationAdsServiceTest, EventsWithoutAPlacementCarryMissing) {
    InitializeAndLoad();
    sdk.settings.interstitial.showDuration = {};
    // The empty name is reported as "Missing", and the task stays pending until the advert has
    // closed.
    Engine::Task<bool> shown = ads->ShowAndWaitInterstitialAd("");
    EXPECT_FALSE(shown.IsCompleted());
    Step(2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(notes[0], "started 1 Missing");
}

TEST_F(MediationAdsServiceTest, AnInterstitialThatFailsToOpenResumesTheGameAndEndsTheWaitWithFalse) {
    InitializeAndLoad();
    // Changed after loading, so the advert counts as ready and the failure comes from opening it.
    // The game is therefore already paused when the error arrives.
    sdk.settings.interstitial.open.succeed = false;
    sdk.settings.interstitial.open.errorCode = 7;
    Engine::Task<bool> shown = ads->ShowAndWaitInterstitialAd("Level");
    EXPECT_TRUE(pause.paused);
    Step(2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_FALSE(pause.paused);
    // One entry means the game was resumed once, not once for the error and again for the closing
    // notice.
    EXPECT_EQ(pause.unpauseCalls, (std::vector<bool>{true}));
    // The error takes the place of "closed", but "ad closed" still follows, so a listener to the
    // general pair of events sees an end for the start.
    EXPECT_EQ(notes,
              (std::vector<std::string>{"started 1 Level", "ad started", "error 1 Level 7", "ad closed"}));
    // The first request came from InitializeAndLoad.
    EXPECT_EQ(sdk.interstitial().loadRequests(), 2) << "loaded again after the failure";
}

TEST_F(MediationAdsServiceTest, AFailedStartRefusesInterstitialsButStillGrantsRewards) {
    sdk.settings.initialize.succeed = false;
    sdk.settings.initialize.errorCode = 3;
    // Stays empty until the handler runs, so the comparison with 3 also fails if the event is not
    // raised.
    std::optional<int> failed;
    Service().OnInitializeFailed().Add([&](int code) { failed = code; });
    ads->Initialize();
    Step(3);
    EXPECT_EQ(failed, 3);
    // Forcing does not help: with the SDK not started there is no advert loaded, and the refusal
    // is noted as "NotCatched" rather than "TooSoon".
    EXPECT_FALSE(ads->ShowInterstitialAd("Menu", true));
    EXPECT_TRUE(ads->ShowAndWaitRewardedAd("RechargeTaser").Result());
    EXPECT_EQ(notes, (std::vector<std::string>{"attempt Menu NotCatched"}));
}

}  // namespace
}  // namespace Zundrel::Services
