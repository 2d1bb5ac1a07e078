#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "game/enemy/ai/zones/ZoneConnector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"

namespace Zundrel::Game::Scene {

// The level's zone graph, collected from the game scene at the start of each game, answering where enemies
// patrol, search, leave and arrive. Every answer is drawn with the engine's random source.
class ZonesDataProvider : public Engine::Component, public IA::IZonesDataProvider {
public:
    std::vector<Engine::Ref<ZoneConnector>> connectors;
    std::vector<Engine::Ref<ZoneTrigger>> zones;
    std::vector<Engine::Ref<EscapeZoneTrigger>> escapeZones;
    std::vector<Engine::Ref<EnterZoneTrigger>> enterZones;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("connectors", &ZonesDataProvider::connectors);
        f.Field("zones", &ZonesDataProvider::zones);
        f.Field("escapeZones", &ZonesDataProvider::escapeZones);
        f.Field("enterZones", &ZonesDataProvider::enterZones);
    }

    void OnStartGame() override;
    ZoneWaypointData* GetDestinationToSearch(IA::IZoneDetector& zoneDetector,
                                             Engine::Vector3 lastSeenPosition) override;
    ZoneWaypointData* GetDestinationToPatrol(IA::IZoneDetector& zoneDetector,
                                             Engine::Vector3 currentPosition) override;
    ZoneTrigger* GetStartZoneForLocation(IA::IZoneDetector& zoneDetector, Location location) override;
    ZoneWaypointData* GetWaypointToEscapeFromCurrentLocation(IA::IZoneDetector& zoneDetector) override;
    bool IsInEscapeZone(IA::IZoneDetector& detector, Engine::Vector3 enemyPosition) override;

private:
    // Each entry is drawn as often as it is listed.
    std::vector<ZoneTrigger*> options_;
    std::vector<ZoneTrigger*> backOptions_;
    std::vector<ZoneConnector*> ordered_;
};

}  // namespace Zundrel::Game::Scene
