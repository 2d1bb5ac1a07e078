/*
 * Forwards queries and ignore requests to the PhysicsWorld that a World holds. Each function asks
 * the World for it at the call, so nothing is cached and a PhysicsWorld created or destroyed in
 * between is noticed. When there is none, a cast returns a default RaycastHit, whose collider is
 * null, a collecting query returns an empty vector, and an ignore request is dropped without a
 * log.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Zundrel::Engine::Physics {

RaycastHit Raycast(const World& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                   uint32_t layerMask, QueryTriggerInteraction triggers) {
    // The PhysicsWorld constructor stores itself in the World and its destructor clears that
    // entry, so null is the ordinary answer before and after its lifetime.
    PhysicsWorld* physics = world.Get<PhysicsWorld>();
    return physics != nullptr ? physics->Raycast(origin, direction, maxDistance, layerMask, triggers)
                              : RaycastHit{};
}

std::vector<RaycastHit> RaycastAll(const World& world, const Vector3& origin, const Vector3& direction,
                                   float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = world.Get<PhysicsWorld>();
    return physics != nullptr ? physics->RaycastAll(origin, direction, maxDistance, layerMask, triggers)
                              : std::vector<RaycastHit>{};
}

RaycastHit Linecast(const World& world, const Vector3& start, const Vector3& end, uint32_t layerMask,
                    QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = world.Get<PhysicsWorld>();
    return physics != nullptr ? physics->Linecast(start, end, layerMask, triggers) : RaycastHit{};
}

RaycastHit SphereCast(const World& world, const Vector3& origin, float radius, const Vector3& direction,
                      float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = world.Get<PhysicsWorld>();
    return physics != nullptr
               ? physics->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers)
               : RaycastHit{};
}

RaycastHit CapsuleCast(const World& world, const Vector3& point1, const Vector3& point2, float radius,
                       const Vector3& direction, float maxDistance, uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = world.Get<PhysicsWorld>();
    return physics != nullptr
               ? physics->CapsuleCast(point1, point2, radius, direction, maxDistance, layerMask, triggers)
               : RaycastHit{};
}

std::vector<Collider*> OverlapSphere(const World& world, const Vector3& center, float radius,
                                     uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = world.Get<PhysicsWorld>();
    return physics != nullptr ? physics->OverlapSphere(center, radius, layerMask, triggers)
                              : std::vector<Collider*>{};
}

// The World is const, yet the pair list of its PhysicsWorld changes, since Get hands out a
// non-const pointer. A request made with no physics world is not remembered for a later one.
void IgnoreCollision(const World& world, const Collider& a, const Collider& b, bool ignore) {
    if (PhysicsWorld* physics = world.Get<PhysicsWorld>()) {
        physics->IgnoreCollision(a, b, ignore);
    }
}

void IgnoreLayerCollision(const World& world, int layer1, int layer2, bool ignore) {
    // Layer numbers are passed on unchecked; PhysicsWorld logs an error and changes nothing for
    // one outside 0 to 31.
    if (PhysicsWorld* physics = world.Get<PhysicsWorld>()) {
        physics->IgnoreLayerCollision(layer1, layer2, ignore);
    }
}

}  // namespace Zundrel::Engine::Physics
