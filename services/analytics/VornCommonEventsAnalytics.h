#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/sdk/AnalyticsEvent.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "game/flow/interface/IRouteManager.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Services {

class SdkAnalyticsService;

// Adds the common parameters to every event the analytics SDK posts: the version and the advert debug
// state always, the game mode, lives and route while a game is played, and the language.
class VornCommonEventsAnalytics final : public Engine::Component {
public:
    void Inject(IAnalyticsService* analytics, Data::ISettings* settings,
                Engine::OptionalDependency<Game::Localization::ILocalizationService> localization,
                Engine::OptionalDependency<Game::IRouteManager> routes);

    void Awake() override;
    void OnDestroy() override;

private:
    void AddCommonParameters(Engine::Sdk::AnalyticsEvent& event) const;

    Engine::Ref<SdkAnalyticsService> analyticsService_;  // the SDK service; null when another is bound
    Data::ISettings* settings_ = nullptr;
    Game::Localization::ILocalizationService* localizationService_ = nullptr;  // optional
    Game::IRouteManager* routeManager_ = nullptr;
};

}  // namespace Zundrel::Services
