#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "services/ads/AdsService.h"

namespace Zundrel::Engine {
class Container;
namespace Sdk {
class AdMediationSdk;
struct AdError;
struct AdInitResult;
}  // namespace Sdk
}  // namespace Zundrel::Engine

namespace Zundrel::Game {
class IPauseController;
}
namespace Zundrel::Views {
class ICanvasRoot;
}

namespace Zundrel::Services {

// The advert service over the mediation SDK: the age gate and the SDK's start, one interstitial and one
// rewarded advert kept loaded, interstitials by placement at most one per minAdRate seconds of game
// clock (the game pauses while one is on screen), and reward requests granted at once.
class MediationAdsService final : public AdsService {
public:
    // Seconds of game clock between the close of one advert and the next interstitial.
    int minAdRate = 30;
    // Put before every placement name.
    std::string placementsPrefix;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("minAdRate", &MediationAdsService::minAdRate);
        f.Field("placementsPrefix", &MediationAdsService::placementsPrefix);
    }
    // The pause controller and the canvas are looked up when first needed: the pause controller stands
    // on the audio provider, which listens to this service.
    void Inject(Utils::ICancellationTokenProvider* ctProvider, Engine::Container* container) {
        ctProvider_ = ctProvider;
        container_ = container;
    }

    bool RewardedVideoReady() const override;
    bool InterstitialReady() const override;
    Engine::Task<bool> ShowAndWaitRewardedAd(const std::string& placementName) override;
    Engine::Task<bool> ShowAndWaitInterstitialAd(const std::string& placementName) override;
    void Initialize() override;

    // The prefixed placement of the last request that passed the interval, or "Missing".
    std::string LastPlacementName() const;
    int PlacementId() const { return placementId_; }

    void Start() override;
    void OnDestroy() override;

protected:
    bool OnShowInterstitialAd(const std::string& placementName, bool forceShow) override;
    void OnShowRewardedAd(const std::string& placementName) override;

private:
    Engine::Task<> InitializeAsync();
    Engine::Task<> ForwardRewardedResult(std::string placementName);
    void SetAge(int age);
    void OnSdkInitialized(const Engine::Sdk::AdInitResult& result);
    void LoadInterstitial();
    void LoadRewardedAd();
    AdEvent MakeEvent() const;
    double GameClock() const;
    Engine::Sdk::AdMediationSdk* Sdk() const;
    Game::IPauseController* PauseController() const;
    Views::ICanvasRoot* CanvasRoot() const;
    template <class... Args>
    void Subscribe(Engine::Event<Args...>& event, void (MediationAdsService::*handler)(Args...));

    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const Engine::Sdk::AdError& error);
    void OnInterstitialOpened(std::string_view placement);
    void OnInterstitialOpenFailed(std::string_view placement, const Engine::Sdk::AdError& error);
    void OnInterstitialClosed(std::string_view placement);
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const Engine::Sdk::AdError& error);
    void OnRewardedOpened(std::string_view placement);
    void OnRewardedOpenFailed(std::string_view placement, const Engine::Sdk::AdError& error);
    void OnRewardedClosed(std::string_view placement);
    void OnRewardEarned(std::string_view placement);
    void PauseForAdvert();
    void ResumeAfterAdvert();

    Engine::Container* container_ = nullptr;
    double lastAdTime_ = 0.0;        // game clock when the last advert closed
    int placementId_ = 0;            // adverts opened this run, both kinds
    std::string lastPlacementName_;  // prefixed placement of the last interstitial that passed the interval
    // Every SDK callback added, removed together when the service goes.
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Zundrel::Services
