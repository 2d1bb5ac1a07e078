/*
 * Gathers the waypoints below a zone's object and answers from them and from components beside the
 * zone. The lists are filled at Awake and stay as they are until UpdateWps runs again, so
 * waypoints switched on or off later need that call.
 */
#include "game/enemy/ai/zones/ZoneTrigger.h"

#include <typeinfo>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/audio/interface/IAudioZone.h"
#include "game/flow/interface/ITeleportZone.h"

namespace Zundrel::Game::Scene {

Engine::Vector3 ZoneWaypointData::Position() const {
    return transform().position();
}

void ZoneTrigger::Awake() {
    UpdateWps();
}

void ZoneTrigger::UpdateWps() {
    // A hiding place derives from ZoneWaypointData, so it lands in both lists and
    // GetRandomWaypoint can draw it too.
    waypoints_ = gameObject().GetComponentsInChildren<ZoneWaypointData>(false);
    hidingPlaceWaypoints_ = gameObject().GetComponentsInChildren<HidingPlaceZoneWaypointData>(false);
}

ZoneWaypointData* ZoneTrigger::GetRandomWaypoint() {
    if (waypoints_.empty()) {
        return nullptr;
    }
    return waypoints_[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(waypoints_.size())))];
}

const std::string& ZoneTrigger::TriggerName() const {
    return gameObject().name;
}

std::string ZoneTrigger::LocationName() const {
    return localizationService != nullptr ? localizationService->GetLocalizedText(locationName)
                                          : locationName;
}

Audio::IAudioZone* ZoneTrigger::AudioZone() const {
    return GetComponent<Audio::IAudioZone>();
}

Environment::ITeleportZone* ZoneTrigger::TeleportZone() const {
    return GetComponent<Environment::ITeleportZone>();
}

bool IsEscapeZone(const ZoneTrigger* zone) {
    // The null test must come first, as typeid on a dereferenced null pointer throws.
    return zone != nullptr && typeid(*zone) == typeid(EscapeZoneTrigger);
}

}  // namespace Zundrel::Game::Scene
