#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace Zundrel::Engine {

class CharacterController;
namespace Detail {
struct PhysicsImpl;
}

// Which sides of the capsule touched something during the last Move (bits).
enum CollisionFlags : uint8_t {
    kCollisionNone = 0,
    kCollisionSides = 1 << 0,
    kCollisionAbove = 1 << 1,
    kCollisionBelow = 1 << 2,
};

// A collider the controller ran into during a Move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    Vector3 point{0.0f};
    Vector3 normal{0.0f};         // surface normal at the point
    Vector3 moveDirection{0.0f};  // direction of the move part that hit
    float moveLength = 0.0f;      // how far that part went before the hit

    SceneObject& gameObject() const;
    Transform& transform() const;
};

// Components on the controller's object that implement this hear of every collider a Move ran
// into (once per collider per Move), after the move is done.
class IControllerColliderHitHandler {
public:
    virtual ~IControllerColliderHitHandler() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

// The player's body: an upright capsule moved only by Move, which slides along walls, climbs steps
// up to stepOffset and refuses slopes steeper than slopeLimit. It keeps skinWidth away from what
// it touches. Other bodies collide with it; triggers report it like a rigid body. Setting the
// transform places it directly.
class CharacterController final : public Collider {
public:
    CharacterController() : Collider(ColliderType::CharacterController) {}

    float height = 2.0f;  // including both caps
    float radius = 0.5f;
    Vector3 center{0.0f};      // capsule centre relative to the object's position (scaled, not rotated)
    float slopeLimit = 45.0f;  // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;     // shorter moves are skipped
    bool detectCollisions = true;       // whether rigid bodies and triggers meet it
    bool enableOverlapRecovery = true;  // pushes out of colliders it starts inside

    // Moves by `motion` (world units), stopping at and sliding along solid colliders.
    CollisionFlags Move(const Vector3& motion);

    bool isGrounded() const { return (flags_ & kCollisionBelow) != 0; }
    CollisionFlags collisionFlags() const { return flags_; }
    // Speed of the last Move: the distance travelled over the frame's delta time.
    Vector3 velocity() const { return velocity_; }

    Bounds bounds() const override;
    // World-space capsule: the centres of the two cap spheres and the radius.
    void GetWorldCapsule(Vector3& point0, Vector3& point1, float& worldRadius) const;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("height", &CharacterController::height);
        f.Field("radius", &CharacterController::radius);
        f.Field("center", &CharacterController::center);
        f.Field("slopeLimit", &CharacterController::slopeLimit);
        f.Field("stepOffset", &CharacterController::stepOffset);
        f.Field("skinWidth", &CharacterController::skinWidth);
        f.Field("minMoveDistance", &CharacterController::minMoveDistance);
        f.Field("detectCollisions", &CharacterController::detectCollisions);
        f.Field("enableOverlapRecovery", &CharacterController::enableOverlapRecovery);
    }

private:
    friend struct Detail::PhysicsImpl;

    CollisionFlags flags_ = kCollisionNone;
    Vector3 velocity_{0.0f};
};

}  // namespace Zundrel::Engine
