/*
 * Collects the zone graph when a game starts and picks destinations from it. Patrol and search
 * take the detector's current and previous zone, follow enabled connectors to neighbouring zones,
 * filter these by the walkable limits and draw one, then a waypoint in it. Leaving and arriving
 * use the escape zones of a location instead. The option lists are members reused between calls,
 * so each query clears what it needs before filling it. A query without an answer logs a message
 * and returns null.
 */
#include "game/enemy/ai/zones/ZonesDataProvider.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IZoneDetector.h"

namespace Zundrel::Game::Scene {
namespace {

// A waypoint within this distance of the enemy counts as the place it already stands at.
constexpr float kStayMinDistance = 0.5f;
constexpr float kEscapeHeightOffset = 0.5f;

// Clearing first replaces what the last game or the level data left, so no entry is doubled by a
// second start.
template <class T>
void Collect(Engine::World& world, std::vector<Engine::Ref<T>>& into) {
    into.clear();
    for (T* found : world.FindObjectsOfType<T>(false)) {
        into.emplace_back(found);
    }
}

// Draws uniformly over entries, null for an empty list. The index stays in range because the upper
// bound of Range is exclusive: three entries give 0, 1 or 2.
template <class T>
T* Pick(const std::vector<T*>& list) {
    if (list.empty()) {
        return nullptr;
    }
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// A zone goes into the options when the body may walk it (no limits: every zone).
void AddIfWalkable(IA::IZoneDetector& detector, ZoneTrigger* zone, std::vector<ZoneTrigger*>& into) {
    const IA::IAIZoneLimits* limits = detector.ZoneLimits();
    if (limits != nullptr) {
        const auto& walkable = limits->WalkableZones();
        if (std::find(walkable.begin(), walkable.end(), zone) == walkable.end()) {
            return;
        }
    }
    // Duplicates are kept and weigh the draw: with two connections to one zone and one to another,
    // the first is drawn two times in three.
    into.push_back(zone);
}

// The zone must not be null, so callers test their choice first. The rule is a word for the log
// that tells which query met the empty zone.
ZoneWaypointData* RandomWaypointOf(ZoneTrigger* zone, const char* rule) {
    ZoneWaypointData* waypoint = zone->GetRandomWaypoint();
    if (waypoint == nullptr) {
        Engine::Log::Warning(std::string("La zona ") + zone->TriggerName() + " no tiene waypoints (" + rule +
                             ")");
    }
    return waypoint;
}

}  // namespace

void ZonesDataProvider::OnStartGame() {
    Collect(world(), connectors);
    Collect(world(), zones);
    Collect(world(), escapeZones);
    Collect(world(), enterZones);
}

// Either stays in the current zone or moves on to a neighbour, preferring not to turn back.
ZoneWaypointData* ZonesDataProvider::GetDestinationToPatrol(IA::IZoneDetector& zoneDetector,
                                                            Engine::Vector3 currentPosition) {
    ZoneTrigger* current = zoneDetector.CurrentZone();
    ZoneTrigger* previous = zoneDetector.PreviousZone();
    if (current == nullptr) {
        Engine::Log::Info(
            "Ha pedido destination para patrol y el currentZone es null (para que no da tiempo a tener zona "
            "al "
            "pedir destino muy rapido o algo...)");
    }
    // Range gives 0 to 9, and 8 or 9 pass, so about two patrol requests in ten stay in the zone.
    // One waypoint is not enough, as the enemy may be standing on it.
    if (current != nullptr && current->Waypoints().size() >= 2 && Engine::Random::Range(0, 10) >= 8) {
        for (ZoneWaypointData* waypoint : current->Waypoints()) {
            // Takes the first waypoint in list order that is far enough, not a random one. If none
            // is, the search for a neighbouring zone below goes on.
            if (glm::distance(waypoint->Position(), currentPosition) > kStayMinDistance) {
                return waypoint;
            }
        }
    }
    // The zone to avoid while there is another choice, and the fallback when there is none.
    ZoneTrigger* reference = previous != nullptr ? previous : current;
    options_.clear();
    if (current != nullptr) {
        for (const auto& ref : connectors) {
            const ZoneConnector* connector = ref.Get();
            if (connector == nullptr || !connector->connectorEnabled) {
                continue;
            }
            for (const ZoneConnection& connection : connector->connections) {
                ZoneTrigger* a = connection.zoneA.Get();
                ZoneTrigger* b = connection.zoneB.Get();
                if (a != current && b != current) {
                    continue;
                }
                for (ZoneTrigger* zone : {a, b}) {
                    // With the enemy in B, coming from A, and connections A-B and B-C, only C
                    // passes. Without C nothing passes, and the enemy turns back to A.
                    if (zone != nullptr && zone != current && zone != reference && !IsEscapeZone(zone)) {
                        AddIfWalkable(zoneDetector, zone, options_);
                    }
                }
            }
        }
    }
    ZoneTrigger* chosen = options_.empty() ? reference : Pick(options_);
    if (chosen == nullptr) {
        Engine::Log::Warning("No hay zona para patrullar: el detector no tiene zona actual ni anterior");
        return nullptr;
    }
    return RandomWaypointOf(chosen, "patrol");
}

// Unlike patrol, this never stays in the current zone by chance, and it prefers hiding places in
// the chosen zone.
ZoneWaypointData* ZonesDataProvider::GetDestinationToSearch(IA::IZoneDetector& zoneDetector,
                                                            Engine::Vector3 lastSeenPosition) {
    ZoneTrigger* current = zoneDetector.CurrentZone();
    ZoneTrigger* previous = zoneDetector.PreviousZone();
    ZoneTrigger* reference = previous != nullptr ? previous : current;
    ordered_.clear();
    for (const auto& ref : connectors) {
        if (ZoneConnector* connector = ref.Get()) {
            // Dead references drop out here, so the comparison below can read each position
            // without a check.
            ordered_.push_back(connector);
        }
    }
    std::stable_sort(ordered_.begin(), ordered_.end(), [&](const ZoneConnector* l, const ZoneConnector* r) {
        return glm::distance(lastSeenPosition, l->transform().position()) <
               glm::distance(lastSeenPosition, r->transform().position());
    });
    options_.clear();
    backOptions_.clear();
    for (const ZoneConnector* connector : ordered_) {
        if (!connector->connectorEnabled || current == nullptr) {
            continue;
        }
        for (const ZoneConnection& connection : connector->connections) {
            ZoneTrigger* a = connection.zoneA.Get();
            ZoneTrigger* b = connection.zoneB.Get();
            if (a != current && b != current) {
                continue;
            }
            // One end is the current zone at this point, so the other end is the neighbour.
            ZoneTrigger* other = a == current ? b : a;
            if (other == nullptr || IsEscapeZone(other)) {
                continue;
            }
            // The zone the enemy came from goes to a separate list, used when no other neighbour
            // is left. In B, coming from A, connections A-B and B-C give C as option and A as way
            // back.
            AddIfWalkable(zoneDetector, other, other != reference ? options_ : backOptions_);
        }
    }
    ZoneTrigger* chosen = !options_.empty() ? Pick(options_) : Pick(backOptions_);
    if (chosen == nullptr) {
        Engine::Log::Error("ERROR: No puede haber una zona sin conexion a otra");
        return nullptr;
    }
    if (!chosen->HidingPlacesWaypoints().empty()) {
        return Pick(chosen->HidingPlacesWaypoints());
    }
    return RandomWaypointOf(chosen, "search");
}

// Draws among escape zones whose location equals that of the current zone; walkable limits play no
// part here. With no current zone there is no match and the result is null.
ZoneWaypointData* ZonesDataProvider::GetWaypointToEscapeFromCurrentLocation(IA::IZoneDetector& zoneDetector) {
    options_.clear();
    for (const auto& ref : escapeZones) {
        EscapeZoneTrigger* zone = ref.Get();
        const ZoneTrigger* current = zoneDetector.CurrentZone();
        if (zone != nullptr && current != nullptr && zone->location == current->location) {
            options_.push_back(zone);
        }
    }
    ZoneTrigger* chosen = Pick(options_);
    if (chosen == nullptr) {
        Engine::Log::Warning("No hay zona de escape en la location actual");
        return nullptr;
    }
    return RandomWaypointOf(chosen, "escape");
}

// An enemy arrives at an escape zone of the given location. The result is null when the location
// has none, so the caller must check it.
ZoneTrigger* ZonesDataProvider::GetStartZoneForLocation(IA::IZoneDetector& /*zoneDetector*/,
                                                        Location location) {
    options_.clear();
    for (const auto& ref : escapeZones) {
        EscapeZoneTrigger* zone = ref.Get();
        if (zone != nullptr && zone->location == location) {
            options_.push_back(zone);
        }
    }
    ZoneTrigger* chosen = Pick(options_);
    if (chosen == nullptr) {
        Engine::Log::Warning("la zona es null");
    }
    return chosen;
}

bool ZonesDataProvider::IsInEscapeZone(IA::IZoneDetector& detector, Engine::Vector3 enemyPosition) {
    // The test point is raised above the given position: an enemy at height 0 is tested at 0.5.
    const Engine::Vector3 point = enemyPosition + Engine::Vector3(0.0f, kEscapeHeightOffset, 0.0f);
    for (const auto& ref : escapeZones) {
        EscapeZoneTrigger* zone = ref.Get();
        const ZoneTrigger* current = detector.CurrentZone();
        if (zone == nullptr || current == nullptr || zone->location != current->location) {
            continue;
        }
        for (const Engine::Collider* collider : zone->gameObject().GetComponents<Engine::Collider>()) {
            // Tests the bounds of each collider on the zone's object, not its exact shape; one hit
            // is enough.
            if (collider->bounds().Contains(point)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Zundrel::Game::Scene
