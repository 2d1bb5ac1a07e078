// Rigid bodies: their Bullet bodies, the shapes their colliders make, their fields and poses.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"

namespace Zundrel::Engine::Detail {

namespace {

// Drag d (dv/dt = -d v) as Bullet's per-second damping fraction.
float DampingOf(float drag) {
    // Written as a negated test so that NaN also gives no damping, as do zero and negative drag.
    if (!(drag > 0.0f)) {
        return 0.0f;
    }
    // Bullet scales velocity by (1 - damping) to the power dt, so this value gives exp(-drag * dt)
    // whatever the step length. Drag 1 becomes about 0.632.
    return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f);
}

}  // namespace

// Takes a body with a non-finite pose out of the simulation. The flag limits the log to one line
// per refusal and blocks AddBodyToWorld until SyncBody sees a finite pose again.
void PhysicsImpl::RefuseBody(BodyProxy& b) {
    if (!b.refused) {
        Log::Error("Physics: Rigidbody on '" + b.rigidbody->gameObject().name +
                   "' refused: its transform is not a number");
        b.refused = true;
    }
    RemoveBodyFromWorld(b);
}

// Safe to call repeatedly: a body that is already in, refused or still being assembled is left as
// it is.
void PhysicsImpl::AddBodyToWorld(BodyProxy& b) {
    if (b.inWorld || b.refused || b.assembling) {
        return;
    }
    // The body's layer bits are its collision group, and the mask of -1 accepts every group from
    // this side.
    dynamics.addRigidBody(b.body.get(), static_cast<int>(b.layerBits), -1);
    b.inWorld = true;
    KeepTreeShallow(*b.body);
    if (b.motion == Motion::Dynamic) {
        b.body->activate(true);
    }
}

void PhysicsImpl::RemoveBodyFromWorld(BodyProxy& b) {
    if (b.inWorld) {
        dynamics.removeRigidBody(b.body.get());
        b.inWorld = false;
    }
}

// Creates the proxy with a placeholder shape and mass, applies the component's fields, gathers the
// colliders that belong to the body and then builds the real shape once. A refused body still gets
// its proxy and colliders, so it can join later when its transform becomes finite.
void PhysicsImpl::AddBody(Rigidbody& rb) {
    auto proxy = std::make_unique<BodyProxy>();
    BodyProxy& b = *proxy;
    b.isBody = true;
    b.rigidbody = &rb;
    b.impl = this;
    // The proxy's own position in the list lets RemoveBody find it without a search.
    b.index = bodies.size();
    b.layerBits = 1u << rb.gameObject().layer();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.empty, btVector3(1.0f, 1.0f, 1.0f));
    b.body = std::make_unique<btRigidBody>(info);
    // Cast to the base first, so that the void pointer can be read back as a PhysicsObject.
    b.body->setUserPointer(static_cast<PhysicsObject*>(&b));
    b.body->setSleepingThresholds(0.1f, 0.1f);
    rb.proxy_ = &b;
    bodies.push_back(std::move(proxy));
    // Each collider taken in rebuilds the body; only the last build goes into the broadphase.
    b.assembling = true;

    const Transform& t = rb.transform();
    b.position = t.position();
    b.rotation = t.rotation();
    if (!IsFinite(b.position) || !IsFinite(b.rotation)) {
        RefuseBody(b);
    }
    ApplyBodyFields(b, true);
    // Starts from the velocities stored in the component, which RemoveBody fills in when a body
    // goes away. For a kinematic body the forced field update in the rebuild sets them back to
    // zero.
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));

    // Colliders already in the world below this body now move with it.
    std::vector<Collider*> found;
    rb.gameObject().GetComponentsInChildren(found);
    for (Collider* c : found) {
        ColliderProxy* p = c->proxy_;
        if (p == nullptr || p->refused || p->body == &b) {
            continue;
        }
        // Mesh and character controller colliders are not moved over, nor is a collider that
        // FindBodyFor gives to a different body, such as one nested lower down.
        if (c->type() == ColliderType::Mesh || c->type() == ColliderType::CharacterController ||
            FindBodyFor(*c) != &b) {
            continue;
        }
        Detach(*p);
        Attach(*p);
    }
    // Must be cleared before the rebuild, or AddBodyToWorld would turn the body away.
    b.assembling = false;
    RebuildBody(b);
}

