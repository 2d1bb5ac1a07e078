/*
 * Enters the zone components in the type registry, each under a text name equal to its class name
 * without the namespace. The function only fills the registry it is given and keeps no state of
 * its own.
 */
#include "game/enemy/ai/zones/ZoneTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/ai/zones/EnemyLocationChanger.h"
#include "game/enemy/ai/zones/EnemyPlayerOnMyZoneBehaviour.h"
#include "game/enemy/ai/zones/LocationsManager.h"
#include "game/enemy/ai/zones/MapInstantTeleportConditionManager.h"
#include "game/enemy/ai/zones/Rotators.h"
#include "game/enemy/ai/zones/ZoneConnector.h"
#include "game/enemy/ai/zones/ZoneDetector.h"
#include "game/enemy/ai/zones/ZonesDataProvider.h"

namespace Zundrel::Game::Scene {

// A new zone component needs a line here to be known to the registry by name. The names are plain
// text, so renaming a class does not change them.
void RegisterEnemyZoneTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<ZoneWaypointData>("ZoneWaypointData");
    registry.RegisterComponent<HidingPlaceZoneWaypointData>("HidingPlaceZoneWaypointData");
    // Zones declare an injected localisation service, hence the injectable form. The two derived
    // kinds inherit that declaration but are registered separately, since IsEscapeZone compares
    // the exact type.
    Engine::RegisterInjectableComponent<ZoneTrigger>(registry, "ZoneTrigger");
    Engine::RegisterInjectableComponent<EscapeZoneTrigger>(registry, "EscapeZoneTrigger");
    Engine::RegisterInjectableComponent<EnterZoneTrigger>(registry, "EnterZoneTrigger");
    registry.RegisterComponent<ZoneConnector>("ZoneConnector");
    registry.RegisterComponent<Vorn::Code::Game::IA::IAZoneModifiers::DeactivateZoneConnectorOnEnable>(
        "DeactivateZoneConnectorOnEnable");
    registry.RegisterComponent<ZonesDataProvider>("ZonesDataProvider");
    registry.RegisterComponent<LocationsManager>("LocationsManager");
    registry.RegisterComponent<IA::AIZoneLimits>("AIZoneLimits");
    // Both detectors take the game restarter and the token provider by injection; AIZoneLimits
    // above declares no injections and uses the plain form.
    Engine::RegisterInjectableComponent<IA::ZoneDetector>(registry, "ZoneDetector");
    Engine::RegisterInjectableComponent<IA::EnemyZoneDetector>(registry, "EnemyZoneDetector");
    Engine::RegisterInjectableComponent<IA::EnemyLocationChanger>(registry, "EnemyLocationChanger");
    Engine::RegisterInjectableComponent<IA::Enemy::EnemyPlayerOnMyZoneBehaviour>(
        registry, "EnemyPlayerOnMyZoneBehaviour");
    Engine::RegisterInjectableComponent<Vorn::Code::Managers::MapInstantTeleportConditionManager>(
        registry, "MapInstantTeleportConditionManager");
    registry.RegisterComponent<RotateInAxis>("RotateInAxis");
    registry.RegisterComponent<RotateInAxisCustom>("RotateInAxisCustom");
}

}  // namespace Zundrel::Game::Scene
