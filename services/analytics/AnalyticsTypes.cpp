/*
 * Registers the analytics components with the type registry under fixed strings; scene files refer
 * to those strings, so renaming a class here must leave its string as it is.
 */
#include "services/analytics/AnalyticsTypes.h"

#include "engine/di/Container.h"
#include "services/analytics/SdkAnalyticsService.h"
#include "services/analytics/VornCommonEventsAnalytics.h"

namespace Zundrel::Services {

void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<SdkAnalyticsService>(registry, "SdkAnalyticsService");
    Engine::RegisterInjectableComponent<AnalyticsService>(registry, "AnalyticsService");
    Engine::RegisterInjectableComponent<VornCommonEventsAnalytics>(registry, "VornCommonEventsAnalytics");
}

}  // namespace Zundrel::Services
