#include "game/enemy/ai/characters/CharacterPatrol.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Character {
namespace {

void CannotWalk(const Engine::Component& patrol, const char* type, const std::string& why) {
    Engine::Log::Error(std::string(type) + " on '" + patrol.gameObject().name + "': " + why +
                       "; the character stands");
}

template <class T>
T* Draw(const std::vector<Engine::Ref<T>>& list) {
    if (list.empty()) {
        return nullptr;
    }
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))].Get();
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
    const Scene::ZoneWaypointData* waypoint = zone->GetRandomWaypoint();
    if (waypoint == nullptr) {
        CannotWalk(*this, "CharacterPatrolByZones", "zone '" + zone->gameObject().name + "' has no waypoint");
        return;
    }
    walker->WalkTo(waypoint->Position());
}

}  // namespace Zundrel::Game::Character