void PhysicsImpl::RemoveBody(Rigidbody& rb) {
    BodyProxy* b = rb.proxy_;
    if (b == nullptr) {
        return;
    }
    // Saved so that a later AddBody resumes with the same motion.
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    RemoveBodyFromWorld(*b);
    b->body->setCollisionShape(&b->empty);
    rb.proxy_ = nullptr;
    // Copied because both lists are cleared below while their colliders are still needed for
    // attaching again.
    std::vector<ColliderProxy*> orphans = b->children;
    orphans.insert(orphans.end(), b->riders.begin(), b->riders.end());
    // Riders have physics objects of their own to remove; children exist in the world only as part
    // of the body's shape.
    for (ColliderProxy* p : b->riders) {
        RemoveObject(*p);
    }
    for (ColliderProxy* p : orphans) {
        p->body = nullptr;
        p->inCompound = false;
    }
    b->children.clear();
    b->riders.clear();
    const size_t index = b->index;
    // Fills the gap with the last proxy and corrects its index, so removal does not shift the
    // list. With three bodies, removing index 0 moves body 2 there. This destroys the removed
    // proxy, so b must not be used from here on.
    if (index != bodies.size() - 1) {
        bodies[index] = std::move(bodies.back());
        bodies[index]->index = index;
    }
    bodies.pop_back();
    // Colliders of objects on their way out are left alone; their own OnDisable follows.
    for (ColliderProxy* p : orphans) {
        const SceneObject& o = p->collider->gameObject();
        if (!o.IsBeingDestroyed() && o.activeInHierarchy()) {
            Attach(*p);
        }
    }
}

// Derives the shape, centre of mass and layers from the current children and puts the body back at
// its transform's pose. The body is out of the world meanwhile, since Bullet's broadphase and
// contact data depend on the shape.
void PhysicsImpl::RebuildBody(BodyProxy& b) {
    RemoveBodyFromWorld(b);
    const Rigidbody& rb = *b.rigidbody;
    const Transform& t = rb.transform();
    b.position = t.position();
    b.rotation = t.rotation();
    if (!IsFinite(b.position) || !IsFinite(b.rotation)) {
        RefuseBody(b);
        return;
    }
    const Quaternion inverse = glm::inverse(b.rotation);
    uint32_t bits = 0;
    for (ColliderProxy* c : b.children) {
        // Poses relative to the body, with its rotation undone: a body at x = 10 without rotation
        // and a collider at x = 12 give a local x of 2.
        c->localPosition = inverse * (c->position - b.position);
        c->localRotation = glm::normalize(inverse * c->rotation);
        bits |= c->layerBits;
    }
    // The body counts as being on the layers of all its children: layers 0 and 3 give 1 | 8 = 9.
    // Without children, its own object's layer is used.
    b.layerBits = bits != 0 ? bits : 1u << rb.gameObject().layer();
    b.compound.reset();
    btCollisionShape* shape = &b.empty;
    if (b.children.size() == 1) {
        const ColliderProxy& c = *b.children.front();
        shape = c.shape.get();
        // A single shape needs no compound. Bullet takes a body's origin as its centre of mass, so
        // the collider's local pose becomes the offset between object and body.
        b.offset = ToBt(c.localPosition, c.localRotation);
    } else if (b.children.size() > 1) {
        // Centre of mass weighted by volume, as if the density were even: volume 1 at x = 0 and
        // volume 3 at x = 4 give x = 3, and the children then sit at -3 and 1 around it.
        Vector3 centre(0.0f);
        float volume = 0.0f;
        for (const ColliderProxy* c : b.children) {
            centre += c->localPosition * c->volume;
            volume += c->volume;
        }
        // Shapes without volume have no weights to divide by, so the plain average of their
        // positions serves.
        if (volume > 0.0f) {
            centre /= volume;
        } else {
            centre = Vector3(0.0f);
            for (const ColliderProxy* c : b.children) {
                centre += c->localPosition;
            }
            centre /= static_cast<float>(b.children.size());
        }
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        for (const ColliderProxy* c : b.children) {
            b.compound->addChildShape(ToBt(c->localPosition - centre, c->localRotation), c->shape.get());
        }
        shape = b.compound.get();
        b.offset = ToBt(centre, glm::identity<Quaternion>());
    } else {
        b.offset = btTransform::getIdentity();
    }
    b.body->setCollisionShape(shape);
    // Object pose times offset gives Bullet's pose; WriteBack applies the inverse. The
    // interpolation pose is set too, so no movement from the old place is seen.
    const btTransform pose = ToBt(b.position, b.rotation) * b.offset;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.shapeDirty = false;
    // Forced because inertia and the swept sphere are computed from the shape that was just set.
    ApplyBodyFields(b, true);
    AddBodyToWorld(b);
    // Riders take the body's motion kind.
    for (ColliderProxy* r : b.riders) {
        if (r->motion != b.motion && r->inWorld) {
            RemoveObject(*r);
            AddObject(*r);
        }
    }
}

