/*
 * Sweeps a sphere around the device and captures the free capturables in it, working from a weakly
 * held snapshot of the colliders found.
 */
#include "game/enemy/body/capture/RadiusCapturer.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Zundrel::Game::IA::Capture {

void RadiusCapturer::TryCapture() {
    // A capture's listeners may destroy the device or what it found: everything is held by weak reference.
    std::vector<Engine::Ref<Engine::Collider>> found;
    for (Engine::Collider* collider :
         Engine::Physics::OverlapSphere(world(), transform().position(), radiusMeters)) {
        found.emplace_back(collider);
    }
    const Engine::Ref<RadiusCapturer> self(this);
    for (const Engine::Ref<Engine::Collider>& ref : found) {
        const Engine::Collider* collider = ref.Get();
        // Tested before each further capture, because a listener of the previous one may have
        // destroyed this device.
        if (self.Get() == nullptr) {
            return;
        }
        Capturable* capturable =
            collider != nullptr ? collider->gameObject().GetComponent<Capturable>() : nullptr;
        // Tested at each turn, not during the query: an object with two colliders in the sphere is
        // listed twice.
        if (capturable != nullptr && !capturable->Captured()) {
            Capture(*capturable);
        }
    }
}

}  // namespace Zundrel::Game::IA::Capture
