/*
 * Adds the six analytics emitter components to the type registry, each under a string equal to its
 * class name.
 */
#include "services/emitters/EmitterTypes.h"

#include "engine/di/Container.h"
#include "services/emitters/AnalyticsEmitters.h"

namespace Zundrel::Services {

void RegisterAnalyticsEmitterTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<MainGameAnalytics>(registry, "MainGameAnalytics");
    // Declares no fields of its own, so DeclareFields resolves to the inherited one with mainGame,
    // while its DeclareInjections calls the base's first.
    Engine::RegisterInjectableComponent<VornMainGameAnalytics>(registry, "VornMainGameAnalytics");
    Engine::RegisterInjectableComponent<VornGameplayEventsAnalytics>(registry, "VornGameplayEventsAnalytics");
    Engine::RegisterInjectableComponent<AdsAnalytics>(registry, "AdsAnalytics");
    Engine::RegisterInjectableComponent<CheckableEventsAnalytics>(registry, "CheckableEventsAnalytics");
    Engine::RegisterInjectableComponent<SendAnalyticsEvents_View>(registry, "SendAnalyticsEvents_View");
}

}  // namespace Zundrel::Services