// Compares the component's fields with the copies kept in the proxy and passes on only what
// differs; force passes on everything. Mass and motion come first because later settings depend on
// them.
void PhysicsImpl::ApplyBodyFields(BodyProxy& b, bool force) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    float mass = rb.mass;
    // The negated test catches NaN as well as zero and negative mass. The component keeps its
    // value; only the simulation uses 1, and the warning appears once per proxy.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        if (!b.massWarned) {
            Log::Warning("Physics: Rigidbody on '" + rb.gameObject().name + "' has mass " +
                         std::to_string(mass) + "; using 1");
            b.massWarned = true;
        }
        mass = 1.0f;
    }
    const Motion motion = rb.isKinematic ? Motion::Kinematic : Motion::Dynamic;
    if (force || mass != b.mass || motion != b.motion || rb.isKinematic != b.isKinematic) {
        const bool wasIn = b.inWorld;
        // Bullet sorts bodies by static, kinematic or dynamic kind when they are added, so a
        // change of kind needs the body out and in again.
        RemoveBodyFromWorld(b);
        b.mass = mass;
        b.motion = motion;
        b.isKinematic = rb.isKinematic;
        int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (motion == Motion::Kinematic) {
            // Zero mass means infinite mass in Bullet, so contacts and forces cannot move the
            // body.
            body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.forceActivationState(DISABLE_DEACTIVATION);
            body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        } else {
            btVector3 inertia(0.0f, 0.0f, 0.0f);
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
            body.setCollisionFlags(flags);
            body.setMassProps(mass, inertia);
            // The plain setter refuses to leave DISABLE_DEACTIVATION, so a body that was kinematic
            // could otherwise never sleep again.
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0.0f);
        }
        body.updateInertiaTensor();
        if (wasIn || force) {
            AddBodyToWorld(b);
        }
        for (ColliderProxy* r : b.riders) {
            if (r->motion != b.motion && r->inWorld) {
                RemoveObject(*r);
                AddObject(*r);
            }
        }
        // Everything below is passed on again, as adding the body and changing its mass touch
        // gravity and the values derived from mass.
        force = true;
    }
    if (force || rb.useGravity != b.useGravity) {
        b.useGravity = rb.useGravity;
        if (rb.useGravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(ToBt(gravity));
        } else {
            // Without this flag, adding the body to the world would overwrite its zero gravity
            // with the world's.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
        }
    }
    if (force || rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        body.setDamping(DampingOf(rb.drag), DampingOf(rb.angularDrag));
    }
    if (force || rb.constraints != b.constraints) {
        b.constraints = rb.constraints;
        const uint32_t c = rb.constraints;
        // A frozen axis gets factor 0, which cancels movement along it; a free axis gets 1.
        auto keep = [c](uint32_t bit) { return (c & bit) != 0 ? 0.0f : 1.0f; };
        body.setLinearFactor(
            btVector3(keep(kFreezePositionX), keep(kFreezePositionY), keep(kFreezePositionZ)));
        body.setAngularFactor(
            btVector3(keep(kFreezeRotationX), keep(kFreezeRotationY), keep(kFreezeRotationZ)));
    }
    if (force || rb.collisionDetectionMode != b.ccd) {
        b.ccd = rb.collisionDetectionMode;
        if (b.ccd == CollisionDetectionMode::Discrete) {
            body.setCcdMotionThreshold(0.0f);
            body.setCcdSweptSphereRadius(0.0f);
        } else {
            btVector3 centre;
            btScalar radius = 0.0f;
            body.getCollisionShape()->getBoundingSphere(centre, radius);
            // The sweep starts only when one step moves the body further than the threshold, and
            // uses a sphere smaller than the shape: a bounding radius of 1 gives 0.5 and 0.4. A
            // threshold of 0 switches it off.
            body.setCcdMotionThreshold(radius * 0.5f);
            body.setCcdSweptSphereRadius(radius * 0.4f);
        }
    }
}

