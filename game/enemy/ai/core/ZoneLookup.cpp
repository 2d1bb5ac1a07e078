/*
 * Finds zone triggers from two starting points: a checked downcast from the location interface,
 * and a climb through a transform's parents, tried only when its own object carries waypoint data.
 */
#include "game/enemy/ai/core/ZoneLookup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"

namespace Zundrel::Game::IA::Enemy {

Scene::ZoneTrigger* AsZoneTrigger(Scene::ILocationTrigger* zone) {
    return dynamic_cast<Scene::ZoneTrigger*>(zone);
}

Scene::ZoneTrigger* ZoneOfBeginTransform(Engine::Transform& beginTransform) {
    if (beginTransform.Owner().GetComponent<Scene::ZoneWaypointData>() == nullptr) {
        return nullptr;
    }
    return beginTransform.Owner().GetComponentInParent<Scene::ZoneTrigger>(true);
}

}  // namespace Zundrel::Game::IA::Enemy
