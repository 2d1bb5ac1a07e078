/*
 * Drives AdMediationSdk frame by frame on a hand-moved clock and checks which callbacks it sends,
 * and in which frame. A request such as Initialize, Load or Show is only answered by a later
 * Update, so the tests make the call, advance some frames and then look at the results. The
 * fixture turns the events of both advert units into text notes stamped with the frame number,
 * which lets one list comparison check content, order and timing together. Delays, failures and
 * rewards are scripted through sdk.settings before the call they affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/sdk/AdMediationSdk.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace Zundrel::Engine::Sdk {
namespace {

using Testing::Tick;

// An SDK whose every callback is written down as "frame what".
class AdMediationSdkTest : public ::testing::Test {
protected:
    // Both units get the same listeners, told apart by the prefix "i." or "r.", so an event sent
    // by the wrong unit shows up in the notes.
    void SetUp() override {
        sdk.OnInitialized.Add([this](const AdInitResult& r) {
            Note(r.success ? "initialised" : "init failed " + std::to_string(r.error.code));
        });
        for (AdUnit* unit : {&sdk.interstitial(), &sdk.rewarded()}) {
            const std::string kind = unit == &sdk.interstitial() ? "i." : "r.";
            // kind is captured by value because it is a local of the loop body, while the listener
            // stays in use after the loop.
            unit->OnLoaded.Add([this, kind] { Note(kind + "loaded"); });
            unit->OnLoadFailed.Add(
                [this, kind](const AdError& e) { Note(kind + "load failed " + std::to_string(e.code)); });
            unit->OnOpened.Add([this, kind](std::string_view p) { Note(kind + "opened " + std::string(p)); });
            unit->OnOpenFailed.Add([this, kind](std::string_view p, const AdError& e) {
                Note(kind + "open failed " + std::string(p) + " " + std::to_string(e.code));
            });
            unit->OnClosed.Add([this, kind](std::string_view p) { Note(kind + "closed " + std::string(p)); });
            unit->OnRewardEarned.Add(
                [this, kind](std::string_view p) { Note(kind + "earned " + std::string(p)); });
            unit->OnAvailabilityChanged.Add(
                [this, kind](bool ready) { Note(kind + (ready ? "ready" : "not ready")); });
        }
    }
    void Note(const std::string& what) { notes.push_back(std::to_string(clock.frameCount) + " " + what); }
    // The clock moves before Update, so a note carries the number of the new frame: after
    // Frames(3) from the start, an answer is stamped 3.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Tick(clock);
            sdk.Update();
        }
    }
    // Initialises and loads both kinds with no delays.
    void Ready() {
        // Initialisation is answered in frame 1 and both loads in frame 2. Clearing the notes then
        // leaves a test with just its own events, the first of them in frame 3.
        sdk.Initialize();
        Frames(1);
        sdk.interstitial().Load();
        sdk.rewarded().Load();
        Frames(1);
        notes.clear();
    }

    Clock clock;
    // Takes clock by reference to the member above, so clock has to be declared first.
    AdMediationSdk sdk{clock};
    std::vector<std::string> notes;
};

TEST_F(AdMediationSdkTest, InitialiseLoadAndShowAnInterstitial) {
    // Three frames and no seconds: the answer is still missing after two updates and arrives with
    // the third.
    sdk.settings.initialize.delay = SdkDelay{3, 0.0f, SdkClock::Realtime};
    bool done = false;
    sdk.Initialize([&](const AdInitResult& r) { done = r.success; });
    EXPECT_FALSE(sdk.isInitialized()) << "answers never come inside the call";
    Frames(2);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    sdk.interstitial().Load();
    EXPECT_TRUE(sdk.interstitial().isLoading());
    Frames(1);
    EXPECT_TRUE(sdk.interstitial().IsLoaded());

    AdShowResult result;
    sdk.interstitial().Show("Menu_Exit", [&](const AdShowResult& r) { result = r; });
    // Show uses up the advert at once, but the "not ready" event waits for the next update, hence
    // frame 5 in the notes below.
    EXPECT_FALSE(sdk.interstitial().IsLoaded());
    Frames(1);
    EXPECT_TRUE(sdk.interstitial().isShowing());
    // A default tick is a tenth of a second, so twenty of them make the two seconds: opened in
    // frame 5, closed in frame 25.
    Frames(20);  // the default two seconds on screen
    EXPECT_EQ(result.outcome, AdShowOutcome::Completed);
    EXPECT_EQ(result.placement, "Menu_Exit");
    EXPECT_EQ(notes, (std::vector<std::string>{"3 initialised", "4 i.loaded", "4 i.ready", "5 i.not ready",
                                               "5 i.opened Menu_Exit", "25 i.closed Menu_Exit"}));
}

TEST_F(AdMediationSdkTest, RewardedAdvertsEarnOrAreSkipped) {
    Ready();
    AdShowResult first;
    sdk.rewarded().Show("ExtraLife", [&](const AdShowResult& r) { first = r; });
    Frames(21);
    EXPECT_EQ(first.outcome, AdShowOutcome::Completed);
    EXPECT_TRUE(first.rewardEarned);
    // The show begins in frame 3 with "not ready" and "opened", which fill notes 0 and 1. Twenty
    // frames later, in frame 23, come the reward and the close.
    EXPECT_EQ(notes[2], "23 r.earned ExtraLife");
    EXPECT_EQ(notes[3], "23 r.closed ExtraLife") << "the reward comes before the close";

    sdk.settings.rewarded.earnReward = false;
    // The first show used up the advert, so a second show needs a new load.
    sdk.rewarded().Load();
    Frames(1);
    AdShowResult second;
    sdk.rewarded().Show("ExtraLife", [&](const AdShowResult& r) { second = r; });
    Frames(21);
    EXPECT_EQ(second.outcome, AdShowOutcome::Skipped);
    EXPECT_FALSE(second.rewardEarned);
}

// What a scripted failure does to a load or a show.
struct FailureCase {
    const char* name;
    // A plain function pointer, so the scripts in the table must be lambdas without captures.
    void (*script)(AdMediationSettings&);
    bool initialise;
    std::string expected;  // the note that reports it
};

TEST_F(AdMediationSdkTest, ScriptedFailuresReportTheirCodes) {
    const FailureCase cases[] = {
        {"no fill", [](AdMediationSettings& s) { s.interstitial.available = false; }, true,
         "i.load failed 204"},
        {"load error",
         [](AdMediationSettings& s) {
             s.interstitial.load = SdkStep{false, 3, "timeout", {}};
         },
         true, "i.load failed 3"},
        {"not initialised", [](AdMediationSettings&) {}, false, "i.load failed -1"},
        {"init failure",
         [](AdMediationSettings& s) {
             s.initialize = SdkStep{false, 7, "offline", {}};
         },
         true, "init failed 7"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new clock and SDK for each case keep a scripted failure from leaking into the next
        // one.
        Clock fresh;
        AdMediationSdk local(fresh);
        std::vector<std::string> seen;
        local.OnInitialized.Add([&](const AdInitResult& r) {
            if (!r.success) {
                seen.push_back("init failed " + std::to_string(r.error.code));
            }
        });
        local.interstitial().OnLoadFailed.Add(
            [&](const AdError& e) { seen.push_back("i.load failed " + std::to_string(e.code)); });
        c.script(local.settings);
        if (c.initialise) {
            local.Initialize();
            Tick(fresh);
            local.Update();
        }
        // Load is called even where initialisation was skipped or failed. Without initialisation
        // it reports -1.
        local.interstitial().Load();
        Tick(fresh);
        local.Update();
        ASSERT_FALSE(seen.empty());
        // Only the first report is compared, so in the "init failure" case it does not matter what
        // the load after it adds.
        EXPECT_EQ(seen.front(), c.expected);
        EXPECT_FALSE(local.interstitial().IsLoaded());
    }
}

TEST_F(AdMediationSdkTest, ShowingWhatIsNotThereFailsWithoutHanging) {
    Ready();
    sdk.settings.interstitial.open = SdkStep{false, 9, "render failure", {}};
    AdShowResult opened;
    sdk.interstitial().Show("A", [&](const AdShowResult& r) { opened = r; });
    AdShowResult again;
    // Made before any update, while the request for "A" is still pending, so it is refused as
    // already showing even though "A" goes on to fail.
    sdk.interstitial().Show("B", [&](const AdShowResult& r) { again = r; });
    Frames(1);
    EXPECT_EQ(opened.outcome, AdShowOutcome::Failed);
    EXPECT_EQ(opened.error.code, 9);
    EXPECT_EQ(again.error.code, kAdErrorAlreadyShowing);
    EXPECT_FALSE(sdk.interstitial().isShowing());
    AdShowResult empty;
    // The failed opening of "A" still used up the loaded advert, so this show finds nothing
    // loaded.
    sdk.interstitial().Show("C", [&](const AdShowResult& r) { empty = r; });
    Frames(1);
    EXPECT_EQ(empty.error.code, kAdErrorNotLoaded);
}

TEST_F(AdMediationSdkTest, DelaysCountOnTheirOwnClock) {
    Ready();
    sdk.settings.interstitial.load.delay = SdkDelay{0, 1.0f, SdkClock::Unscaled};
    sdk.settings.rewarded.load.delay = SdkDelay{0, 1.0f, SdkClock::Realtime};
    // Showing both adverts uses up what Ready() loaded. The forty ticks of 0.1 seconds give four
    // seconds, enough for both to close before the timed loads begin.
    sdk.interstitial().Show("x");
    sdk.rewarded().Show("y");
    for (int i = 0; i < 40; ++i) {
        Tick(clock, 0.1f, 0.1);
        sdk.Update();
    }
    notes.clear();
    sdk.interstitial().Load();
    sdk.rewarded().Load();
    // Unscaled time runs at half the real rate here, as in a slowed-down frame.
    for (int i = 0; i < 10; ++i) {
        Tick(clock, 0.05f, 0.1);
        sdk.Update();
    }
    // From frame 42, ten ticks add 1.0 real second but only 0.5 unscaled, so just the rewarded
    // advert is loaded. Ten more bring unscaled time to 1.0, in frame 62.
    EXPECT_EQ(notes, (std::vector<std::string>{"52 r.loaded", "52 r.ready"}));
    for (int i = 0; i < 10; ++i) {
        Tick(clock, 0.05f, 0.1);
        sdk.Update();
    }
    EXPECT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[2], "62 i.loaded");
}

TEST_F(AdMediationSdkTest, PrivacyFlagsAreKept) {
    sdk.SetPrivacyDialogEnabled(false);
    sdk.SetHasUserConsent(false);
    sdk.SetIsAgeRestrictedUser(true);
    sdk.SetDoNotSell(true);
    // The getters are all that is checked here; no flag is tied to loading or showing an advert.
    EXPECT_FALSE(sdk.privacyDialogEnabled());
    EXPECT_FALSE(sdk.hasUserConsent());
    EXPECT_TRUE(sdk.isAgeRestrictedUser());
    EXPECT_TRUE(sdk.doNotSell());
}

TEST_F(AdMediationSdkTest, InstalledItAnswersFromTheFrameLoop) {
    World world;
    FrameLoop loop(world);
    AdMediationSdk installed(world.clock);
    installed.Install(world, loop);
    EXPECT_EQ(world.Get<AdMediationSdk>(), &installed);
    bool done = false;
    installed.Initialize([&](const AdInitResult&) { done = true; });
    // One step of the frame loop delivers the answer with no call to Update by hand, which shows
    // that Install hooked the SDK into the loop.
    loop.Step(0.016f);
    EXPECT_TRUE(done);
    installed.Uninstall();
    EXPECT_EQ(world.Get<AdMediationSdk>(), nullptr);
}

TEST_F(AdMediationSdkTest, AThrowingCallbackIsLoggedAndOthersGoOn) {
    CaptureSink log;
    sdk.Initialize([](const AdInitResult&) { throw std::runtime_error("game bug"); });
    bool second = false;
    // Both calls are made before the first answer, so two callbacks wait for the same update and
    // the first one throws.
    sdk.Initialize([&](const AdInitResult&) { second = true; });
    Frames(1);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "game bug"));
}

}  // namespace
}  // namespace Zundrel::Engine::Sdk
