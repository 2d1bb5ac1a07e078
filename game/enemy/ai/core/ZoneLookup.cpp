#include "game/enemy/ai/core/ZoneLookup.h"

namespace Zundrel::Game::IA::Enemy {

// The level has no zone graph yet: no trigger is a zone trigger and no begin transform lies in a zone.
Scene::ZoneTrigger* AsZoneTrigger(Scene::ILocationTrigger*) {
    return nullptr;
}

Scene::ZoneTrigger* ZoneOfBeginTransform(Engine::Transform&) {
    return nullptr;
}

}  // namespace Zundrel::Game::IA::Enemy
