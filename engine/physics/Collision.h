#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Zundrel::Engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point where two colliders touch, seen from the receiver of the callback.
struct ContactPoint {
    Vector3 point{0.0f};      // on the other collider's surface
    Vector3 normal{0.0f};     // from the other collider towards the receiver
    float separation = 0.0f;  // negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of a contact, seen from the receiver.
// Pointers are valid for the duration of the callback.
struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigid body, if it has one
    // Velocity of the other body relative to the receiver's, as they met (before the solver ran).
    Vector3 relativeVelocity{0.0f};
    // Total impulse the solver applied on the receiver over the contact points this step.
    Vector3 impulse{0.0f};
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;

    // The other object: its rigid body's object when it has one, else the collider's.
    SceneObject& gameObject() const;
    Transform& transform() const;
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace Zundrel::Engine
