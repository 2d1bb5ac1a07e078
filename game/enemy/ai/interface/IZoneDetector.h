#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/ILocationTrigger.h"

namespace Zundrel::Game::Scene {
class ZoneTrigger;
class IHintTrigger;
}  // namespace Zundrel::Game::Scene

namespace Zundrel::Game::IA {

// The zones an enemy may walk into.
class IAIZoneLimits {
public:
    virtual ~IAIZoneLimits() = default;
    virtual const std::vector<Scene::ZoneTrigger*>& WalkableZones() const = 0;
};

// Which zones of the graph a body (an enemy or the player) stands in, and the zones it enters.
class IZoneDetector {
public:
    virtual ~IZoneDetector() = default;

    // The last zone left, or the zone forced last.
    virtual Scene::ZoneTrigger* PreviousZone() const = 0;
    // A zone the body stands in, drawn afresh at every read; PreviousZone when it stands in none.
    virtual Scene::ZoneTrigger* CurrentZone() = 0;
    virtual Scene::IHintTrigger* CurrentHintTrigger() const = 0;
    // Raised with the entered zone and the app-wide token each time the body enters a zone trigger.
    virtual Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() = 0;
    // Raised for the player only, with the entered audio zone and the app-wide token.
    virtual Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() = 0;
    // Replaces the detected zones by one zone (the default zone when null).
    virtual void ForceZone(Scene::ZoneTrigger* zone) = 0;
    virtual IAIZoneLimits* ZoneLimits() const = 0;
};

// Marks the zone detector of an enemy, by which the enemy's components find it.
class IEnemyZoneDetector : public virtual IZoneDetector {};

}  // namespace Zundrel::Game::IA
