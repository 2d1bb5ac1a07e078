#pragma once

namespace Zundrel::Game::Scene {

// A zone's waypoints as the objects that move them see them.
class IZoneWaypoints {
public:
    virtual ~IZoneWaypoints() = default;
    // Rebuilds the waypoint and hiding-place waypoint lists from the waypoints now among its descendants.
    virtual void UpdateWps() = 0;
};

}  // namespace Zundrel::Game::Scene
