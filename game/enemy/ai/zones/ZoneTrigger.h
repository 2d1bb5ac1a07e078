#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/enemy/ai/interface/ILocationTrigger.h"
#include "game/enemy/ai/interface/IZoneWaypointLists.h"

namespace Zundrel::Game::Scene {

// A spot of a zone that enemies walk to.
class ZoneWaypointData : public Engine::Component {
public:
    Engine::Vector3 Position() const;
};

// A waypoint at a hiding place; searches go there first.
class HidingPlaceZoneWaypointData : public ZoneWaypointData {};

// One zone of the level's zone graph: a trigger volume with the waypoints below it.
class ZoneTrigger : public Engine::Component, public ILocationTrigger, public IZoneWaypointLists {
public:
    Location location = Location::Initial;
    std::string locationName;  // localisation key
    Engine::AssetRef<Engine::Sprite> locationSprite;
    bool availableAsStartPoint = true;
    Localization::ILocalizationService* localizationService = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("location", &ZoneTrigger::location);
        f.Field("locationName", &ZoneTrigger::locationName);
        f.Field("locationSprite", &ZoneTrigger::locationSprite);
        f.Field("availableAsStartPoint", &ZoneTrigger::availableAsStartPoint);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ZoneTrigger::localizationService);
    }

    void Awake() override;

    Location ZoneLocation() const override { return location; }
    // Null when the zone has no waypoints.
    ZoneWaypointData* GetRandomWaypoint() override;
    const std::vector<ZoneWaypointData*>& Waypoints() const override { return waypoints_; }
    const std::vector<HidingPlaceZoneWaypointData*>& HidingPlacesWaypoints() const {
        return hidingPlaceWaypoints_;
    }
    const std::string& TriggerName() const override;
    std::string LocationName() const override;
    const Engine::Sprite* LocationSprite() const override { return locationSprite.get(); }
    bool AvailableAsStartPoint() const override { return availableAsStartPoint; }
    Audio::IAudioZone* AudioZone() const override;
    Environment::ITeleportZone* TeleportZone() const override;
    // Takes in the active waypoints now below the zone.
    void UpdateWps() override;

private:
    std::vector<ZoneWaypointData*> waypoints_;  // hiding places included
    std::vector<HidingPlaceZoneWaypointData*> hidingPlaceWaypoints_;
};

// A gate of a location: enemies leave a location from one and arrive in a new one at one.
class EscapeZoneTrigger final : public ZoneTrigger {};

class EnterZoneTrigger final : public ZoneTrigger {};

// Escape zones are told apart by their exact kind.
bool IsEscapeZone(const ZoneTrigger* zone);

}  // namespace Zundrel::Game::Scene
