#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace Zundrel::Engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : uint8_t {
    UseGlobal,  // PhysicsWorld::queriesHitTriggers decides
    Ignore,
    Collide,
};

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast" (layer 2).
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// The first thing a ray or sweep met; empty (collider null) when it met nothing.
// Pointers are valid until something is destroyed (the end of the frame at the latest).
struct RaycastHit {
    Vector3 point{0.0f};    // where the ray or the swept shape touched the surface
    Vector3 normal{0.0f};   // surface normal there
    float distance = 0.0f;  // along the normalised direction, from the origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    int triangleIndex = -1;          // for mesh colliders

    explicit operator bool() const { return collider != nullptr; }
    // The rigid body's transform when there is one, else the collider's.
    Transform* transform() const;
};

}  // namespace Zundrel::Engine
