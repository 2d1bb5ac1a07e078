/*
 * Keeps a Bullet world in step with the scene's colliders and rigid bodies. Adding a collider
 * creates a proxy that it points back to; Attach then gives it a Bullet object of its own or makes
 * it part of a body's shape, and Detach undoes that before a shape is replaced or freed. A step
 * syncs scene changes into Bullet, simulates, writes back and then delivers contacts. Colliders
 * are synced before bodies because they can mark a body for rebuilding. Bullet filters a pair when
 * it is found, so a change of filtering rules takes the affected objects out and puts them in
 * again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSettings.h"

namespace Zundrel::Engine {

using namespace Detail;

namespace {

// Bullet asks these globals about each pair of child shapes inside compounds; ours carry the
// collider as the shape's user pointer.
bool ChildShapePair(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* a = static_cast<const ColliderProxy*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderProxy*>(shape1->getUserPointer());
    // The callbacks are global, so shapes of another physics world, or with no collider behind
    // them, can arrive here; those are left to collide.
    if (a == nullptr || b == nullptr || a->impl != b->impl) {
        return true;
    }
    return a->impl->ChildrenMayTouch(*a, *b);
}

const char* TypeName(ColliderType type) {
    switch (type) {
        case ColliderType::Box:
            return "BoxCollider";
        case ColliderType::Sphere:
            return "SphereCollider";
        case ColliderType::Capsule:
            return "CapsuleCollider";
        case ColliderType::Mesh:
            return "MeshCollider";
        case ColliderType::CharacterController:
            return "CharacterController";
    }
    return "Collider";
}

// Large levels do not fit the cache: while the i-th proxy of a list is synced, ask for the proxies a
// little ahead, and for the colliders and objects of the nearer ones (whose proxies came already).
template <class List>
void PrefetchForSync(const List& list, size_t i) {
    if (i + 8 < list.size()) {
        const char* proxy = reinterpret_cast<const char*>(&*list[i + 8]);
        __builtin_prefetch(proxy);
        __builtin_prefetch(proxy + 64);
        __builtin_prefetch(proxy + 128);
    }
    if (i + 4 < list.size()) {
        // This reads the proxy itself, which was asked for four rounds earlier: at i = 0 proxy 8
        // is requested, at i = 4 its collider pointer is read.
        const Collider* c = list[i + 4]->collider;
        __builtin_prefetch(c);
        __builtin_prefetch(reinterpret_cast<const char*>(c) + 64);
        __builtin_prefetch(&c->gameObject());
        __builtin_prefetch(&c->transform());
    }
}

}  // namespace

// --- PhysicsImpl: set-up

PhysicsImpl::PhysicsImpl(PhysicsWorld& physics, World& w) : owner(physics), world(w) {
    layerMasks.fill(kAllLayers);
    pairFilter.impl = this;
    // With a callback set, Bullet asks it instead of comparing the group and mask given to
    // addCollisionObject.
    dynamics.getPairCache()->setOverlapFilterCallback(&pairFilter);
    dynamics.setGravity(ToBt(gravity));
    // Static objects sleep and have their boxes updated by hand when they move.
    dynamics.setForceUpdateAllAabbs(false);
    // These pointers belong to Bullet as a whole, not to one world. A second world sets the same
    // function, which finds the right world through the proxies.
    gCompoundChildShapePairCallback = &ChildShapePair;
    gCompoundCompoundChildShapePairCallback = &ChildShapePair;
    colliders.reserve(256);
    bodies.reserve(64);
    movable.reserve(256);
    overlapScratch.reserve(64);
    hitRecords.reserve(64);
}

PhysicsImpl::~PhysicsImpl() {
    // Objects leave the Bullet world before anything is freed, and each proxy_ is cleared so that
    // no component keeps a pointer to a freed proxy. Bodies go first because their shapes refer to
    // shapes that the colliders own.
    for (auto& b : bodies) {
        RemoveBodyFromWorld(*b);
        b->rigidbody->proxy_ = nullptr;
    }
    for (auto& c : colliders) {
        RemoveObject(*c);
        c->collider->proxy_ = nullptr;
    }
    bodies.clear();
    colliders.clear();
}

// --- registration

void PhysicsImpl::Refuse(ColliderProxy& p, const std::string& reason) {
    // The proxy stays registered and later syncs try it again, so the error is logged when it
    // becomes refused and not at each failed attempt.
    if (!p.refused) {
        Log::Error(std::string("Physics: ") + TypeName(p.collider->type()) + " on '" +
                   p.collider->gameObject().name + "' refused: " + reason);
    }
    p.refused = true;
    p.shapeValid = false;
    // Bullet holds bare pointers to the shape, so the collider has to leave its world or body
    // first. Then a scaled wrapper is freed before the inner mesh, and that before the vertex
    // array it refers to.
    Detach(p);
    p.shape.reset();
    p.inner.reset();
    p.meshArray.reset();
}

void PhysicsImpl::AddCollider(Collider& c) {
    auto proxy = std::make_unique<ColliderProxy>();
    ColliderProxy& p = *proxy;
    p.collider = &c;
    p.impl = this;
    p.index = colliders.size();
    p.order = nextOrder++;
    c.proxy_ = &p;
    colliders.push_back(std::move(proxy));
    movableDirty = true;

    const SceneObject& o = c.gameObject();
    p.layer = o.layer();
    p.layerBits = 1u << p.layer;
    p.isTriggerField = c.isTrigger;
    p.movable = !o.isStatic;
    if (c.type() == ColliderType::CharacterController) {
        p.blocksBodies = static_cast<const CharacterController&>(c).detectCollisions;
    }
    Vector3 position, scale;
    Quaternion rotation;
    if (!CachedShapePose(p, position, rotation, scale)) {
        Refuse(p, "its transform is not a number");
        return;
    }
    p.key = KeyOf(c, scale);
    std::string reason;
    if (!BuildShape(p, scale, reason)) {
        Refuse(p, reason);
        return;
    }
    p.shapeValid = true;
    p.position = position;
    p.rotation = rotation;
    Attach(p);
}

void PhysicsImpl::RemoveCollider(Collider& c) {
    ColliderProxy* p = c.proxy_;
    if (p == nullptr) {
        return;
    }
    Detach(*p);
    c.proxy_ = nullptr;
    const size_t index = p->index;
    // Fills the gap with the last proxy: removing slot 1 of 5 moves slot 4 into slot 1 and sets
    // its index to 1. Removing the last slot needs no move.
    if (index != colliders.size() - 1) {
        colliders[index] = std::move(colliders.back());
        colliders[index]->index = index;
    }
    colliders.pop_back();  // frees the shape, after its body stopped using it
    // The movable list holds bare pointers and may still name the freed proxy, so it has to be
    // built again before it is next walked.
    movableDirty = true;
    contacts.RemoveCollider(c);
}

// Climbs from the collider's object through its parents and stops at the first Rigidbody with a
// proxy. One without a proxy is passed over, so a collider below it can join a body higher up.
// Null means the collider stands alone.
BodyProxy* PhysicsImpl::FindBodyFor(const Collider& c) const {
    for (const SceneObject* o = &c.gameObject(); o != nullptr; o = o->ParentObject()) {
        for (const auto& component : o->components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get());
                rb != nullptr && rb->proxy_ != nullptr) {
                return rb->proxy_;
            }
        }
    }
    return nullptr;
}

void PhysicsImpl::Attach(ColliderProxy& p) {
    const Collider& c = *p.collider;
    const bool controller = c.type() == ColliderType::CharacterController;
    p.trigger = !controller && c.isTrigger;
    p.layerBits = 1u << p.layer;
    // Controllers and mesh colliders get no body here, even below one. Of the rest, a solid
    // collider becomes part of its body's shape and has no object in the world, while a trigger
    // keeps its own object and is listed as a rider.
    BodyProxy* body = controller || c.type() == ColliderType::Mesh ? nullptr : FindBodyFor(c);
    p.body = body;
    if (body != nullptr && !p.trigger) {
        p.inCompound = true;
        body->children.push_back(&p);
        RebuildBody(*body);
        return;
    }
    p.inCompound = false;
    if (body != nullptr) {
        body->riders.push_back(&p);
    }
    AddObject(p);
}

void PhysicsImpl::Detach(ColliderProxy& p) {
    BodyProxy* body = p.body;
    p.body = nullptr;
    if (p.inCompound) {
        p.inCompound = false;
        if (body != nullptr) {
            EraseValue(body->children, &p);
            if (body->rigidbody->gameObject().IsBeingDestroyed()) {
                // The body goes with its object: out of the world now, built again at the next sync
                // only if it is still there then.
                RemoveBodyFromWorld(*body);
                // The body must not keep pointing at the compound freed on the next line or at the
                // shape of the departing child, so it gets the empty shape.
                body->body->setCollisionShape(&body->empty);
                body->compound.reset();
                body->shapeDirty = true;
            } else {
                RebuildBody(*body);
            }
        }
        return;
    }
    if (body != nullptr) {
        EraseValue(body->riders, &p);
    }
    RemoveObject(p);
}

void PhysicsImpl::AddObject(ColliderProxy& p) {
    if (p.inWorld || p.shape == nullptr) {
        return;
    }
    if (p.object == nullptr) {
        p.object = std::make_unique<btCollisionObject>();
        // InfoOf casts the void pointer back to PhysicsObject, so it has to be stored as exactly
        // that type and not as a ColliderProxy.
        p.object->setUserPointer(static_cast<PhysicsObject*>(&p));
    }
    btCollisionObject& o = *p.object;
    o.setCollisionShape(p.shape.get());
    o.setWorldTransform(ToBt(p.position, p.rotation));
    // ShouldPair goes by this motion: a controller counts as kinematic, a trigger riding a body
    // takes that body's motion, and any other collider with its own object is static.
    const bool controller = p.collider->type() == ColliderType::CharacterController;
    if (controller) {
        p.motion = Motion::Kinematic;
    } else if (p.body != nullptr) {
        p.motion = p.body->motion;
    } else {
        p.motion = Motion::Static;
    }
    int flags = 0;
    if (p.motion == Motion::Static) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    } else {
        // A rider of a dynamic body is kinematic to Bullet all the same, because its pose comes
        // from the sync and not from the solver.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (p.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    o.setCollisionFlags(flags);
    if (p.motion == Motion::Static) {
        o.forceActivationState(ISLAND_SLEEPING);
    } else {
        o.forceActivationState(DISABLE_DEACTIVATION);
    }
    dynamics.addCollisionObject(&o, static_cast<int>(p.layerBits), -1);
    p.inWorld = true;
    KeepTreeShallow(o);
}

void PhysicsImpl::KeepTreeShallow(const btCollisionObject& added) {
    btDbvt& tree = broadphase.m_sets[0];
    // A load of many colliders at once keeps the new leaves' paths short as they come; smaller ones
    // are left to the occasional full rebuild below.
    if (++insertsSinceStep > kRebuildAfterInserts) {
        if (const auto* proxy = static_cast<const btDbvtProxy*>(added.getBroadphaseHandle());
            proxy != nullptr && proxy->stage != btDbvtBroadphase::STAGECOUNT) {
            treeBalancer.AfterInsert(tree, proxy->leaf);
        }
        insertsSinceRebuild = 0;
        return;
    }
    // The second condition spreads the cost of a full rebuild as the tree grows: with 1000 leaves
    // it comes after 512 inserts (1024 >= 1000), with 4000 leaves not before 2000.
    if (++insertsSinceRebuild >= kRebuildAfterInserts && insertsSinceRebuild * 2 >= tree.m_leaves) {
        tree.optimizeTopDown(kRebuildBottomUpBelow);
        insertsSinceRebuild = 0;
    }
}

void PhysicsImpl::RemoveObject(ColliderProxy& p) {
    if (p.inWorld) {
        dynamics.removeCollisionObject(p.object.get());
        p.inWorld = false;
    }
}

// --- sync

bool PhysicsImpl::SyncCollider(ColliderProxy& p, bool& bodyDirty) {
    const Collider& c = *p.collider;
    const SceneObject& o = c.gameObject();
    Vector3 position, scale;
    Quaternion rotation;
    if (!CachedShapePose(p, position, rotation, scale)) {
        Refuse(p, "its transform is not a number");
        return false;
    }
    const ShapeKey key = KeyOf(c, scale);
    const bool controller = c.type() == ColliderType::CharacterController;
    const bool blocks = !controller || static_cast<const CharacterController&>(c).detectCollisions;
    const int layer = o.layer();
    // Resizing is tried when the shape key is the one thing that changed; a new layer, trigger or
    // blocking state needs a fresh insert so that pairs are filtered again.
    if (!(key == p.key) && layer == p.layer && blocks == p.blocksBodies && c.isTrigger == p.isTriggerField &&
        ResizeControllerCapsule(p, scale)) {
        p.key = key;
        p.position = position;
        p.rotation = rotation;
        if (p.object != nullptr) {
            p.object->setWorldTransform(ToBt(position, rotation));
            if (p.inWorld) {
                dynamics.updateSingleAabb(p.object.get());
            }
        }
        return true;
    }
    // A transform that was not a number leaves the old key in place, so refused is tested as well:
    // such a collider must be built again though its key did not change.
    if (p.refused || p.shapeDirty || !(key == p.key)) {
        Detach(p);
        p.key = key;
        p.shapeDirty = false;
        std::string reason;
        if (!BuildShape(p, scale, reason)) {
            Refuse(p, reason);
            return false;
        }
        p.refused = false;
        p.shapeValid = true;
        p.position = position;
        p.rotation = rotation;
        p.layer = layer;
        p.isTriggerField = c.isTrigger;
        p.blocksBodies = blocks;
        Attach(p);
        return true;
    }
    // The shape still fits, but the flags and pairs were settled at the insert, so the collider
    // goes out and in again. A trigger change can also move it between a body's shape and an
    // object of its own.
    if (c.isTrigger != p.isTriggerField || layer != p.layer || blocks != p.blocksBodies) {
        Detach(p);
        p.isTriggerField = c.isTrigger;
        p.layer = layer;
        p.blocksBodies = blocks;
        p.position = position;
        p.rotation = rotation;
        Attach(p);
        return true;
    }
    if (position == p.position && rotation == p.rotation) {
        return true;
    }
    p.position = position;
    p.rotation = rotation;
    if (p.inCompound) {
        const Transform& t = p.body->rigidbody->transform();
        const Quaternion inverse = glm::inverse(t.rotation());
        const Vector3 origin = t.position();
        // The child's pose in the body's frame: when body and child both move by 5 units, position
        // - origin stays the same and nothing is rebuilt.
        const Vector3 local = inverse * (position - origin);
        const Quaternion localRotation = glm::normalize(inverse * rotation);
        // Rounding grows with the distance from the origin; only a real move rebuilds the body.
        const float tolerance = 1e-4f + 1e-6f * glm::length(origin);
        // At 1000 units from the origin the tolerance is 0.0001 + 0.001 = 0.0011. The absolute dot
        // product treats q and -q as the same rotation, and its limit is about 0.16 degrees. The
        // stored local pose is not updated here, so small moves add up until they pass the
        // tolerance.
        if (!Math::Approximately(local, p.localPosition, tolerance) ||
            std::abs(glm::dot(localRotation, p.localRotation)) < 1.0f - 1e-6f) {
            bodyDirty = true;
        }
    } else if (p.object != nullptr) {
        p.object->setWorldTransform(ToBt(position, rotation));
        if (p.inWorld) {
            dynamics.updateSingleAabb(p.object.get());
        }
    }
    return true;
}

void PhysicsImpl::Sync(bool everything) {
    auto syncOne = [&](ColliderProxy& p) {
        bool bodyDirty = false;
        SyncCollider(p, bodyDirty);
        // Marking puts the rebuild off to the body loop below, so ten children moved within one
        // body cost one rebuild.
        if (bodyDirty && p.body != nullptr) {
            p.body->shapeDirty = true;
        }
    };
    auto noteMovable = [&](ColliderProxy& p) {
        p.movable = !p.collider->gameObject().isStatic;
        if (p.movable) {
            movable.push_back(&p);
        }
    };
    if (everything) {
        // The list of movable colliders is made again on the way, while each one is in the cache. A
        // collider removed meanwhile marks it dirty again.
        movable.clear();
        movableDirty = false;
        for (size_t i = 0; i < colliders.size(); ++i) {
            PrefetchForSync(colliders, i);
            noteMovable(*colliders[i]);
            syncOne(*colliders[i]);
        }
    } else {
        if (movableDirty) {
            movable.clear();
            for (auto& c : colliders) {
                noteMovable(*c);
            }
            movableDirty = false;
        }
        for (size_t i = 0; i < movable.size(); ++i) {
            PrefetchForSync(movable, i);
            syncOne(*movable[i]);
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyProxy& b = *bodies[i];
        if (b.shapeDirty) {
            RebuildBody(b);
        } else {
            SyncBody(b);
        }
    }
}

void PhysicsImpl::Step(float seconds) {
    if (stepping) {
        Log::Warning("Physics: a step was asked for from inside a physics callback; ignored");
        return;
    }
    // The negated test also catches NaN, which fails every comparison. Zero and negative times end
    // here too, before any sync.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        return;
    }
    stepping = true;
    insertsSinceStep = 0;
    Sync(true);
    // The step overwrites the velocities, so they are kept first. Each listed body must have its
    // btRigidBody by now.
    for (auto& b : bodies) {
        b->preStepVelocity = FromBt(b->body->getLinearVelocity());
    }
    // With 0 as the substep limit Bullet makes one step of exactly this length, rather than
    // splitting it into fixed steps and carrying the rest over.
    dynamics.stepSimulation(seconds, 0, seconds);
    lastStep = seconds;
    // Results are written back before contacts are delivered, so handlers find the objects where
    // the step left them. The stepping flag is cleared last, which is why a Step from a handler is
    // ignored.
    WriteBack();
    contacts.Update(dispatcher);
    stepping = false;
}

// --- PhysicsWorld

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<PhysicsImpl>(*this, world)) {
    world.Set<PhysicsWorld>(this);
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    world.ForEachObject([&](SceneObject& o) {
        o.GetComponents(bodies);
        o.GetComponents(colliders);
    });
    // Bodies are registered before colliders because FindBodyFor accepts a body once it has a
    // proxy. The other way round, a collider would first go in as a static object.
    for (Rigidbody* rb : bodies) {
        if (rb->isActiveAndEnabled()) {
            Add(*rb);
        }
    }
    for (Collider* c : colliders) {
        if (c->isActiveAndEnabled()) {
            Add(*c);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (loop_ != nullptr) {
        loop_->Remove(*this);
    }
    if (world_.Get<PhysicsWorld>() == this) {
        world_.Set<PhysicsWorld>(nullptr);
    }
    // While registered, a body's velocities live in Bullet, so they are copied to the component
    // before the Bullet bodies are freed.
    for (auto& b : impl_->bodies) {
        b->rigidbody->velocity_ = FromBt(b->body->getLinearVelocity());
        b->rigidbody->angularVelocity_ = FromBt(b->body->getAngularVelocity());
    }
    impl_.reset();
}

void PhysicsWorld::Install(FrameLoop& loop) {
    if (loop_ != nullptr) {
        loop_->Remove(*this);
    }
    loop_ = &loop;
    loop.Add(FramePhase::PhysicsStep, *this);
}

void PhysicsWorld::Run(World& world) {
    Step(world.clock.deltaTime);
}

void PhysicsWorld::Step(float seconds) {
    impl_->Step(seconds);
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync(true);
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    if (!IsFinite(g)) {
        Log::Error("Physics: gravity must be a number; kept as it was");
        return;
    }
    impl_->gravity = g;
    impl_->dynamics.setGravity(ToBt(g));
    for (auto& b : impl_->bodies) {
        // Bullet's own setGravity reaches bodies that are awake, so sleeping ones get the new
        // value here. A dynamic body is then woken, or it would stay at rest as under the old
        // gravity.
        if (b->useGravity) {
            b->body->setGravity(ToBt(g));
            if (b->inWorld && b->motion == Motion::Dynamic) {
                b->body->activate(true);
            }
        }
    }
}

void PhysicsWorld::Apply(const PhysicsSettings& settings) {
    SetGravity(settings.gravity);
    queriesHitTriggers = settings.queriesHitTriggers;
    // Clears what earlier settings ignored. b starts at a, so a layer's pair with itself is
    // included: 32 layers make 528 calls, and those that change nothing return early.
    for (int a = 0; a < Layers::kCount; ++a) {
        for (int b = a; b < Layers::kCount; ++b) {
            IgnoreLayerCollision(a, b, false);
        }
    }
    for (size_t i = 0; i < settings.ignoredLayerPairs.size(); ++i) {
        const LayerPair& pair = settings.ignoredLayerPairs[i];
        const int a = Layers::NameToLayer(pair.a);
        const int b = Layers::NameToLayer(pair.b);
        if (a < 0 || b < 0) {
            Log::Error(
                "Physics: " + (settings.path.empty() ? std::string("physics settings") : settings.path) +
                ": ignoredLayerPairs[" + std::to_string(i) + "] names unknown layer '" +
                (a < 0 ? pair.a : pair.b) + "'; skipped");
            continue;
        }
        IgnoreLayerCollision(a, b, true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= Layers::kCount || layer2 < 0 || layer2 >= Layers::kCount) {
        Log::Error("Physics: IgnoreLayerCollision with layer " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + ": layers are 0 to 31");
        return;
    }
    auto& masks = impl_->layerMasks;
    const uint32_t before1 = masks[static_cast<size_t>(layer1)];
    const uint32_t before2 = masks[static_cast<size_t>(layer2)];
    // Both masks change together, since LayersCollide reads one side: ignoring 3 and 5 clears bit
    // 5 in mask 3 and bit 3 in mask 5.
    if (ignore) {
        masks[static_cast<size_t>(layer1)] &= ~(1u << layer2);
        masks[static_cast<size_t>(layer2)] &= ~(1u << layer1);
    } else {
        masks[static_cast<size_t>(layer1)] |= 1u << layer2;
        masks[static_cast<size_t>(layer2)] |= 1u << layer1;
    }
    if (before1 == masks[static_cast<size_t>(layer1)] && before2 == masks[static_cast<size_t>(layer2)]) {
        return;
    }
    // Pairs already found were filtered under the old matrix: put the affected objects in again.
    const uint32_t affected = (1u << layer1) | (1u << layer2);
    // For layers 3 and 5, affected is 8 | 32 = 40. A collider inside a body's shape is not inWorld
    // itself; the second loop covers it through the body's merged layerBits.
    for (auto& c : impl_->colliders) {
        if (c->inWorld && (c->layerBits & affected) != 0) {
            impl_->RemoveObject(*c);
            impl_->AddObject(*c);
        }
    }
    for (auto& b : impl_->bodies) {
        if (b->inWorld && (b->layerBits & affected) != 0) {
            impl_->RemoveBodyFromWorld(*b);
            impl_->AddBodyToWorld(*b);
        }
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= Layers::kCount || layer2 < 0 || layer2 >= Layers::kCount) {
        return false;
    }
    return (impl_->layerMasks[static_cast<size_t>(layer1)] & (1u << layer2)) == 0;
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= Layers::kCount) {
        return 0;
    }
    return impl_->layerMasks[static_cast<size_t>(layer)];
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    auto& list = impl_->ignored;
    // Each call first drops pairs in which a collider no longer exists, so destroyed objects do
    // not pile up in the list.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const IgnoredPair& p) {
                                  return HandleTable::Resolve(p.a) == nullptr ||
                                         HandleTable::Resolve(p.b) == nullptr;
                              }),
               list.end());
    const bool was = impl_->IsIgnored(a, b);
    // Leaving when nothing changes also keeps a pair from being stored twice.
    if (was == ignore || &a == &b) {
        return;
    }
    if (ignore) {
        list.push_back({a.GetHandle(), b.GetHandle()});
    } else {
        const Handle ha = a.GetHandle(), hb = b.GetHandle();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const IgnoredPair& p) {
                                      return (p.a == ha && p.b == hb) || (p.a == hb && p.b == ha);
                                  }),
                   list.end());
    }
    for (const Collider* c : {&a, &b}) {
        ColliderProxy* p = c->proxy_;
        if (p == nullptr) {
            continue;
        }
        // A collider inside a body's shape has no object in the world, so its whole body is put in
        // again. Either way the pairs found under the old list go and are filtered afresh.
        if (p->inCompound && p->body != nullptr && p->body->inWorld) {
            impl_->RemoveBodyFromWorld(*p->body);
            impl_->AddBodyToWorld(*p->body);
        } else if (p->inWorld) {
            impl_->RemoveObject(*p);
            impl_->AddObject(*p);
        }
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return impl_->IsIgnored(a, b);
}

int PhysicsWorld::colliderCount() const {
    int n = 0;
    for (const auto& c : impl_->colliders) {
        // Refused colliders stay registered but are not counted.
        n += c->refused ? 0 : 1;
    }
    return n;
}

int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return impl_->dynamics;
}

void PhysicsWorld::Add(Collider& collider) {
    // A second AddCollider would overwrite proxy_ and leave the first proxy in the list with
    // nothing pointing back to it, so a repeated Add does nothing.
    if (collider.proxy_ == nullptr) {
        impl_->AddCollider(collider);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    impl_->RemoveCollider(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.proxy_ == nullptr) {
        impl_->AddBody(body);
    }
}

void PhysicsWorld::Remove(Rigidbody& body) {
    impl_->RemoveBody(body);
}

}  // namespace Zundrel::Engine
