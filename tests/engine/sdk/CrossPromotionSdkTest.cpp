/*
 * Takes CrossPromotionSdk through its required order: Start with keys, Initialize, request an
 * interstitial, then show it. Requests and shows are answered from Update, so the tests advance a
 * hand-moved clock between a call and its check. An interstitial belongs to an identifier such as
 * "menu", becomes ready after a request and is used up by one show. The settings script which
 * identifiers are available, how long a request takes and how a show ends.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/sdk/CrossPromotionSdk.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace Zundrel::Engine::Sdk {
namespace {

using Testing::Tick;

class CrossPromotionSdkTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Tick(clock);
            sdk.Update();
        }
    }
    // The ASSERT macros need a function that returns void, and a failure ends this helper, not the
    // test that called it.
    void Started() {
        ASSERT_TRUE(sdk.Start("key", "secret"));
        ASSERT_TRUE(sdk.Initialize());
    }
    Clock clock;
    CrossPromotionSdk sdk{clock};
};

TEST_F(CrossPromotionSdkTest, StartNeedsKeysAndComesBeforeInitialise) {
    CaptureSink log;
    EXPECT_FALSE(sdk.Initialize());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "initialise before start"));
    EXPECT_FALSE(sdk.Start("", "secret"));
    sdk.settings.startSucceeds = false;
    EXPECT_FALSE(sdk.Start("key", "secret"));
    sdk.settings.startSucceeds = true;
    // Also shows that the refused starts above do not block a later one.
    Started();
    EXPECT_TRUE(sdk.isInitialized());
}

TEST_F(CrossPromotionSdkTest, RequestedInterstitialsBecomeReadyWhereAvailable) {
    Started();
    sdk.settings.allAvailable = false;
    sdk.settings.available = {"menu"};
    // At a tenth of a second per tick, two frames give 0.2 seconds and the third reaches 0.3.
    sdk.settings.requestDelay = SdkDelay{0, 0.3f, SdkClock::Realtime};
    std::vector<std::string> ready;
    sdk.OnAvailabilityChanged.Add(
        [&](std::string_view id, bool r) { ready.push_back(std::string(id) + (r ? "+" : "-")); });
    sdk.RequestInterstitial("menu");
    sdk.RequestInterstitial("shop");
    sdk.RequestInterstitial("menu");
    Frames(2);
    EXPECT_FALSE(sdk.HasInterstitial("menu"));
    Frames(1);
    EXPECT_TRUE(sdk.HasInterstitial("menu"));
    EXPECT_FALSE(sdk.HasInterstitial("shop"));
    // "shop" is missing too: an identifier that is not available gets no "not ready" event.
    EXPECT_EQ(ready, (std::vector<std::string>{"menu+"})) << "a repeated request is answered once";
}

// How a shown interstitial ends, and what its callback hears.
struct ShowCase {
    bool cancels;
    std::vector<CrossPromoNotification> heard;
};

TEST_F(CrossPromotionSdkTest, AShownInterstitialAppearsThenEnds) {
    const ShowCase cases[] = {
        {false, {CrossPromoNotification::WillAppear, CrossPromoNotification::Finished}},
        {true, {CrossPromoNotification::WillAppear, CrossPromoNotification::Cancelled}},
    };
    Started();
    for (const ShowCase& c : cases) {
        sdk.settings.playerCancels = c.cancels;
        sdk.RequestInterstitial("menu");
        Frames(1);
        std::vector<CrossPromoNotification> heard;
        std::string identifier;
        sdk.ShowInterstitial("menu", [&](std::string_view id, CrossPromoNotification n) {
            // The identifier arrives as a view, so it is copied into a string that outlives the
            // callback.
            identifier = id;
            heard.push_back(n);
        });
        EXPECT_FALSE(sdk.HasInterstitial("menu")) << "used up by the show";
        EXPECT_TRUE(heard.empty());
        Frames(1);
        EXPECT_EQ(heard.size(), 1u);
        // Twenty more frames let the show end within this round, while the heard list that the
        // callback refers to still exists.
        Frames(20);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(identifier, "menu");
    }
    // A cancelled show counts as well, since it did appear.
    EXPECT_EQ(sdk.shownCount(), 2);
}

TEST_F(CrossPromotionSdkTest, ShowingWhatIsNotReadyOnlyCancels) {
    Started();
    std::vector<CrossPromoNotification> heard;
    sdk.ShowInterstitial("nowhere", [&](std::string_view, CrossPromoNotification n) { heard.push_back(n); });
    Frames(1);
    // Without a WillAppear, the Cancelled is the caller's only sign that the show is over.
    EXPECT_EQ(heard, (std::vector<CrossPromoNotification>{CrossPromoNotification::Cancelled}));
    EXPECT_EQ(sdk.shownCount(), 0);
}

}  // namespace
}  // namespace Zundrel::Engine::Sdk
