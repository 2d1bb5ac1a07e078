/*
 * Implements the whole adverts interface with fixed answers and events that callers can subscribe
 * to. A request is answered inside the call that makes it, so a listener has to be attached
 * beforehand to hear the result. The class itself raises just two of its events: the rewarded
 * result and the interstitial show attempt. The others exist so that subscribing works, and code
 * that waits for one of them gets no signal from here.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "services/interface/IAdsService.h"

namespace Zundrel::Composition {

// Takes the advert service's place until it is built: reward requests are granted at once, no
// interstitial is ever loaded (requests are refused as "NotCatched"), and Initialize goes to the run's
// trace (kind "ads").
class AdsStandIn final : public Engine::Component, public Services::IAdsService {
public:
    // Readiness is not consulted by the show methods: this stays false while ShowRewardedAd still
    // reports true. A caller that asks here first will therefore not reach the grant.
    bool RewardedVideoReady() const override { return false; }
    bool InterstitialReady() const override { return false; }
    // The four counters stay at 0, since no request is counted, not even a granted reward.
    int DisplayedInterstitialAmount() const override { return 0; }
    int DisplayedRVAmount() const override { return 0; }
    int DisplayedInterstitialAmountLastGame() const override { return 0; }
    int DisplayedRVAmountLastGame() const override { return 0; }

    void ShowRewardedAd(const std::string& placementName) override;
    // forceShow makes no difference: the request is refused either way.
    bool ShowInterstitialAd(const std::string& placementName, bool forceShow) override;
    // Gives its answer in the task alone; RewardedAdResult is raised only by the subscription
    // form.
    Engine::Task<bool> ShowAndWaitRewardedAd(const std::string& placementName) override;
    Engine::Task<bool> ShowAndWaitInterstitialAd(const std::string& placementName) override;

    // Like the accessors below, this hands out a reference to a member, so subscribers share one
    // event object, which lives no longer than this component.
    Engine::Event<>& OnInitializeSuccess() override { return onInitializeSuccess_; }
    Engine::Event<int>& OnInitializeFailed() override { return onInitializeFailed_; }
    Engine::Event<int>& OnEnterAgeEvent() override { return onEnterAgeEvent_; }
    Engine::Event<>& OnInterstitialAdLoad() override { return onInterstitialAdLoad_; }
    Engine::Event<const Services::AdEvent&>& OnInterstitialStartedEvent() override {
        return onInterstitialStarted_;
    }
    Engine::Event<const Services::AdEvent&>& OnInterstitialClosedEvent() override {
        return onInterstitialClosed_;
    }
    Engine::Event<const Services::AdEvent&, int>& OnInterstitialErrorEvent() override {
        return onInterstitialError_;
    }
    // Carries the placement name, then the reason. Both interstitial forms raise it, because the
    // waiting one goes through ShowInterstitialAd.
    Engine::Event<const std::string&, const std::string&>& OnInterstitialShowAttempt() override {
        return onInterstitialShowAttempt_;
    }
    Engine::Event<int>& OnInterstitialAdLoadFailed() override { return onInterstitialAdLoadFailed_; }
    Engine::Event<>& OnInterstitialAdLoadSuccess() override { return onInterstitialAdLoadSuccess_; }
    Engine::Event<>& OnRewardedAdLoad() override { return onRewardedAdLoad_; }
    Engine::Event<const Services::AdEvent&>& OnRewardedStartedEvent() override { return onRewardedStarted_; }
    Engine::Event<const Services::AdEvent&, int>& OnRewardedErrorEvent() override { return onRewardedError_; }
    Engine::Event<const Services::AdEvent&>& OnRewardedClosedEvent() override { return onRewardedClosed_; }
    Engine::Event<const Services::AdEvent&, bool>& OnReceiveRewardEvent() override {
        return onReceiveReward_;
    }
    Engine::Event<const std::string&>& OnRewardedShowAttempt() override { return onRewardedShowAttempt_; }
    Engine::Event<int>& OnRewardedAdLoadFailed() override { return onRewardedAdLoadFailed_; }
    Engine::Event<>& OnRewardedAdLoadSuccess() override { return onRewardedAdLoadSuccess_; }
    Engine::Event<>& OnAdStarted() override { return onAdStarted_; }
    Engine::Event<>& OnAdClosed() override { return onAdClosed_; }
    // Raised with true during ShowRewardedAd, before that call returns.
    Engine::Event<bool>& RewardedAdResult() override { return rewardedAdResult_; }
    // A refused interstitial is told by the return value or the task, not through this event.
    Engine::Event<bool>& InterstitialAdResult() override { return interstitialAdResult_; }
    Engine::Event<>& OnShowGhostModeAd() override { return onShowGhostModeAd_; }
    Engine::Event<bool>& OnRewardedVideoAvailableEvent() override { return onRewardedVideoAvailable_; }

    // Only records the call: neither the success nor the failure event follows, so start-up code
    // must not wait for one.
    void Initialize() override;

private:
    Engine::Event<> onInitializeSuccess_;
    Engine::Event<int> onInitializeFailed_;
    Engine::Event<int> onEnterAgeEvent_;
    Engine::Event<> onInterstitialAdLoad_;
    Engine::Event<const Services::AdEvent&> onInterstitialStarted_;
    Engine::Event<const Services::AdEvent&> onInterstitialClosed_;
    Engine::Event<const Services::AdEvent&, int> onInterstitialError_;
    Engine::Event<const std::string&, const std::string&> onInterstitialShowAttempt_;
    Engine::Event<int> onInterstitialAdLoadFailed_;
    Engine::Event<> onInterstitialAdLoadSuccess_;
    Engine::Event<> onRewardedAdLoad_;
    Engine::Event<const Services::AdEvent&> onRewardedStarted_;
    Engine::Event<const Services::AdEvent&, int> onRewardedError_;
    Engine::Event<const Services::AdEvent&> onRewardedClosed_;
    Engine::Event<const Services::AdEvent&, bool> onReceiveReward_;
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

}  // namespace Zundrel::Composition
