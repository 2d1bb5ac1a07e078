#pragma once

namespace Zundrel::Game::Scene {

// A zone of the zone graph whose waypoint lists can be rebuilt from the waypoints now below it,
// after one was carried in or out (a lure's waypoint travelling with the item).
class IZoneWaypointLists {
public:
    virtual ~IZoneWaypointLists() = default;

    virtual void UpdateWps() = 0;
};

}  // namespace Zundrel::Game::Scene
