#pragma once

#include <string>
#include <vector>

#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Engine {
class Sprite;
}
namespace Zundrel::Game::Environment {
class ITeleportZone;
}
namespace Zundrel::Game::Audio {
class IAudioZone;
}

namespace Zundrel::Game::Scene {

class ZoneWaypointData;

// Marks every trigger volume the zone detector reacts to (zones, hint triggers, audio zones).
class IZoneTrigger {
public:
    virtual ~IZoneTrigger() = default;
};

// One zone of the level's zone graph, as its visitors see it.
class ILocationTrigger : public virtual IZoneTrigger {
public:
    virtual Location ZoneLocation() const = 0;
    // A uniformly random member of Waypoints.
    virtual ZoneWaypointData* GetRandomWaypoint() = 0;
    virtual const std::vector<ZoneWaypointData*>& Waypoints() const = 0;
    // The name of the zone's scene object.
    virtual const std::string& TriggerName() const = 0;
    // The localised text of the zone's location name key.
    virtual std::string LocationName() const = 0;
    virtual const Engine::Sprite* LocationSprite() const = 0;
    virtual bool AvailableAsStartPoint() const = 0;
    // The audio zone on the same object, or null.
    virtual Audio::IAudioZone* AudioZone() const = 0;
    // The teleport zone on the same object, or null.
    virtual Environment::ITeleportZone* TeleportZone() const = 0;
};

}  // namespace Zundrel::Game::Scene
