#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Services {

// Full-screen interstitials of other games through the cross-promotion SDK, by location identifier.
class ICrossPromoService {
public:
    virtual ~ICrossPromoService() = default;

    // The SDK holds a ready interstitial for this identifier.
    virtual bool InterstitialReady(const std::string& identifier) = 0;
    // Nothing counts the shows, so both stay 0.
    virtual int DisplayedInterstitialAmount() const = 0;
    virtual int DisplayedInterstitialAmountLastGame() const = 0;
    // Asks the SDK to fetch an interstitial for the identifier.
    virtual void RequestInterstitial(const std::string& identifier) = 0;
    virtual void ShowInterstitialAd(const std::string& placementName, bool forceShow) = 0;
    // An interstitial is about to appear.
    virtual Engine::Event<>& OnAdStarted() = 0;
    // An interstitial was cancelled or finished.
    virtual Engine::Event<>& OnAdClosed() = 0;
    // Never raised.
    virtual Engine::Event<bool>& InterstitialAdResult() = 0;
    // Never raised.
    virtual Engine::Event<>& OnShowGhostModeAd() = 0;
};

}  // namespace Zundrel::Services
