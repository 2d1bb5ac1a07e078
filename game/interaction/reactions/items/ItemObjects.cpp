/*
 * Finds the scene object behind a grabbable, giving null when there is none.
 */
#include "game/interaction/reactions/items/ItemObjects.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/interface/IGrabbable.h"

namespace Zundrel::Game::Interaction {

Engine::SceneObject* ItemObjectOf(IGrabbable* grabbable) {
    if (grabbable == nullptr) {
        return nullptr;
    }
    if (Engine::Component* component = Engine::ComponentOf(grabbable)) {
        return &component->gameObject();
    }
    // Reached when the grabbable is not itself a component, so its object can only be found
    // through the transform it carries.
    Engine::Transform* carried = grabbable->ItemTransform();
    return carried != nullptr ? &carried->Owner() : nullptr;
}

}  // namespace Zundrel::Game::Interaction
