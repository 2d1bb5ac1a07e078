#pragma once

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/interface/IGrabbable.h"

namespace Zundrel::Game::Player {

// The object a grabbable's components sit on, or null.
inline Engine::SceneObject* GrabbableObject(Interaction::IGrabbable* item) {
    Engine::Component* component = Engine::ComponentOf(item);
    return component != nullptr ? &component->gameObject() : nullptr;
}

// The object that is carried: the item's transform, or the grabbable's own object without one.
inline Engine::SceneObject* CarriedObject(Interaction::IGrabbable* item) {
    if (item == nullptr) {
        return nullptr;
    }
    if (Engine::Transform* t = item->ItemTransform()) {
        return &t->Owner();
    }
    return GrabbableObject(item);
}

}  // namespace Zundrel::Game::Player
