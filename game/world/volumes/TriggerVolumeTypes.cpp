/*
 * Enters the trigger gates, controllers and consequences into the type registry, each under its
 * own class name without the namespace.
 */
#include "game/world/volumes/TriggerVolumeTypes.h"

#include "engine/di/Container.h"
#include "game/world/volumes/TriggerConsecuences.h"
#include "game/world/volumes/TriggerVolumes.h"

namespace Zundrel::Game::Environment {

void RegisterTriggerVolumeTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // Classes with a DeclareInjections go through RegisterInjectableComponent; the two
    // controllers, the text consequence and the disabling consequence declare none and use the
    // plain call. A class that gains its first injected field has to change to the injectable form
    // here as well.
    RegisterInjectableComponent<Scene::HintTrigger>(registry, "HintTrigger");
    RegisterInjectableComponent<OnTriggerEvents>(registry, "OnTriggerEvents");
    registry.RegisterComponent<OnTriggerEnterController>("OnTriggerEnterController");
    registry.RegisterComponent<OnTriggerExitController>("OnTriggerExitController");
    RegisterInjectableComponent<ShowHintButtonOnTriggerEnterConsecuence>(
        registry, "ShowHintButtonOnTriggerEnterConsecuence");
    registry.RegisterComponent<ShowTextOnTriggerEnterConsecuence>("ShowTextOnTriggerEnterConsecuence");
    RegisterInjectableComponent<AchieveEventTriggerEnterConsecuence>(registry,
                                                                     "AchieveEventTriggerEnterConsecuence");
    registry.RegisterComponent<DisableOnTriggerExitConsecuence>("DisableOnTriggerExitConsecuence");
    RegisterInjectableComponent<SendAnalyticsEventOnTriggerExitConsecuence>(
        registry, "SendAnalyticsEventOnTriggerExitConsecuence");
}

}  // namespace Zundrel::Game::Environment
