/*
 * Hooks into the SDK analytics service and adds shared game state to each event it is about to
 * post. Inject stores the services, Awake subscribes and OnDestroy unsubscribes, so Inject has to
 * run before Awake. The values are read when an event arrives, so they reflect the state at that
 * moment.
 */
#include "services/analytics/VornCommonEventsAnalytics.h"

#include "engine/log/Log.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "game/flow/interface/IRouteManager.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/SdkAnalyticsService.h"

namespace Zundrel::Services {

void VornCommonEventsAnalytics::Inject(
    IAnalyticsService* analytics, Data::ISettings* settings,
    Engine::OptionalDependency<Game::Localization::ILocalizationService> localization,
    Engine::OptionalDependency<Game::IRouteManager> routes) {
    // Gives null when the bound service is of another type; Awake then logs an error and does not
    // subscribe.
    analyticsService_ = dynamic_cast<SdkAnalyticsService*>(analytics);
    settings_ = settings;
    localizationService_ = localization;
    routeManager_ = routes;
}

void VornCommonEventsAnalytics::Awake() {
    if (!analyticsService_) {
        Engine::Log::Error("VornCommonEventsAnalytics on '" + gameObject().name +
                           "': the bound analytics service is not the SDK one; no common parameters");
        return;
    }
    analyticsService_->OnCustomizeEvents().Add(this, &VornCommonEventsAnalytics::AddCommonParameters);
}

void VornCommonEventsAnalytics::OnDestroy() {
    if (analyticsService_) {
        // Must name the same object and method that Awake added.
        analyticsService_->OnCustomizeEvents().Remove(this, &VornCommonEventsAnalytics::AddCommonParameters);
    }
}

void VornCommonEventsAnalytics::AddCommonParameters(Engine::Sdk::AnalyticsEvent& event) const {
    event.SetParameter("VersionCode", int64_t{1});
    event.SetParameter("DebugAds", false);
    // Outside play these parameters are left off. In play on Hard with 3 lives, the event gets
    // GameMode "Hard" and CurrentLifes 3.
    if (settings_ != nullptr && settings_->IsPlaying()) {
        event.SetParameter("GameMode", DifficultyModeName(settings_->DifficultyMode()));
        event.SetParameter("CurrentLifes", int64_t{settings_->CurrentGameLifes()});
        if (routeManager_ != nullptr) {
            event.SetParameter("Route", int64_t{routeManager_->CurrentRoute()});
        }
    }
    if (localizationService_ != nullptr) {
        event.SetParameter("Language", localizationService_->CurrentLanguage());
    }
}

}  // namespace Zundrel::Services
