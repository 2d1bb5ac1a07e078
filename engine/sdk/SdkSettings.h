#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace Zundrel::Engine::Sdk {

// Which clock a stand-in's delay counts on. Neither stops when the game is paused.
enum class SdkClock { Unscaled = 0, Realtime = 1 };

// How long a stand-in takes to answer: a number of frames and seconds, both of which must pass.
// Zero answers on the next update, never inside the call.
struct SdkDelay {
    int frames = 0;
    float seconds = 0.0f;
    SdkClock clock = SdkClock::Realtime;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("frames", &SdkDelay::frames);
        f.Field("seconds", &SdkDelay::seconds);
        f.Field("clock", &SdkDelay::clock);
    }
};

// An asynchronous step that succeeds or fails with an error code.
struct SdkStep {
    bool succeed = true;
    int errorCode = 0;
    std::string message;
    SdkDelay delay;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("succeed", &SdkStep::succeed);
        f.Field("errorCode", &SdkStep::errorCode);
        f.Field("message", &SdkStep::message);
        f.Field("delay", &SdkStep::delay);
    }
};

// One kind of advert (interstitial or rewarded).
struct AdUnitSettings {
    bool available = true;  // a load finds an advert; otherwise it fails with noFillErrorCode
    int noFillErrorCode = 204;
    SdkStep load;  // a load that does not succeed fails with its error code
    SdkStep open;  // showing: opens after its delay, or fails to open
    SdkDelay showDuration{0, 2.0f, SdkClock::Realtime};  // how long the advert stays on screen
    bool earnReward = true;                              // rewarded adverts: watched to the end

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("available", &AdUnitSettings::available);
        f.Field("noFillErrorCode", &AdUnitSettings::noFillErrorCode);
        f.Field("load", &AdUnitSettings::load);
        f.Field("open", &AdUnitSettings::open);
        f.Field("showDuration", &AdUnitSettings::showDuration);
        f.Field("earnReward", &AdUnitSettings::earnReward);
    }
};

struct AdMediationSettings {
    SdkStep initialize;
    AdUnitSettings interstitial;
    AdUnitSettings rewarded;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("initialize", &AdMediationSettings::initialize);
        f.Field("interstitial", &AdMediationSettings::interstitial);
        f.Field("rewarded", &AdMediationSettings::rewarded);
    }
};

struct AnalyticsSettings {
    bool initializeSucceeds = true;
    std::string fileName = "analytics.jsonl";  // in the persistent data directory; empty writes no file
    std::string engineFileName = "custom_events.jsonl";

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("initializeSucceeds", &AnalyticsSettings::initializeSucceeds);
        f.Field("fileName", &AnalyticsSettings::fileName);
        f.Field("engineFileName", &AnalyticsSettings::engineFileName);
    }
};

struct CrossPromotionSettings {
    bool startSucceeds = true;
    bool allAvailable = true;            // every requested identifier gets an interstitial
    std::vector<std::string> available;  // otherwise only these do
    SdkDelay requestDelay;
    SdkDelay showDuration{0, 2.0f, SdkClock::Realtime};
    bool playerCancels = false;  // a shown interstitial ends cancelled instead of finished

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("startSucceeds", &CrossPromotionSettings::startSucceeds);
        f.Field("allAvailable", &CrossPromotionSettings::allAvailable);
        f.Field("available", &CrossPromotionSettings::available);
        f.Field("requestDelay", &CrossPromotionSettings::requestDelay);
        f.Field("showDuration", &CrossPromotionSettings::showDuration);
        f.Field("playerCancels", &CrossPromotionSettings::playerCancels);
    }
};

struct StoreReviewSettings {
    SdkStep request;  // asking for a review flow
    SdkStep launch;   // showing it

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("request", &StoreReviewSettings::request);
        f.Field("launch", &StoreReviewSettings::launch);
    }
};

// How the local SDK stand-ins behave: a data asset, data/sdk/settings.json by default.
class SdkSettings : public Asset {
public:
    AdMediationSettings ads;
    AnalyticsSettings analytics;
    CrossPromotionSettings crossPromotion;
    StoreReviewSettings review;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ads", &SdkSettings::ads);
        f.Field("analytics", &SdkSettings::analytics);
        f.Field("crossPromotion", &SdkSettings::crossPromotion);
        f.Field("review", &SdkSettings::review);
    }
};

// Where the stand-ins' settings live, relative to the data folder.
inline constexpr std::string_view kSdkSettingsPath = "sdk/settings.json";

// Reads { "type": "SdkSettings", "fields": { ... } }. A missing file gives the defaults quietly (an
// info line); a malformed one is logged with the file and field, and the defaults are used.
SdkSettings LoadSdkSettings(const std::filesystem::path& file);
SdkSettings ParseSdkSettings(std::string_view text, const std::string& fileName);

}  // namespace Zundrel::Engine::Sdk
