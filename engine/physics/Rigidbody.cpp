/*
 * Carries gameplay calls on a body to the Bullet body behind proxy_. While proxy_ is null the
 * component is in no physics world: velocities are kept in its own fields, poses come from the
 * transform, and pushes are dropped. With a proxy, reads come from Bullet or from the proxy's
 * stored pose, and only a body whose motion is Dynamic accepts velocities, forces or sleep. Pushes
 * and velocity setters first reject values that are not finite, then take a pending switch to
 * dynamic, and only then test the motion. OnEnable and OnDisable register the body and take it out
 * again.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace Zundrel::Engine {

using namespace Detail;

namespace {

// Forces on a body that cannot take them (kinematic, out of the world) are dropped; a value that
// is not a number is dropped with a log line, so one bad explosion cannot poison the simulation.
// A body switched to dynamic since the last sync takes the switch now, so a push or a velocity given right
// after the switch (a dropped item, a ragdoll let go) is not lost.
void TakeSwitchToDynamic(const Rigidbody& rb, const BodyProxy* proxy) {
    // Syncs only when the proxy still says kinematic and the field no longer does, so ordinary
    // pushes do not pay for a sync of the transforms.
    if (proxy != nullptr && proxy->motion == Motion::Kinematic && !rb.isKinematic) {
        if (PhysicsWorld* physics = rb.world().Get<PhysicsWorld>()) {
            physics->SyncTransforms();
        }
    }
}

// Gives the body ready to take a push, or null when the push must be dropped. The value is tested
// first so that a bad one neither syncs the world nor wakes the body, and the motion is read after
// the switch because the sync may have changed it.
btRigidBody* Movable(const Rigidbody& rb, BodyProxy* proxy, const Vector3& value, const char* what) {
    if (!IsFinite(value)) {
        Log::Error(std::string("Physics: ") + what + " on the Rigidbody of '" + rb.gameObject().name +
                   "' is not a number; ignored");
        return nullptr;
    }
    TakeSwitchToDynamic(rb, proxy);
    if (proxy == nullptr || proxy->motion != Motion::Dynamic) {
        return nullptr;
    }
    // Bullet does not integrate a sleeping body, so without this a force on a resting crate would
    // have no effect.
    proxy->body->activate(true);
    return proxy->body.get();
}

// World inertia times v: the torque that turns v (rad/s²) into an angular acceleration.
btVector3 InertiaTimes(const btRigidBody& body, const btVector3& v) {
    // Bullet stores the inverse tensor, so it is inverted back here. When its determinant is near
    // zero there is no usable inverse, and v is passed on unchanged.
    const btMatrix3x3& inverse = body.getInvInertiaTensorWorld();
    if (std::abs(inverse.determinant()) < 1e-12f) {
        return v;
    }
    return inverse.inverse() * v;
}

}  // namespace

Vector3 Rigidbody::velocity() const {
    return proxy_ != nullptr ? FromBt(proxy_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!IsFinite(v)) {
        Log::Error("Physics: velocity set on the Rigidbody of '" + gameObject().name +
                   "' is not a number; ignored");
        return;
    }
    // Has to come before the motion test below, or a velocity given right after the switch would
    // still meet a kinematic proxy and be dropped.
    TakeSwitchToDynamic(*this, proxy_);
    if (proxy_ == nullptr) {
        velocity_ = v;
        return;
    }
    if (proxy_->motion == Motion::Dynamic) {
        // setLinearVelocity does not apply the linear factor itself, so the multiplication keeps a
        // locked axis still: (3, 4, 0) with factor (1, 0, 1) becomes (3, 0, 0). The body is woken
        // afterwards because setting a velocity does not wake it.
        proxy_->body->setLinearVelocity(ToBt(v) * proxy_->body->getLinearFactor());
        proxy_->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ != nullptr ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!IsFinite(w)) {
        Log::Error("Physics: angular velocity set on the Rigidbody of '" + gameObject().name +
                   "' is not a number; ignored");
        return;
    }
    TakeSwitchToDynamic(*this, proxy_);
    if (proxy_ == nullptr) {
        angularVelocity_ = w;
        return;
    }
    if (proxy_->motion == Motion::Dynamic) {
        proxy_->body->setAngularVelocity(ToBt(w) * proxy_->body->getAngularFactor());
        proxy_->body->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    return proxy_ != nullptr ? proxy_->position : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return proxy_ != nullptr ? proxy_->rotation : transform().rotation();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (proxy_ == nullptr) {
        return transform().position();
    }
    // The stored pose times the offset gives the frame of the centre of mass in the world; only
    // its origin is wanted.
    return FromBt((ToBt(proxy_->position, proxy_->rotation) * proxy_->offset).getOrigin());
}

// Writes the transform alone. While the body has a proxy, position() reads the proxy's pose and so
// can still return the old place until that is refreshed.
void Rigidbody::MovePosition(const Vector3& p) {
    transform().SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    transform().SetRotation(q);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* body = Movable(*this, proxy_, force, "force");
    if (body == nullptr) {
        return;
    }
    const btVector3 f = ToBt(force);
    const btScalar mass = proxy_->mass;
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass when it integrates, so multiplying by it here cancels
            // out: 10 on a body of mass 2 becomes a force of 20 and again an acceleration of 10.
            // VelocityChange does the same with an impulse.
            body->applyCentralForce(f * mass);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body->applyCentralImpulse(f * mass);
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turns a force in the body's own axes into world axes with the proxy's rotation. A value that
    // is not a number stays so through the rotation and is caught in Movable.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* body = Movable(*this, proxy_, torque, "torque");
    if (body == nullptr) {
        return;
    }
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Torque is divided by inertia rather than mass, and inertia differs by axis, so the
            // whole tensor is needed to cancel it.
            body->applyTorque(InertiaTimes(*body, t));
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Adds straight to the angular velocity, which needs no inertia, but then the angular
            // factor must be applied by hand to respect locked axes.
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* body = Movable(*this, proxy_, force, "force");
    if (body == nullptr || !IsFinite(position)) {
        return;
    }
    const btVector3 f = ToBt(force);
    // Bullet expects the point relative to the centre of mass, in world axes. A push through the
    // centre has a zero arm and causes no spin.
    const btVector3 arm = ToBt(position) - body->getCenterOfMassPosition();
    const btScalar mass = proxy_->mass;
    switch (mode) {
        case ForceMode::Force:
            body->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            body->applyForce(f * mass, arm);
            break;
        case ForceMode::Impulse:
            body->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            body->applyImpulse(f * mass, arm);
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        !IsFinite(position)) {
        Log::Error("Physics: explosion on the Rigidbody of '" + gameObject().name +
                   "' is not a number; ignored");
        return;
    }
    TakeSwitchToDynamic(*this, proxy_);
    if (proxy_ == nullptr || proxy_->motion != Motion::Dynamic) {
        return;
    }
    // The push acts on the point of the body nearest the centre and fades with its distance.
    btVector3 lo, hi;
    proxy_->body->getAabb(lo, hi);
    // Clamping the explosion centre to the bounding box gives the nearest point of the box, not of
    // the exact shape. A centre inside the box is its own nearest point, so the distance is 0 and
    // the push has full strength.
    const Vector3 nearest = glm::clamp(position, FromBt(lo), FromBt(hi));
    const float distance = glm::length(nearest - position);
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // With radius 10 and distance 4 the factor is 0.6, so a force of 500 pushes with 300. A radius
    // of zero or less skips both the range test and the fading.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    Vector3 away = worldCenterOfMass() - (position - Math::kUp * upwardsModifier);
    const float length = glm::length(away);
    // When the lowered centre coincides with the centre of mass there is no direction to
    // normalise, so the push goes straight up instead of dividing by zero.
    away = length > 1e-6f ? away / length : Math::kUp;
    AddForceAtPosition(away * (force * falloff), nearest, mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (proxy_ == nullptr) {
        return velocity_;
    }
    const btRigidBody& body = *proxy_->body;
    return FromBt(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

bool Rigidbody::IsSleeping() const {
    // Counts only bodies Bullet has really put to sleep; one that merely wants to deactivate is
    // still awake here.
    return proxy_ != nullptr && proxy_->motion == Motion::Dynamic &&
           proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (proxy_ == nullptr || proxy_->motion != Motion::Dynamic) {
        return;
    }
    btRigidBody& body = *proxy_->body;
    // Velocities are cleared first, since velocity() would otherwise go on reporting the old
    // motion of a body at rest. The state is forced because setActivationState is ignored on a
    // body whose deactivation is disabled.
    body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (proxy_ != nullptr && proxy_->motion == Motion::Dynamic) {
        proxy_->body->activate(true);
    }
}

void Rigidbody::OnEnable() {
    // Without a physics world nothing is registered, and the methods keep working on the stored
    // fields.
    if (PhysicsWorld* physics = world().Get<PhysicsWorld>()) {
        physics->Add(*this);
    }
}

void Rigidbody::OnDisable() {
    if (proxy_ != nullptr) {
        // Leaves through the owner recorded in the proxy, so no lookup in the scene's world is
        // needed; a body that was not registered has nothing to undo.
        proxy_->impl->owner.Remove(*this);
    }
}

}  // namespace Zundrel::Engine
