#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/flow/interface/IGameRestarter.h"
#include "services/interface/IAnalyticsService.h"
#include "services/interface/ICrossPromoService.h"
#include "ui/menus/interface/IGameSelectionView.h"

namespace Zundrel::Engine::Sdk {
class CrossPromotionSdk;
}

namespace Zundrel::Services {

// The common part of the cross-promotion services: ready by default, no counting, and the show handed
// to the implementation.
class CrossPromotionService : public Engine::Component, public ICrossPromoService {
public:
    void ShowInterstitialAd(const std::string& placementName, bool forceShow) override {
        OnShowInterstitialAd(placementName, forceShow);
    }
    bool InterstitialReady(const std::string&) override { return true; }
    int DisplayedInterstitialAmount() const override { return 0; }
    int DisplayedInterstitialAmountLastGame() const override { return 0; }
    Engine::Event<>& OnAdStarted() override { return onAdStarted_; }
    Engine::Event<>& OnAdClosed() override { return onAdClosed_; }
    Engine::Event<bool>& InterstitialAdResult() override { return interstitialAdResult_; }
    Engine::Event<>& OnShowGhostModeAd() override { return onShowGhostModeAd_; }
    void RequestInterstitial(const std::string&) override {}

protected:
    virtual void OnShowInterstitialAd(const std::string& placementName, bool forceShow) = 0;

    Engine::Event<> onAdStarted_;
    Engine::Event<> onAdClosed_;
    Engine::Event<bool> interstitialAdResult_;
    Engine::Event<> onShowGhostModeAd_;
};

// The bound cross-promotion service over the SDK: shows by prefixed placement, reports each open and
// close to analytics and lets the game go on after a close.
class CrossPromoSdkService final : public CrossPromotionService {
public:
    int minAdRate = 30;  // kept for the editor; no show looks at it
    std::string placementsPrefix;
    Game::IGameRestarter* gameRestarter = nullptr;            // injected
    IAnalyticsService* analyticsService = nullptr;            // injected
    Game::IPauseController* pause = nullptr;                  // injected
    Data::ISettings* settings = nullptr;                      // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("minAdRate", &CrossPromoSdkService::minAdRate);
        f.Field("placementsPrefix", &CrossPromoSdkService::placementsPrefix);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CrossPromoSdkService::gameRestarter);
        f.InjectOptional(&CrossPromoSdkService::analyticsService);
        f.InjectOptional(&CrossPromoSdkService::pause);
        f.InjectOptional(&CrossPromoSdkService::settings);
        f.InjectOptional(&CrossPromoSdkService::ctProvider);
    }

    bool InterstitialReady(const std::string& identifier) override;
    int DisplayedInterstitialAmount() const override { return displayedInterstitialAmount_; }
    int DisplayedInterstitialAmountLastGame() const override { return displayedInterstitialAmountLastGame_; }
    void RequestInterstitial(const std::string& identifier) override;
    // The device reports some internet reachability; the local build always has it.
    bool ConnectionAvailable() const { return true; }
    const std::string& LastAdName() const { return lastAdName_; }
    float LastAdTime() const { return lastAdTime_; }

    void Start() override;
    void OnDestroy() override;

protected:
    void OnShowInterstitialAd(const std::string& placementName, bool forceShow) override;

private:
    Engine::Sdk::CrossPromotionSdk* Sdk() const;
    void OnStartGame() { displayedInterstitialAmountLastGame_ = 0; }
    void OnEndGame() { displayedInterstitialAmount_ += displayedInterstitialAmountLastGame_; }
    void OnInterstitialShown();
    void OnInterstitialClosed();

    int displayedInterstitialAmount_ = 0;
    int displayedInterstitialAmountLastGame_ = 0;
    float lastAdTime_ = 0.0f;
    std::string lastAdName_;
    bool subscribed_ = false;
};

// A cross-promotion location to show from.
struct InterstitialData {
    std::string identifier;
    bool available = false;  // read by nothing

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("identifier", &InterstitialData::identifier);
        f.Field("available", &InterstitialData::available);
    }
};

// Shows one randomly chosen ready interstitial each time one of its persistent events is achieved, and
// asks again for the ones that are not ready.
class TestCrossPromo final : public Engine::Component {
public:
    std::vector<std::string> eventsToCheckName;
    std::vector<InterstitialData> posibleInterstitials;
    Utils::ITimeAdapter* timeAdapter = nullptr;                                              // injected
    ICrossPromoService* crossPromoService = nullptr;                                         // injected
    CheckableEvents::IPersistentCheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &TestCrossPromo::eventsToCheckName);
        f.Field("posibleInterstitials", &TestCrossPromo::posibleInterstitials);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TestCrossPromo::timeAdapter);
        f.Inject(&TestCrossPromo::crossPromoService);
        f.Inject(&TestCrossPromo::checkableEventsProvider);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Public for the level's own triggers and the tests.
    void OnEventAchieved();

private:
    struct Subscription {
        std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event;
        Engine::EventHandle handle;
    };
    Engine::Task<> RequestAfterDelay();

    std::vector<Subscription> subscriptions_;
};

// Achieves a persistent checkable event each time the game selection view comes back after the player
// started a game from it; never on its first showing.
class ShowCrossPromotionOnPlayMenu final : public Engine::Component {
public:
    std::string checkableEventToShowCrossPromotion;
    Views::IGameSelectionView* selectionView = nullptr;  // injected
    CheckableEvents::IPersistentCheckableEventsProvider* persistentCheckableEventsProvider =
        nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventToShowCrossPromotion",
                &ShowCrossPromotionOnPlayMenu::checkableEventToShowCrossPromotion);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowCrossPromotionOnPlayMenu::selectionView);
        f.Inject(&ShowCrossPromotionOnPlayMenu::persistentCheckableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnClickStartGame();
    void OnShowSelection();

    Engine::InterfaceRef<Views::IGameSelectionView> view_;  // while subscribed
};

// The SDK's application key and secret for each mobile platform. Never in the shipped data: read from
// the local key file that ZUNDREL_CROSSPROMO_KEYS names, and never written to the log or the trace.
struct CrossPromoKeysAsset {
    std::string androidAppKey;
    std::string androidAppSecret;
    std::string iosAppKey;
    std::string iosAppSecret;

    const std::string& AppKey() const { return androidAppKey; }
    const std::string& AppSecret() const { return androidAppSecret; }
};

// The variable naming the local key file.
inline constexpr const char* kCrossPromoKeysVariable = "ZUNDREL_CROSSPROMO_KEYS";

// Reads { "androidAppKey": ..., "androidAppSecret": ..., "iosAppKey": ..., "iosAppSecret": ... }.
// Failures are logged naming the file and the field, never a value.
std::optional<CrossPromoKeysAsset> LoadCrossPromoKeys(const std::filesystem::path& file);
std::optional<CrossPromoKeysAsset> ParseCrossPromoKeys(std::string_view text, const std::string& fileName);

// Starts the cross-promotion SDK when it is created with `init` set, with the Android pair of the local
// key file; without a usable file cross promotion stays off and the refusal names no value.
class CrossPromoSdkStarter final : public Engine::Component {
public:
    bool init = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("init", &CrossPromoSdkStarter::init);
    }

    void Awake() override;
    // Where the keys come from; the environment variable unless a test says otherwise.
    static std::optional<std::filesystem::path> KeysFile();
};

}  // namespace Zundrel::Services
