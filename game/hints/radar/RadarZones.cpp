/*
 * Chooses the point the advanced radar's path should lead to, from where the player and the
 * element stand. A zone test on collider bounds feeds two passes over the connection list: first
 * for one zone holding both points, then for a passage between their zones.
 */
#include "game/hints/radar/RadarZones.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/hints/interface/ICheatElement.h"
#include "game/hints/radar/RadarPosition.h"

namespace Zundrel::Data::Progression::Cheat {

bool RadarZone::Contains(Engine::Vector3 position) const {
    for (const Engine::Ref<Engine::Collider>& collider : zoneColliders) {
        if (collider && collider->bounds().Contains(position)) {
            return true;
        }
    }
    return false;
}

Engine::Vector3 AdvancedRadarZonesManager::GetRadarDestination(const ICheatElement& element) const {
    return GetRadarDestination(PlayerPosition(player), element.ElementPosition());
}

Engine::Vector3 AdvancedRadarZonesManager::GetRadarDestination(Engine::Vector3 p, Engine::Vector3 e) const {
    for (const RadarZonesConnection& entry : radarZonesConections) {
        if (entry.playerZone && entry.playerZone->Contains(p) && entry.playerZone->Contains(e)) {
            return e;
        }
    }
    // Reached only when no listed player zone holds both points, so where zones overlap the direct
    // way wins over a passage. Among several matching entries the first is taken.
    for (const RadarZonesConnection& entry : radarZonesConections) {
        if (entry.playerZone && entry.elementZone && entry.connection && entry.playerZone->Contains(p) &&
            entry.elementZone->Contains(e)) {
            return entry.connection->transform().position();
        }
    }
    return e;
}

}  // namespace Zundrel::Data::Progression::Cheat
