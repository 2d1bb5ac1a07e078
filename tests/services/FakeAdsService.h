/*
 * Answers advert calls in tests without showing an advert: each request is recorded by placement
 * and the answer comes from public fields set by the test. A waited reward completes at once with
 * grantRewards or, with holdRewardRequests set, stays pending until the test completes its entry
 * in heldRewards. The events are public members that the interface's accessors return by
 * reference; no method raises one by itself, so a test that needs an event raises it directly or
 * from a hook.
 */
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "services/interface/IAdsService.h"

namespace Zundrel::Services::Testing {

// An advert service for tests: answers from its public fields, records what it was asked, and lets a test
// raise any of its events. By default every reward request is granted and nothing else is shown.
class FakeAdsService : public IAdsService {
public:
    // The ready flags only answer the two ready queries. A request made while they are false is
    // still recorded and answered.
    bool rewardedReady = true;
    bool interstitialReady = true;
    bool grantRewards = true;
    int initializeCalls = 0;
    // Both kinds of reward call share this list, so an entry alone does not tell which of them was
    // used.
    std::vector<std::string> rewardRequests;        // ShowAndWaitRewardedAd and ShowRewardedAd placements
    std::vector<std::string> interstitialRequests;  // both interstitial calls' placements
    std::function<void()> onInitialize;             // called by Initialize when set
    std::function<void(const std::string&)> onShowAndWaitRewarded;  // called with the placement when set
    // With holdRewardRequests each ShowAndWaitRewardedAd waits until the test answers its source.
    bool holdRewardRequests = false;
    // Sources are kept in request order, the oldest at the front. Nothing here removes them, so an
    // answered one stays until the test takes it out.
    std::deque<Engine::TaskCompletionSource<bool>> heldRewards;

    bool RewardedVideoReady() const override { return rewardedReady; }
    bool InterstitialReady() const override { return interstitialReady; }
    // The display counts stay at 0 whatever is requested; a test that counts requests must use the
    // lists above.
    int DisplayedInterstitialAmount() const override { return 0; }
    int DisplayedRVAmount() const override { return 0; }
    int DisplayedInterstitialAmountLastGame() const override { return 0; }
    int DisplayedRVAmountLastGame() const override { return 0; }

    // Only records the placement. No result or event follows, so a test that needs an outcome has
    // to raise it.
    void ShowRewardedAd(const std::string& placementName) override {
        rewardRequests.push_back(placementName);
    }
    bool ShowInterstitialAd(const std::string& placementName, bool) override {
        interstitialRequests.push_back(placementName);
        // Reports that nothing was shown, even while interstitialReady is true.
        return false;
    }
    Engine::Task<bool> ShowAndWaitRewardedAd(const std::string& placementName) override {
        rewardRequests.push_back(placementName);
        // The hook runs after the placement is stored and before the fields below are read. It can
        // therefore find its own request in the list and still decide the outcome, for example by
        // setting grantRewards to false.
        if (onShowAndWaitRewarded) {
            onShowAndWaitRewarded(placementName);
        }
        if (holdRewardRequests) {
            // A held request ignores grantRewards; its result is whatever the test gives to this
            // source. Two held calls make two sources, which can be answered separately and in
            // either order.
            heldRewards.emplace_back();
            return heldRewards.back().GetTask();
        }
        return Engine::FromResult(grantRewards);
    }
    Engine::Task<bool> ShowAndWaitInterstitialAd(const std::string& placementName) override {
        interstitialRequests.push_back(placementName);
        // Already complete with false, so a caller that awaits it goes on as if no interstitial
        // had been shown.
        return Engine::FromResult(false);
    }

    // Each accessor returns the member itself, so handlers added through the interface are the
    // ones called when a test raises the public field.
    Engine::Event<>& OnInitializeSuccess() override { return initializeSuccess; }
    Engine::Event<int>& OnInitializeFailed() override { return initializeFailed; }
    Engine::Event<int>& OnEnterAgeEvent() override { return enterAge; }
    Engine::Event<>& OnInterstitialAdLoad() override { return interstitialLoad; }
    Engine::Event<const AdEvent&>& OnInterstitialStartedEvent() override { return interstitialStarted; }
    Engine::Event<const AdEvent&>& OnInterstitialClosedEvent() override { return interstitialClosed; }
    Engine::Event<const AdEvent&, int>& OnInterstitialErrorEvent() override { return interstitialError; }
    Engine::Event<const std::string&, const std::string&>& OnInterstitialShowAttempt() override {
        return interstitialShowAttempt;
    }
    Engine::Event<int>& OnInterstitialAdLoadFailed() override { return interstitialLoadFailed; }
    Engine::Event<>& OnInterstitialAdLoadSuccess() override { return interstitialLoadSuccess; }
    Engine::Event<>& OnRewardedAdLoad() override { return rewardedLoad; }
    Engine::Event<const AdEvent&>& OnRewardedStartedEvent() override { return rewardedStarted; }
    Engine::Event<const AdEvent&, int>& OnRewardedErrorEvent() override { return rewardedError; }
    Engine::Event<const AdEvent&>& OnRewardedClosedEvent() override { return rewardedClosed; }
    Engine::Event<const AdEvent&, bool>& OnReceiveRewardEvent() override { return receiveReward; }
    Engine::Event<const std::string&>& OnRewardedShowAttempt() override { return rewardedShowAttempt; }
    Engine::Event<int>& OnRewardedAdLoadFailed() override { return rewardedLoadFailed; }
    Engine::Event<>& OnRewardedAdLoadSuccess() override { return rewardedLoadSuccess; }
    Engine::Event<>& OnAdStarted() override { return adStarted; }
    Engine::Event<>& OnAdClosed() override { return adClosed; }
    Engine::Event<bool>& RewardedAdResult() override { return rewardedResult; }
    Engine::Event<bool>& InterstitialAdResult() override { return interstitialResult; }
    Engine::Event<>& OnShowGhostModeAd() override { return showGhostModeAd; }
    Engine::Event<bool>& OnRewardedVideoAvailableEvent() override { return rewardedVideoAvailable; }

    void Initialize() override {
        ++initializeCalls;
        // The call is counted before the hook runs. Neither success nor failure is reported here;
        // a test that wants start-up to succeed can raise initializeSuccess in the hook.
        if (onInitialize) {
            onInitialize();
        }
    }

    Engine::Event<> initializeSuccess, interstitialLoad, interstitialLoadSuccess, rewardedLoad,
        rewardedLoadSuccess, adStarted, adClosed, showGhostModeAd;
    Engine::Event<int> initializeFailed, enterAge, interstitialLoadFailed, rewardedLoadFailed;
    Engine::Event<const AdEvent&> interstitialStarted, interstitialClosed, rewardedStarted, rewardedClosed;
    Engine::Event<const AdEvent&, int> interstitialError, rewardedError;
    Engine::Event<const AdEvent&, bool> receiveReward;
    Engine::Event<const std::string&, const std::string&> interstitialShowAttempt;
    Engine::Event<const std::string&> rewardedShowAttempt;
    Engine::Event<bool> rewardedResult, interstitialResult, rewardedVideoAvailable;
};

}  // namespace Zundrel::Services::Testing
