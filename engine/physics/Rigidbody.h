#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

class PhysicsWorld;
namespace Detail {
struct BodyProxy;
struct PhysicsImpl;
}  // namespace Detail

// How AddForce and its relatives change a body's motion (numbers as stored in scene files).
enum class ForceMode : int32_t {
    Force = 0,           // mass-dependent, spread over the next physics step
    Impulse = 1,         // mass-dependent, at once
    VelocityChange = 2,  // ignores mass, at once
    Acceleration = 5,    // ignores mass, spread over the next physics step
};

enum class CollisionDetectionMode : int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

// Axes a body may not move or turn about (world axes), combined as bits.
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// A body the physics step moves: falling crates, thrown items, ragdoll bones. The solid colliders
// on its object and below (up to another Rigidbody) are its shape; its centre of mass is the
// middle of those shapes. After each step the physics world writes the pose back to the
// transform; setting the transform moves (teleports) the body. A kinematic body follows its
// transform and pushes dynamic bodies without being pushed.
class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;
    uint32_t constraints = kFreezeNone;  // RigidbodyConstraints bits
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    float maxAngularVelocity = 7.0f;  // radians per second

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const Vector3& w);

    // The body's pose as of the last physics step or sync.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;
    // Moves the object (a kinematic body carries others along at the next step).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from `position`, fading linearly to nothing at `radius` (0: no fall-off); the
    // push direction is lifted as if the centre were `upwardsModifier` lower.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Velocity of a world point fixed to the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mass", &Rigidbody::mass);
        f.Field("drag", &Rigidbody::drag);
        f.Field("angularDrag", &Rigidbody::angularDrag);
        f.Field("useGravity", &Rigidbody::useGravity);
        f.Field("isKinematic", &Rigidbody::isKinematic);
        f.Field("constraints", &Rigidbody::constraints);
        f.Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
        f.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
    }

private:
    friend class PhysicsWorld;
    friend struct Detail::PhysicsImpl;

    Detail::BodyProxy* proxy_ = nullptr;  // owned by the physics world while registered
    Vector3 velocity_{0.0f};              // kept while the body is not in a world
    Vector3 angularVelocity_{0.0f};       // the same
};

}  // namespace Zundrel::Engine
