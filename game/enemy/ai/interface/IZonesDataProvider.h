#pragma once

#include "engine/core/Math.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Game::Scene {
class ZoneWaypointData;
class ZoneTrigger;
}  // namespace Zundrel::Game::Scene

namespace Zundrel::Game::IA {

class IZoneDetector;

// The graph of zones of a level: where to patrol next, where to search for the player, which escape zone
// to leave by and where to start in a new location. A rule with nothing to draw from answers null.
class IZonesDataProvider {
public:
    virtual ~IZonesDataProvider() = default;
    // Collects the zone connectors and triggers of the game scene; once per game.
    virtual void OnStartGame() = 0;
    // A waypoint of a neighbour of the current zone, hiding places first, preferring zones other than the
    // one the body came from; the connectors nearest lastSeenPosition come first.
    virtual Scene::ZoneWaypointData* GetDestinationToSearch(IZoneDetector& zoneDetector,
                                                            Engine::Vector3 lastSeenPosition) = 0;
    // One time in five a waypoint of the current zone, else one of a neighbour other than the zone the
    // body came from; never an escape zone.
    virtual Scene::ZoneWaypointData* GetDestinationToPatrol(IZoneDetector& zoneDetector,
                                                            Engine::Vector3 currentPosition) = 0;
    // A random escape zone of the location.
    virtual Scene::ZoneTrigger* GetStartZoneForLocation(IZoneDetector& zoneDetector,
                                                        Scene::Location location) = 0;
    // A waypoint of a random escape zone of the current zone's location.
    virtual Scene::ZoneWaypointData* GetWaypointToEscapeFromCurrentLocation(IZoneDetector& zoneDetector) = 0;
    // Whether the position, raised 0.5 m, lies in an escape zone of the current zone's location.
    virtual bool IsInEscapeZone(IZoneDetector& detector, Engine::Vector3 enemyPosition) = 0;
};

}  // namespace Zundrel::Game::IA
