/*
 * Answers advert requests within the call itself: rewards are granted, interstitials refused, and
 * no task is left pending.
 */
#include "foundation/composition/standins/AdsStandIn.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Composition {

// Result() can be read straight away because the waiting form returns a finished task.
void AdsStandIn::ShowRewardedAd(const std::string& placementName) {
    // The subscription form, answered at once like the waiting form.
    rewardedAdResult_.Invoke(ShowAndWaitRewardedAd(placementName).Result());
}

bool AdsStandIn::ShowInterstitialAd(const std::string& placementName, bool) {
    // An empty placement is reported as "Missing", so listeners get a non-empty name, before the
    // caller gets false.
    onInterstitialShowAttempt_.Invoke(placementName.empty() ? std::string("Missing") : placementName,
                                      std::string("NotCatched"));
    return false;
}

Engine::Task<bool> AdsStandIn::ShowAndWaitRewardedAd(const std::string&) {
    return Engine::FromResult(true);
}

Engine::Task<bool> AdsStandIn::ShowAndWaitInterstitialAd(const std::string& placementName) {
    return Engine::FromResult(ShowInterstitialAd(placementName, false));
}

void AdsStandIn::Initialize() {
    Engine::Trace::Record("ads", "Initialize");
}

}  // namespace Zundrel::Composition