// Carries changes made by the game into Bullet: first the fields, then the pose if it differs from
// the one last seen.
void PhysicsImpl::SyncBody(BodyProxy& b) {
    ApplyBodyFields(b, false);
    const Transform& t = b.rigidbody->transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (!IsFinite(position) || !IsFinite(rotation)) {
        RefuseBody(b);
        return;
    }
    // The pose is finite again, so the refusal ends with a full rebuild, which also puts the body
    // back into the world.
    if (b.refused) {
        b.refused = false;
        RebuildBody(b);
        return;
    }
    // WriteBack records the pose it writes, so movement made by the simulation itself is not
    // mistaken for a move by the game.
    if (position == b.position && rotation == b.rotation) {
        return;
    }
    b.position = position;
    b.rotation = rotation;
    const btTransform pose = ToBt(position, rotation) * b.offset;
    b.body->setWorldTransform(pose);
    if (b.motion == Motion::Dynamic) {
        b.body->setInterpolationWorldTransform(pose);
        // A sleeping body would otherwise hang where it was put, without falling or reacting.
        b.body->activate(true);
    }
    if (b.inWorld) {
        // Refreshes the broadphase box at once, so queries made before the next step find the body
        // in its new place.
        dynamics.updateSingleAabb(b.body.get());
    }
}

// Copies simulated poses to the transforms. Kinematic bodies are skipped because their transforms
// lead, and sleeping ones because they have not moved.
void PhysicsImpl::WriteBack() {
    for (auto& proxy : bodies) {
        BodyProxy& b = *proxy;
        if (!b.inWorld || b.motion != Motion::Dynamic || !b.body->isActive()) {
            continue;
        }
        btRigidBody& body = *b.body;
        const btTransform& pose = body.getWorldTransform();
        if (!IsFinite(pose) || !IsFinite(body.getLinearVelocity()) || !IsFinite(body.getAngularVelocity())) {
            Log::Error("Physics: Rigidbody on '" + b.rigidbody->gameObject().name +
                       "' went out of range; it is put back and stopped");
            // b.position and b.rotation still hold the last finite pose, since they are updated
            // only after this check has passed.
            const btTransform back = ToBt(b.position, b.rotation) * b.offset;
            body.setWorldTransform(back);
            body.setInterpolationWorldTransform(back);
            body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
            continue;
        }
        const float maxSpin = b.rigidbody->maxAngularVelocity;
        const btScalar spin = body.getAngularVelocity().length();
        // A negative limit turns the cap off. The axis of spin is kept: a limit of 7 and a spin of
        // 14 scale the velocity by 0.5. Spin is above a limit of at least 0 here, so the division
        // is sound.
        if (maxSpin >= 0.0f && spin > maxSpin) {
            body.setAngularVelocity(body.getAngularVelocity() * (maxSpin / spin));
        }
        const btTransform object = pose * b.offset.inverse();
        Transform& t = b.rigidbody->transform();
        t.SetPositionAndRotation(FromBt(object.getOrigin()), FromBt(object.getRotation()));
        // Read back from the transform, not taken from the computed pose: SyncBody compares
        // exactly, and a rounding difference would look like a move by the game.
        b.position = t.position();
        b.rotation = t.rotation();
    }
}

}  // namespace Zundrel::Engine::Detail
