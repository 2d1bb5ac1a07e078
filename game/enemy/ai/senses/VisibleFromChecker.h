#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Zundrel::Engine {
class World;
class Transform;
class Collider;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::IA::Enemy::Abilities {

// The line-of-sight tests of the enemies' sight, catch and charge. Angles are in degrees; trigger volumes
// never block a ray.
namespace VisibleFromChecker {

// A ray from origin along direction, up to range, meets something, and the first thing met is collider.
bool RayTest(const Engine::World& world, const Engine::Collider& collider, Engine::Vector3 origin,
             Engine::Vector3 direction, float range, uint32_t layerMask);
// The collider's own transform lies within range of the origin, and the ray toward target passes.
bool ReachAndRay(const Engine::World& world, const Engine::Collider& collider,
                 const Engine::Transform& target, const Engine::Transform& origin, float range,
                 uint32_t layerMask);
bool ReachAndRay(const Engine::World& world, const Engine::Collider& collider,
                 const Engine::Transform& target, Engine::Vector3 origin, float range, uint32_t layerMask);
// The target lies within plus or minus angle of the origin's forward direction, ends included.
bool Cone(Engine::Vector3 target, const Engine::Transform& origin, float angle);
// The same cone on the horizontal direction to the target, then reach and ray.
bool FlatConeReachAndRay(const Engine::World& world, const Engine::Collider& collider,
                         const Engine::Transform& target, const Engine::Transform& origin, float range,
                         float angle, uint32_t layerMask);
// The sight: closer than nearDistance only the ray counts; farther, the target must also lie inside the cone
// (ends included) and closer than range (range excluded).
bool SightTest(const Engine::World& world, const Engine::Collider& collider, const Engine::Transform& target,
               const Engine::Transform& origin, float nearDistance, float range, float angle,
               uint32_t layerMask);

}  // namespace VisibleFromChecker

}  // namespace Zundrel::Game::IA::Enemy::Abilities
