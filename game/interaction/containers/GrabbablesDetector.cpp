#include "game/interaction/containers/GrabbablesDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace Zundrel::Game::Interaction {

namespace {

// The item a collider belongs to: an item's collider may sit on a child of the item's object.
IGrabbable* GrabbableOf(Engine::Collider& collider) {
    return collider.gameObject().GetComponentInParent<IGrabbable>(true);
}

}  // namespace

void GrabbablesDetector::OnTriggerEnter(Engine::Collider& other) {
    Engine::Log::Info("On Trigger enter " + other.gameObject().name + " - grabbables detector");
    if (IGrabbable* grabbable = GrabbableOf(other)) {
        Engine::Log::Info("On Trigger enter GRABBABLE " + other.gameObject().name + " - grabbables detector");
        OnDetectObject(grabbable);
    }
}

void GrabbablesDetector::OnTriggerExit(Engine::Collider& other) {
    Engine::Log::Info("On Trigger exit grabbables detector");
    // Looked up as on entry, so an item whose collider is a child also leaves the container.
    if (IGrabbable* grabbable = GrabbableOf(other)) {
        OnUndetectObject(grabbable);
    }
}

}  // namespace Zundrel::Game::Interaction
