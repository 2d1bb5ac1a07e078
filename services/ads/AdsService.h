/*
 * Gives advert services a common base that owns the events and routes the two show calls into
 * hooks a derived class must supply. Listeners reach the events through the reference accessors,
 * while the derived service raises the protected members directly. MediationAdsService does this
 * from its SDK callbacks and replaces the readiness answers with real ones.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "services/interface/IAdsService.h"

namespace Zundrel::Services {

// Base of the advert services: holds every event of the interface and the answers of a service that
// counts nothing. ShowInterstitialAd and ShowRewardedAd go through the virtual hooks below.
class AdsService : public Engine::Component, public IAdsService {
public:
    // Ready by default; a service that has to load adverts first must override both answers.
    bool RewardedVideoReady() const override { return true; }
    bool InterstitialReady() const override { return true; }
    int DisplayedInterstitialAmount() const override { return 0; }
    int DisplayedRVAmount() const override { return 0; }
    int DisplayedInterstitialAmountLastGame() const override { return 0; }
    int DisplayedRVAmountLastGame() const override { return 0; }

    // Callers use the public functions and derived classes fill in the hooks, so a step common to
    // all services can be added here once.
    void ShowRewardedAd(const std::string& placementName) override { OnShowRewardedAd(placementName); }
    bool ShowInterstitialAd(const std::string& placementName, bool forceShow) override {
        return OnShowInterstitialAd(placementName, forceShow);
    }
    // Does nothing by default, for a service that needs no setup. MediationAdsService overrides it
    // to start its SDK.
    void Initialize() override {}

    // Each accessor returns the member itself, not a copy, so a handler added through it is called
    // when the service invokes the event.
    Engine::Event<>& OnInitializeSuccess() override { return onInitializeSuccess_; }
    Engine::Event<int>& OnInitializeFailed() override { return onInitializeFailed_; }
    // Carries the age that was entered.
    Engine::Event<int>& OnEnterAgeEvent() override { return onEnterAgeEvent_; }
    Engine::Event<>& OnInterstitialAdLoad() override { return onInterstitialAdLoad_; }
    Engine::Event<const AdEvent&>& OnInterstitialStartedEvent() override { return onInterstitialStarted_; }
    Engine::Event<const AdEvent&>& OnInterstitialClosedEvent() override { return onInterstitialClosed_; }
    // The int is the error code, here and in the failure events for initialization and loading.
    Engine::Event<const AdEvent&, int>& OnInterstitialErrorEvent() override { return onInterstitialError_; }
    // Arguments are the placement name and the reason no advert was shown; MediationAdsService
    // sends "TooSoon" or "NotCatched".
    Engine::Event<const std::string&, const std::string&>& OnInterstitialShowAttempt() override {
        return onInterstitialShowAttempt_;
    }
    Engine::Event<int>& OnInterstitialAdLoadFailed() override { return onInterstitialAdLoadFailed_; }
    Engine::Event<>& OnInterstitialAdLoadSuccess() override { return onInterstitialAdLoadSuccess_; }
    Engine::Event<>& OnRewardedAdLoad() override { return onRewardedAdLoad_; }
    Engine::Event<const AdEvent&>& OnRewardedStartedEvent() override { return onRewardedStarted_; }
    Engine::Event<const AdEvent&, int>& OnRewardedErrorEvent() override { return onRewardedError_; }
    Engine::Event<const AdEvent&>& OnRewardedClosedEvent() override { return onRewardedClosed_; }
    Engine::Event<const AdEvent&, bool>& OnReceiveRewardEvent() override { return onReceiveReward_; }
    Engine::Event<const std::string&>& OnRewardedShowAttempt() override { return onRewardedShowAttempt_; }
    Engine::Event<int>& OnRewardedAdLoadFailed() override { return onRewardedAdLoadFailed_; }
    Engine::Event<>& OnRewardedAdLoadSuccess() override { return onRewardedAdLoadSuccess_; }
    // Started and closed without regard to the kind of advert; MediationAdsService hangs pausing
    // and resuming the game on this pair.
    Engine::Event<>& OnAdStarted() override { return onAdStarted_; }
    Engine::Event<>& OnAdClosed() override { return onAdClosed_; }
    Engine::Event<bool>& RewardedAdResult() override { return rewardedAdResult_; }
    Engine::Event<bool>& InterstitialAdResult() override { return interstitialAdResult_; }
    Engine::Event<>& OnShowGhostModeAd() override { return onShowGhostModeAd_; }
    Engine::Event<bool>& OnRewardedVideoAvailableEvent() override { return onRewardedVideoAvailable_; }

protected:
    // Returns whether an advert was put up. A false means that no closing event is to be waited
    // for.
    virtual bool OnShowInterstitialAd(const std::string& placementName, bool forceShow) = 0;
    // Returns nothing, so the outcome has to reach the caller through an event such as
    // rewardedAdResult_.
    virtual void OnShowRewardedAd(const std::string& placementName) = 0;

    // May be null: MediationAdsService then works with the None token.
    Utils::ICancellationTokenProvider* ctProvider_ = nullptr;

    // The events live as long as the service, so whoever keeps a reference to one must drop it
    // before the service is destroyed.
    Engine::Event<> onInitializeSuccess_;
    Engine::Event<int> onInitializeFailed_;
    Engine::Event<int> onEnterAgeEvent_;
    Engine::Event<> onInterstitialAdLoad_;
    Engine::Event<const AdEvent&> onInterstitialStarted_;
    Engine::Event<const AdEvent&> onInterstitialClosed_;
    Engine::Event<const AdEvent&, int> onInterstitialError_;
    Engine::Event<const std::string&, const std::string&> onInterstitialShowAttempt_;
    Engine::Event<int> onInterstitialAdLoadFailed_;
    Engine::Event<> onInterstitialAdLoadSuccess_;
    Engine::Event<> onRewardedAdLoad_;
    Engine::Event<const AdEvent&> onRewardedStarted_;
    Engine::Event<const AdEvent&, int> onRewardedError_;
    Engine::Event<const AdEvent&> onRewardedClosed_;
    Engine::Event<const AdEvent&, bool> onReceiveReward_;
    Engine::Event<const std::string&> onRewardedShowAttempt_;
    Engine::Event<int> onRewardedAdLoadFailed_;
    Engine::Event<> onRewardedAdLoadSuccess_;
    Engine::Event<> onAdStarted_;
    Engine::Event<> onAdClosed_;
    Engine::Event<bool> rewardedAdResult_;
    Engine::Event<bool> interstitialAdResult_;
    Engine::Event<> onShowGhostModeAd_;
    Engine::Event<bool> onRewardedVideoAvailable_;
};

}  // namespace Zundrel::Services
