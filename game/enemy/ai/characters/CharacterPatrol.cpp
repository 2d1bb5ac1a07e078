/*
 * Sends a background character to a randomly drawn place, either one of a list of objects or a
 * waypoint of one of a list of zones. Both variants check the walker, draw, and hand a single
 * position to WalkTo. A missing piece is logged and ends the call; no retry is scheduled here.
 */
#include "game/enemy/ai/characters/CharacterPatrol.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Character {
namespace {

// Only logs, so each caller has to return by itself afterwards.
void CannotWalk(const Engine::Component& patrol, const char* type, const std::string& why) {
    Engine::Log::Error(std::string(type) + " on '" + patrol.gameObject().name + "': " + why +
                       "; the character stands");
}

// Background characters draw from the ambient source: they never shift the game's own draws.
size_t DrawIndex(size_t count) {
    // The upper bound is excluded: a count of 3 gives 0, 1 or 2. The count must be above zero,
    // which the callers check first.
    return static_cast<size_t>(Engine::Random::AmbientRange(0, static_cast<int>(count)));
}

// Null means either an empty list or a drawn entry that is unset. There is no second draw, so one
// unset entry among four makes about a quarter of the calls fail.
template <class T>
T* Draw(const std::vector<Engine::Ref<T>>& list) {
    return list.empty() ? nullptr : list[DrawIndex(list.size())].Get();
}

}  // namespace

void CharacterPatrolByTransforms::WalkToNewDestination() {
    CharacterWalkerNavigation* walker = characterWalkerNavigation.Get();
    if (walker == nullptr) {
        CannotWalk(*this, "CharacterPatrolByTransforms", "field 'characterWalkerNavigation' is empty");
        return;
    }
    const Engine::SceneObject* destination = Draw(transformsToWalk);
    if (destination == nullptr) {
        CannotWalk(*this, "CharacterPatrolByTransforms", "field 'transformsToWalk' names no object");
        return;
    }
    walker->WalkTo(destination->transform().position());
}

void CharacterPatrolByZones::WalkToNewDestination() {
    CharacterWalkerNavigation* walker = characterWalkerNavigation.Get();
    if (walker == nullptr) {
        CannotWalk(*this, "CharacterPatrolByZones", "field 'characterWalkerNavigation' is empty");
        return;
    }
    Scene::ZoneTrigger* zone = Draw(zones);
    if (zone == nullptr) {
        CannotWalk(*this, "CharacterPatrolByZones", "field 'zones' names no zone");
        return;
    }
    // One of the zone's waypoints, uniformly, as the zone's own draw does.
    const std::vector<Scene::ZoneWaypointData*>& waypoints = zone->Waypoints();
    // The zone was drawn first, so waypoints of small zones come up more often. With zones of 2
    // and 8 waypoints, each one in the first has a chance of 1/2 x 1/2 = 1/4, each one in the
    // second 1/2 x 1/8 = 1/16.
    const Scene::ZoneWaypointData* waypoint =
        waypoints.empty() ? nullptr : waypoints[DrawIndex(waypoints.size())];
    if (waypoint == nullptr) {
        CannotWalk(*this, "CharacterPatrolByZones", "zone '" + zone->gameObject().name + "' has no waypoint");
        return;
    }
    walker->WalkTo(waypoint->Position());
}

}  // namespace Zundrel::Game::Character
