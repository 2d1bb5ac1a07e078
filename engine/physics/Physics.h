/*
 * Offers physics queries and ignore requests as free functions that take a World, with defaults
 * for the usual arguments: no distance limit, the layers to test, and triggers as the physics
 * world's queriesHitTriggers says. World and Collider are just forward declared, so a caller that
 * looks inside a returned Collider includes its header itself.
 */
#pragma once

#include <vector>

#include "engine/physics/PhysicsQueries.h"

namespace Zundrel::Engine {

class World;
class Collider;

// Casts on the physics world of `world`, for code that holds the World and not the PhysicsWorld.
// Without a physics world they hit nothing.
namespace Physics {
// The default mask has every bit but bit 2, so objects on layer 2 are missed unless the caller
// passes kAllLayers or a mask of its own.
RaycastHit Raycast(const World& world, const Vector3& origin, const Vector3& direction,
                   float maxDistance = kInfiniteDistance, uint32_t layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(const World& world, const Vector3& origin, const Vector3& direction,
                                   float maxDistance = kInfiniteDistance,
                                   uint32_t layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The end point bounds the cast, so there is no maxDistance.
RaycastHit Linecast(const World& world, const Vector3& start, const Vector3& end,
                    uint32_t layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
RaycastHit SphereCast(const World& world, const Vector3& origin, float radius, const Vector3& direction,
                      float maxDistance = kInfiniteDistance, uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
RaycastHit CapsuleCast(const World& world, const Vector3& point1, const Vector3& point2, float radius,
                       const Vector3& direction, float maxDistance = kInfiniteDistance,
                       uint32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Unlike the casts, the default mask here includes layer 2.
std::vector<Collider*> OverlapSphere(const World& world, const Vector3& center, float radius,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The pair may be given in either order; ignore = false lets the two touch again.
void IgnoreCollision(const World& world, const Collider& a, const Collider& b, bool ignore = true);
void IgnoreLayerCollision(const World& world, int layer1, int layer2, bool ignore = true);
}  // namespace Physics

}  // namespace Zundrel::Engine
