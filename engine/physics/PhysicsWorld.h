#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/PhysicsQueries.h"

class btDiscreteDynamicsWorld;

namespace Zundrel::Engine {

class World;
class Collider;
class Rigidbody;
class CharacterController;
class PhysicsSettings;
namespace Detail {
struct PhysicsImpl;
}

// The physics of one World, over Bullet: colliders, rigid bodies and character controllers that
// registered from their OnEnable, the layer collision matrix, the casts, and the step that moves
// bodies and raises trigger and collision callbacks. Components find it with
// world().Get<PhysicsWorld>(). Whoever creates it owns it; it must die before the World does
// or the World's objects must be gone first.
class PhysicsWorld final : public FrameSystem {
public:
    // Registers itself with `world` and takes in the colliders and bodies already enabled there.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Runs Step in every fixed step of the loop (FramePhase::PhysicsStep).
    void Install(FrameLoop& loop);

    void Run(World& world) override;
    // One simulation step: sync transforms in, move bodies, write poses back, then raise the
    // trigger and collision callbacks (exits first, then enters, then stays).
    void Step(float seconds);
    // Copies moved transforms and changed collider fields into the simulation. Runs before each
    // step, and before each query for objects not marked static when autoSyncTransforms is on.
    void SyncTransforms();

    World& world() const { return world_; }
    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
    // Gravity, trigger default and the layer matrix from a settings asset; unknown layer names are
    // logged with the asset's path and skipped.
    void Apply(const PhysicsSettings& settings);

    // --- what collides with what
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // The layers that `layer` collides with, as a mask.
    uint32_t GetLayerCollisionMask(int layer) const;
    // Two colliders that pass through each other (contacts, triggers and controller moves);
    // casts still see both.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    // --- queries; directions need not be normalised (a zero direction hits nothing)
    RaycastHit Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfiniteDistance,
                       uint32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray meets, nearest first; writes up to out.size() and returns the count.
    int RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> out,
                   float maxDistance = kInfiniteDistance, uint32_t layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = kInfiniteDistance,
                                       uint32_t layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    RaycastHit Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere; colliders it overlaps at the start are not reported.
    RaycastHit SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                          float maxDistance = kInfiniteDistance, uint32_t layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps the capsule around the segment point1-point2; colliders it overlaps at the start are
    // not reported.
    RaycastHit CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                           const Vector3& direction, float maxDistance = kInfiniteDistance,
                           uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, in the order they joined the world; writes up to
    // out.size() and returns the count.
    int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> out,
                      uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool CheckSphere(const Vector3& center, float radius, uint32_t layerMask = kAllLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    int colliderCount() const;
    int bodyCount() const;
    // The Bullet world underneath, for benchmarks and diagnostics.
    btDiscreteDynamicsWorld& bulletWorld();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend struct Detail::PhysicsImpl;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    World& world_;
    FrameLoop* loop_ = nullptr;
    std::unique_ptr<Detail::PhysicsImpl> impl_;
};

}  // namespace Zundrel::Engine
