/*
 * Plays through the life of an interstitial locally: requested, ready, shown, ended. Calls must
 * come in the order Start, Initialize, RequestInterstitial, ShowInterstitial. An identifier sits
 * in requested_ until its answer arrives, then in ready_ if there is something to show, and leaves
 * ready_ when shown. Answers go through the inherited scheduler, so callbacks run from a later
 * update and not inside the call that asked for them.
 */
#include "engine/sdk/CrossPromotionSdk.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

CrossPromotionSdk::CrossPromotionSdk(const Clock& clock, CrossPromotionSettings initial)
    : SdkStandIn(clock), settings(std::move(initial)) {}

bool CrossPromotionSdk::Start(std::string_view appKey, std::string_view appSecret) {
    if (appKey.empty() || appSecret.empty()) {
        Log::Error("Cross-promotion stand-in: start needs an application key and secret");
        return false;
    }
    if (!settings.startSucceeds) {
        Log::Warning("Cross-promotion stand-in: start failed (scripted)");
        return false;
    }
    started_ = true;
    Log::Info("Cross-promotion stand-in: started");
    return true;
}

bool CrossPromotionSdk::Initialize() {
    if (!started_) {
        Log::Error("Cross-promotion stand-in: initialise before start");
        return false;
    }
    initialized_ = true;
    Log::Info("Cross-promotion stand-in: initialised");
    return true;
}

bool CrossPromotionSdk::Available(std::string_view identifier) const {
    return settings.allAvailable || std::find(settings.available.begin(), settings.available.end(),
                                              identifier) != settings.available.end();
}

bool CrossPromotionSdk::HasInterstitial(std::string_view identifier) const {
    return std::find(ready_.begin(), ready_.end(), identifier) != ready_.end();
}

// Reports real changes only, and updates ready_ before invoking the event, so a listener that
// calls HasInterstitial gets the new state.
void CrossPromotionSdk::SetReady(const std::string& identifier, bool ready) {
    const bool was = HasInterstitial(identifier);
    if (ready == was) {
        return;
    }
    if (ready) {
        ready_.push_back(identifier);
    } else {
        ready_.erase(std::find(ready_.begin(), ready_.end(), identifier));
    }
    OnAvailabilityChanged.Invoke(identifier, ready);
}

void CrossPromotionSdk::RequestInterstitial(std::string_view identifier) {
    Log::Info("Cross-promotion stand-in: request '" + std::string(identifier) + "'");
    if (!initialized_) {
        Log::Warning("Cross-promotion stand-in: request '" + std::string(identifier) + "' before initialise");
        return;
    }
    std::string id(identifier);
    // One request per identifier is enough while it is waiting or ready; a repeat adds no second
    // answer.
    if (HasInterstitial(id) || std::find(requested_.begin(), requested_.end(), id) != requested_.end()) {
        return;
    }
    requested_.push_back(id);
    // Availability is settled when the request is made, so a settings change during the delay does
    // not alter this answer.
    const bool available = Available(id);
    scheduler_.After(settings.requestDelay, [this, id, available] {
        // Leaves the waiting list whatever the outcome, so an identifier with nothing to show can
        // be requested again.
        requested_.erase(std::remove(requested_.begin(), requested_.end(), id), requested_.end());
        if (available) {
            SetReady(id, true);
        } else {
            Log::Info("Cross-promotion stand-in: nothing to show at '" + id + "'");
        }
    });
}

void CrossPromotionSdk::Notify(const std::string& identifier, CrossPromoNotification n,
                               const CrossPromoCallback& callback) {
    OnNotification.Invoke(identifier, n);
    if (callback) {
        callback(identifier, n);
    }
}

void CrossPromotionSdk::ShowInterstitial(std::string_view identifier, CrossPromoCallback callback) {
    std::string id(identifier);
    Log::Info("Cross-promotion stand-in: show '" + id + "'");
    if (!initialized_ || !HasInterstitial(id)) {
        // An empty delay still waits for the next update, so the caller has returned before it
        // hears Cancelled.
        scheduler_.After({}, [this, id, callback = std::move(callback)] {
            Notify(id, CrossPromoNotification::Cancelled, callback);
        });
        return;
    }
    // Used up at once, not when it appears: a second show before the next update finds nothing
    // ready and is cancelled.
    SetReady(id, false);
    ++shown_;
    // The copy keeps this show's duration and ending fixed even if the settings change while it is
    // on screen.
    const CrossPromotionSettings s = settings;
    scheduler_.After({}, [this, id, s, callback = std::move(callback)] {
        Notify(id, CrossPromoNotification::WillAppear, callback);
        // The show time counts from WillAppear. With the default 2 seconds, a WillAppear at 10.0 s
        // is followed by the ending on the first update at about 12.0 s or later.
        scheduler_.After(s.showDuration, [this, id, s, callback] {
            Notify(id, s.playerCancels ? CrossPromoNotification::Cancelled : CrossPromoNotification::Finished,
                   callback);
        });
    });
}

}  // namespace Zundrel::Engine::Sdk
