#include "engine/sdk/AdMediationSdk.h"

#include <utility>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

namespace {
const char* YesNo(bool value) {
    return value ? "true" : "false";
}
}  // namespace

AdMediationSdk::AdMediationSdk(const Clock& clock, AdMediationSettings initial)
    : SdkStandIn(clock),
      settings(std::move(initial)),
      interstitial_(*this, AdKind::Interstitial),
      rewarded_(*this, AdKind::Rewarded) {}

void AdMediationSdk::SetPrivacyDialogEnabled(bool enabled) {
    privacyDialog_ = enabled;
    Log::Info(std::string("Ads stand-in: privacy dialog ") + (enabled ? "on" : "off"));
}

void AdMediationSdk::SetHasUserConsent(bool consent) {
    consent_ = consent;
    Log::Info(std::string("Ads stand-in: user consent ") + YesNo(consent));
}

void AdMediationSdk::SetIsAgeRestrictedUser(bool restricted) {
    ageRestricted_ = restricted;
    Log::Info(std::string("Ads stand-in: age-restricted user ") + YesNo(restricted));
}

void AdMediationSdk::SetDoNotSell(bool doNotSell) {
    doNotSell_ = doNotSell;
    Log::Info(std::string("Ads stand-in: do not sell ") + YesNo(doNotSell));
}

void AdMediationSdk::Initialize(std::function<void(const AdInitResult&)> done) {
    Log::Info("Ads stand-in: initialise");
    const SdkStep step = settings.initialize;
    scheduler_.After(step.delay, [this, step, done = std::move(done)] {
        AdInitResult result;
        result.success = step.succeed;
        if (!step.succeed) {
            result.error = AdError{step.errorCode, step.message};
        }
        // A failure after an earlier success leaves the adverts alone: the SDK stays up.
        initialized_ = initialized_ || step.succeed;
        Log::Info(step.succeed
                      ? std::string("Ads stand-in: initialised")
                      : "Ads stand-in: initialisation failed, code " + std::to_string(step.errorCode));
        OnInitialized.Invoke(result);
        if (done) {
            done(result);
        }
    });
}

const AdUnitSettings& AdUnit::settings() const {
    return kind_ == AdKind::Interstitial ? sdk_.settings.interstitial : sdk_.settings.rewarded;
}

void AdUnit::Load() {
    ++loadRequests_;
    Log::Info(std::string("Ads stand-in: load ") + label());
    if (!sdk_.initialized_) {
        sdk_.scheduler_.After({}, [this] {
            OnLoadFailed.Invoke(AdError{kAdErrorNotInitialized, "not initialised"});
        });
        return;
    }
    if (loading_ || loaded_) {
        return;
    }
    loading_ = true;
    const AdUnitSettings s = settings();
    sdk_.scheduler_.After(s.load.delay, [this, s] {
        loading_ = false;
        if (!s.available) {
            OnLoadFailed.Invoke(AdError{s.noFillErrorCode, "no fill"});
        } else if (!s.load.succeed) {
            OnLoadFailed.Invoke(AdError{s.load.errorCode, s.load.message});
        } else {
            loaded_ = true;
            OnLoaded.Invoke();
            OnAvailabilityChanged.Invoke(true);
        }
    });
}

void AdUnit::FailShow(const std::string& placement, AdError error,
                      std::function<void(const AdShowResult&)> done) {
    sdk_.scheduler_.After({}, [this, placement, error = std::move(error), done = std::move(done)] {
        OnOpenFailed.Invoke(placement, error);
        if (done) {
            done(AdShowResult{AdShowOutcome::Failed, placement, false, error});
        }
    });
}

void AdUnit::Show(std::string_view placement, std::function<void(const AdShowResult&)> done) {
    ++showRequests_;
    std::string name(placement);
    Log::Info(std::string("Ads stand-in: show ") + label() + " '" + name + "'");
    if (!sdk_.initialized_) {
        FailShow(name, AdError{kAdErrorNotInitialized, "not initialised"}, std::move(done));
        return;
    }
    if (showing_) {
        FailShow(name, AdError{kAdErrorAlreadyShowing, "an advert is already showing"}, std::move(done));
        return;
    }
    if (!loaded_) {
        FailShow(name, AdError{kAdErrorNotLoaded, "no advert loaded"}, std::move(done));
        return;
    }
    loaded_ = false;
    showing_ = true;
    const AdUnitSettings s = settings();
    sdk_.scheduler_.After(s.open.delay, [this, s, name = std::move(name), done = std::move(done)]() mutable {
        OnAvailabilityChanged.Invoke(false);
        if (!s.open.succeed) {
            showing_ = false;
            const AdError error{s.open.errorCode, s.open.message};
            OnOpenFailed.Invoke(name, error);
            if (done) {
                done(AdShowResult{AdShowOutcome::Failed, name, false, error});
            }
            return;
        }
        OnOpened.Invoke(name);
        sdk_.scheduler_.After(s.showDuration, [this, s, name = std::move(name), done = std::move(done)] {
            showing_ = false;
            const bool reward = kind_ == AdKind::Rewarded && s.earnReward;
            if (reward) {
                OnRewardEarned.Invoke(name);
            }
            OnClosed.Invoke(name);
            if (done) {
                const AdShowOutcome outcome =
                    kind_ == AdKind::Rewarded && !reward ? AdShowOutcome::Skipped : AdShowOutcome::Completed;
                done(AdShowResult{outcome, name, reward, {}});
            }
        });
    });
}

}  // namespace Zundrel::Engine::Sdk
