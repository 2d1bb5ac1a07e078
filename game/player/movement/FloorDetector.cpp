/*
 * Reports a change of floor tag, staying silent while the touched colliders keep the same tag.
 */
#include "game/player/movement/FloorDetector.h"

#include "engine/physics/Collider.h"

namespace Zundrel {

void FloorDetector::OnControllerColliderHit(const Engine::ControllerColliderHit& hit) {
    if (hit.collider == nullptr) {
        return;
    }
    const std::string& tag = hit.collider->tag();
    if (tag != lastTag_) {
        // Stored before the event, so a handler that reads LastTag already sees the new tag.
        lastTag_ = tag;
        OnFloorTagChanged.Invoke(lastTag_);
    }
}

}  // namespace Zundrel
