/*
 * Decides whether a collider can be reached or seen from a point by combining distance, angle and
 * one physics ray. The functions keep no state, and those that combine checks do the arithmetic
 * first and cast the ray last. Distances run to the collider's own transform, while angles and
 * rays aim at the separate target position, so moving either one changes a different part of the
 * result.
 */
#include "game/enemy/ai/senses/VisibleFromChecker.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Zundrel::Game::IA::Enemy::Abilities::VisibleFromChecker {

bool RayTest(const Engine::World& world, const Engine::Collider& collider, Engine::Vector3 origin,
             Engine::Vector3 direction, float range, uint32_t layerMask) {
    const Engine::RaycastHit hit = Engine::Physics::Raycast(world, origin, direction, range, layerMask,
                                                            Engine::QueryTriggerInteraction::Ignore);
    // Colliders are compared by address, so a different collider in front blocks the ray even if
    // it belongs to the same object.
    return hit && hit.collider == &collider;
}

bool ReachAndRay(const Engine::World& world, const Engine::Collider& collider,
                 const Engine::Transform& target, Engine::Vector3 origin, float range, uint32_t layerMask) {
    // A distance equal to range still passes here, whereas SightTest refuses it.
    if (glm::distance(origin, collider.transform().position()) > range) {
        return false;
    }
    return RayTest(world, collider, origin, target.position() - origin, range, layerMask);
}

bool ReachAndRay(const Engine::World& world, const Engine::Collider& collider,
                 const Engine::Transform& target, const Engine::Transform& origin, float range,
                 uint32_t layerMask) {
    return ReachAndRay(world, collider, target, origin.position(), range, layerMask);
}

bool Cone(Engine::Vector3 target, const Engine::Transform& origin, float angle) {
    return Engine::Math::Angle(target - origin.position(), origin.forward()) <= angle;
}

bool FlatConeReachAndRay(const Engine::World& world, const Engine::Collider& collider,
                         const Engine::Transform& target, const Engine::Transform& origin, float range,
                         float angle, uint32_t layerMask) {
    Engine::Vector3 flat = target.position() - origin.position();
    // Dropping the height keeps a target above or below from leaving the cone: seen from a level
    // origin, one 3 ahead and 4 up is at 0 degrees instead of about 53. The reach and the ray
    // below still use the full positions.
    flat.y = 0.0f;
    if (Engine::Math::Angle(flat, origin.forward()) > angle) {
        return false;
    }
    return ReachAndRay(world, collider, target, origin, range, layerMask);
}

bool SightTest(const Engine::World& world, const Engine::Collider& collider, const Engine::Transform& target,
               const Engine::Transform& origin, float nearDistance, float range, float angle,
               uint32_t layerMask) {
    const Engine::Vector3 direction = target.position() - origin.position();
    const float toTarget = Engine::Math::Angle(direction, origin.forward());
    const float distance = glm::distance(origin.position(), collider.transform().position());
    // With nearDistance 1.5, range 15 and angle 90, a target straight behind goes on to the ray at
    // distance 1 but is refused at 1.5, and one straight ahead is refused at 15.
    if (distance >= nearDistance && (toTarget > angle || distance >= range)) {
        return false;
    }
    return RayTest(world, collider, origin.position(), direction, range, layerMask);
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities::VisibleFromChecker
