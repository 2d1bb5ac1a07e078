#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "services/interface/AdEvent.h"

namespace Zundrel::Services {

// The single door to the advert-mediation SDK: reward requests, interstitials by placement, readiness,
// and every advert outcome as an event (for the advert analytics). Each event is added to and removed
// from through its accessor.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual bool RewardedVideoReady() const = 0;
    virtual bool InterstitialReady() const = 0;
    virtual int DisplayedInterstitialAmount() const = 0;
    virtual int DisplayedRVAmount() const = 0;
    virtual int DisplayedInterstitialAmountLastGame() const = 0;
    virtual int DisplayedRVAmountLastGame() const = 0;

    // Obsolete subscription form: raises RewardedAdResult with the outcome of ShowAndWaitRewardedAd.
    virtual void ShowRewardedAd(const std::string& placementName) = 0;
    // False when refused (too soon since the last advert, or none loaded).
    virtual bool ShowInterstitialAd(const std::string& placementName, bool forceShow) = 0;
    // True when the reward is granted.
    virtual Engine::Task<bool> ShowAndWaitRewardedAd(const std::string& placementName) = 0;
    // True once a shown interstitial closed; false when it was refused.
    virtual Engine::Task<bool> ShowAndWaitInterstitialAd(const std::string& placementName) = 0;

    virtual Engine::Event<>& OnInitializeSuccess() = 0;
    virtual Engine::Event<int>& OnInitializeFailed() = 0;  // error code
    virtual Engine::Event<int>& OnEnterAgeEvent() = 0;     // age
    virtual Engine::Event<>& OnInterstitialAdLoad() = 0;
    virtual Engine::Event<const AdEvent&>& OnInterstitialStartedEvent() = 0;
    virtual Engine::Event<const AdEvent&>& OnInterstitialClosedEvent() = 0;
    virtual Engine::Event<const AdEvent&, int>& OnInterstitialErrorEvent() = 0;
    // placement, reason ("TooSoon" or "NotCatched")
    virtual Engine::Event<const std::string&, const std::string&>& OnInterstitialShowAttempt() = 0;
    virtual Engine::Event<int>& OnInterstitialAdLoadFailed() = 0;
    virtual Engine::Event<>& OnInterstitialAdLoadSuccess() = 0;
    virtual Engine::Event<>& OnRewardedAdLoad() = 0;
    virtual Engine::Event<const AdEvent&>& OnRewardedStartedEvent() = 0;
    virtual Engine::Event<const AdEvent&, int>& OnRewardedErrorEvent() = 0;
    virtual Engine::Event<const AdEvent&>& OnRewardedClosedEvent() = 0;
    virtual Engine::Event<const AdEvent&, bool>& OnReceiveRewardEvent() = 0;  // completed
    virtual Engine::Event<const std::string&>& OnRewardedShowAttempt() = 0;   // placement
    virtual Engine::Event<int>& OnRewardedAdLoadFailed() = 0;
    virtual Engine::Event<>& OnRewardedAdLoadSuccess() = 0;
    virtual Engine::Event<>& OnAdStarted() = 0;
    virtual Engine::Event<>& OnAdClosed() = 0;
    virtual Engine::Event<bool>& RewardedAdResult() = 0;
    virtual Engine::Event<bool>& InterstitialAdResult() = 0;
    virtual Engine::Event<>& OnShowGhostModeAd() = 0;
    virtual Engine::Event<bool>& OnRewardedVideoAvailableEvent() = 0;  // the new availability

    // The age gate and the SDK start; its caller does not wait for it.
    virtual void Initialize() = 0;
};

}  // namespace Zundrel::Services
