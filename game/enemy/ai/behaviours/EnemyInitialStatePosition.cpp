/*
 * Chooses where an enemy begins: at its fixed transform or at a random waypoint of a walkable
 * zone. The fixed transform is the fallback whenever the random choice cannot be made, and it may
 * itself be null.
 */
#include "game/enemy/ai/behaviours/EnemyInitialStatePosition.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"

namespace Zundrel::Game::IA::Enemy {

Engine::Transform* EnemyInitialStatePosition::BeginInTransform() const {
    Engine::Transform* fixed = beginInTransform ? &beginInTransform->transform() : nullptr;
    const IAIZoneLimits* limits = GetComponent<IAIZoneLimits>();
    if (!useRandomWaypoint || limits == nullptr) {
        return fixed;
    }
    const std::vector<Scene::ZoneTrigger*>& zones = limits->WalkableZones();
    if (zones.empty()) {
        Engine::Log::Error(gameObject().name +
                           ": a random start needs walkable zones; it starts at its begin transform");
        return fixed;
    }
    const auto draw = [&zones] {
        // Relies on an exclusive upper bound: three zones give an index of 0, 1 or 2.
        return zones[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(zones.size())))];
    };
    // Checked before drawing, because the loop below would never end if no zone could satisfy it.
    // In that case the first draw stands, even if it is null or not available.
    const bool anyAvailable = std::any_of(zones.begin(), zones.end(), [](const Scene::ZoneTrigger* zone) {
        return zone != nullptr && zone->AvailableAsStartPoint();
    });
    Scene::ZoneTrigger* zone = draw();
    // Drawing again until a zone fits gives each available entry of the list the same chance.
    while (anyAvailable && (zone == nullptr || !zone->AvailableAsStartPoint())) {
        zone = draw();
    }
    Scene::ZoneWaypointData* waypoint = zone != nullptr ? zone->GetRandomWaypoint() : nullptr;
    if (waypoint == nullptr) {
        Engine::Log::Error(gameObject().name +
                           ": the start zone drawn has no waypoint; it starts at its begin transform");
        return fixed;
    }
    return &waypoint->transform();
}

void EnemyInitialStatePosition::SetBeginInTransform(Engine::Transform* value) {
    // Keeps the owning object rather than the transform; null clears the fixed start.
    beginInTransform = value != nullptr ? &value->Owner() : nullptr;
}

}  // namespace Zundrel::Game::IA::Enemy
