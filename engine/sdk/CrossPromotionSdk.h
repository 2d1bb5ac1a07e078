#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SdkStandIn.h"

namespace Zundrel::Engine::Sdk {

// What a shown cross-promotion interstitial reports, with the SDK's numbering.
enum class CrossPromoNotification { WillAppear = 1, Cancelled = 2, Finished = 3 };

using CrossPromoCallback = std::function<void(std::string_view identifier, CrossPromoNotification)>;

// Stand-in for a cross-promotion SDK: interstitials of other games by location identifier,
// requested, made ready after a delay and shown locally.
class CrossPromotionSdk final : public SdkStandIn {
public:
    explicit CrossPromotionSdk(const Clock& clock, CrossPromotionSettings initial = {});

    CrossPromotionSettings settings;

    void Install(World& world, FrameLoop& loop) { InstallAs<CrossPromotionSdk>(*this, world, loop); }

    // False (logged) for an empty key or secret, or a scripted failure.
    bool Start(std::string_view appKey, std::string_view appSecret);
    // Needs Start first.
    bool Initialize();
    bool isStarted() const { return started_; }
    bool isInitialized() const { return initialized_; }

    bool HasInterstitial(std::string_view identifier) const;
    // Ready after the request delay when the settings make the identifier available.
    void RequestInterstitial(std::string_view identifier);
    // A ready interstitial: WillAppear, then Finished (or Cancelled) after the show time. One that is
    // not ready reports Cancelled alone, so a caller waiting for the end is not left hanging.
    void ShowInterstitial(std::string_view identifier, CrossPromoCallback callback);

    int shownCount() const { return shown_; }

    Event<std::string_view, bool> OnAvailabilityChanged;  // identifier, ready
    Event<std::string_view, CrossPromoNotification> OnNotification;

private:
    bool Available(std::string_view identifier) const;
    void SetReady(const std::string& identifier, bool ready);
    void Notify(const std::string& identifier, CrossPromoNotification n, const CrossPromoCallback& callback);

    std::vector<std::string> ready_;      // identifiers holding an interstitial
    std::vector<std::string> requested_;  // identifiers waiting for their request's answer
    bool started_ = false;
    bool initialized_ = false;
    int shown_ = 0;
};

}  // namespace Zundrel::Engine::Sdk
