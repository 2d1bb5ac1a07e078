#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SdkStandIn.h"

namespace Zundrel::Engine::Sdk {

enum class AdKind { Interstitial = 0, Rewarded = 1 };

// Error codes of the stand-in itself; the others come from the settings.
inline constexpr int kAdErrorNotInitialized = -1;
inline constexpr int kAdErrorNotLoaded = -2;
inline constexpr int kAdErrorAlreadyShowing = -3;

struct AdError {
    int code = 0;
    std::string message;
};

struct AdInitResult {
    bool success = false;
    AdError error;  // when it failed
};

enum class AdShowOutcome {
    Completed = 0,  // shown to the end (and rewarded, for a rewarded advert)
    Skipped = 1,    // a rewarded advert closed before its reward
    Failed = 2,     // it did not open
};

struct AdShowResult {
    AdShowOutcome outcome = AdShowOutcome::Failed;
    std::string placement;
    bool rewardEarned = false;
    AdError error;  // when it failed
};

class AdMediationSdk;

// One advert kind of the mediation SDK: load, ready, show, and the callbacks of each step.
class AdUnit {
public:
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdKind kind() const { return kind_; }
    // Asks for an advert; OnLoaded or OnLoadFailed follows. Ignored while one loads or is loaded.
    void Load();
    bool IsLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    bool isShowing() const { return showing_; }
    // Shows the loaded advert: OnOpened, (OnRewardEarned), OnClosed; or OnOpenFailed. `done` gets the
    // outcome after the last callback.
    void Show(std::string_view placement, std::function<void(const AdShowResult&)> done = {});

    int loadRequests() const { return loadRequests_; }
    int showRequests() const { return showRequests_; }

    Event<> OnLoaded;
    Event<const AdError&> OnLoadFailed;
    Event<std::string_view> OnOpened;
    Event<std::string_view, const AdError&> OnOpenFailed;
    Event<std::string_view> OnClosed;
    Event<std::string_view> OnRewardEarned;  // rewarded adverts only
    Event<bool> OnAvailabilityChanged;       // an advert became ready (true) or was used up (false)

private:
    friend class AdMediationSdk;
    AdUnit(AdMediationSdk& sdk, AdKind kind) : sdk_(sdk), kind_(kind) {}
    const AdUnitSettings& settings() const;
    const char* label() const { return kind_ == AdKind::Interstitial ? "interstitial" : "rewarded"; }
    void FailShow(const std::string& placement, AdError error, std::function<void(const AdShowResult&)> done);

    AdMediationSdk& sdk_;
    AdKind kind_;
    bool loaded_ = false;
    bool loading_ = false;
    bool showing_ = false;
    int loadRequests_ = 0;
    int showRequests_ = 0;
};

// Stand-in for an advert-mediation SDK: runs locally and answers after the delays, with the
// availability and failures of its settings. No network, no adverts on screen.
class AdMediationSdk final : public SdkStandIn {
public:
    explicit AdMediationSdk(const Clock& clock, AdMediationSettings initial = {});

    // Read at each call: tests script success and failure by changing it between calls.
    AdMediationSettings settings;

    void Install(World& world, FrameLoop& loop) { InstallAs<AdMediationSdk>(*this, world, loop); }

    // Privacy: the SDK's own consent dialog, and the flags the game derives from the player's age.
    void SetPrivacyDialogEnabled(bool enabled);
    void SetHasUserConsent(bool consent);
    void SetIsAgeRestrictedUser(bool restricted);
    void SetDoNotSell(bool doNotSell);
    bool privacyDialogEnabled() const { return privacyDialog_; }
    bool hasUserConsent() const { return consent_; }
    bool isAgeRestrictedUser() const { return ageRestricted_; }
    bool doNotSell() const { return doNotSell_; }

    // OnInitialized (and `done`) follow after the initialise delay; a failed start may be retried.
    void Initialize(std::function<void(const AdInitResult&)> done = {});
    bool isInitialized() const { return initialized_; }
    Event<const AdInitResult&> OnInitialized;

    AdUnit& interstitial() { return interstitial_; }
    AdUnit& rewarded() { return rewarded_; }

private:
    friend class AdUnit;

    AdUnit interstitial_;
    AdUnit rewarded_;
    bool initialized_ = false;
    bool privacyDialog_ = true;
    bool consent_ = false;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
};

}  // namespace Zundrel::Engine::Sdk
