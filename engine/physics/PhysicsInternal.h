#pragma once

// Bullet-side state of the physics world. Included by the physics sources only.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BroadphaseTree.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Engine {
class PhysicsWorld;
class World;
}  // namespace Zundrel::Engine

namespace Zundrel::Engine::Detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool IsFinite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
inline bool IsFinite(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return IsFinite(t.getOrigin()) && std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z()) &&
           std::isfinite(q.w());
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// How a Bullet object moves, which decides what it may touch.
enum class Motion : uint8_t { Static, Kinematic, Dynamic };

struct BodyProxy;
struct PhysicsImpl;

// What the user pointer of each of our Bullet collision objects points at.
struct PhysicsObject {
    bool isBody = false;  // a BodyProxy (a rigid body's shape) or a ColliderProxy (its own object)
    Motion motion = Motion::Static;
    bool trigger = false;
    bool blocksBodies = true;  // false for a controller with detectCollisions off
    uint32_t layerBits = 0;    // the layers of the colliders in it
};

// A collider's values that shape it; a change means rebuilding the Bullet shape.
struct ShapeKey {
    std::array<float, 12> values{};
    const void* meshIdentity = nullptr;
    size_t meshSizes[2] = {0, 0};
    bool operator==(const ShapeKey&) const = default;
};

// One registered collider.
struct ColliderProxy : PhysicsObject {
    // What a sync of a settled collider reads comes first, to stay on few cache lines.
    Collider* collider = nullptr;
    ShapeKey key;  // values the shape was built from
    // ShapePose's last answer and what it was read from; kept while neither changes.
    struct PoseCache {
        uint64_t stamp = 0;  // Transform::ChangeStamp() when read
        Vector3 center{0.0f};
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        bool valid = false;
    } pose;
    Vector3 position{0.0f};  // world pose of the shape as last synced
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = 0;
    bool isTriggerField = false;
    bool refused = false;     // bad fields or transform: out of the simulation until fixed
    bool shapeDirty = false;  // MarkShapeDirty asked for a rebuild
    bool movable = true;      // object not marked static: synced before queries
    bool shapeValid = false;  // key built a usable shape
    bool inCompound = false;  // part of body's shape (solid) rather than an object of its own
    bool inWorld = false;     // object is in the Bullet world

    PhysicsImpl* impl = nullptr;
    size_t index = 0;    // slot in PhysicsImpl::colliders
    uint64_t order = 0;  // registration sequence, for stable query order

    BodyProxy* body = nullptr;  // the rigid body it belongs to (shape child or riding trigger)

    std::unique_ptr<btCollisionShape> shape;  // what Bullet collides (scaled)
    std::unique_ptr<btCollisionShape> inner;  // the unscaled mesh behind a scaled wrapper
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<float> meshVertices;  // xyz, referenced by meshArray
    std::vector<int32_t> meshIndices;
    std::vector<int32_t> triangleMap;  // original triangle of each kept one; empty when none dropped
    float volume = 0.0f;               // for the centre of mass of a compound

    std::unique_ptr<btCollisionObject> object;  // own Bullet object (static, trigger, mesh, controller)

    Vector3 localPosition{0.0f};  // pose relative to the body's object (compound children)
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // A controller's hit handlers among its object's components, found once per change of the list.
    struct HitHandler {
        size_t index = 0;  // in the object's components
        Component* component = nullptr;
        IControllerColliderHitHandler* handler = nullptr;
    };
    std::vector<HitHandler> hitHandlers;
    uint32_t hitHandlersVersion = 0;
    bool hitHandlersFound = false;
};

// One registered rigid body.
struct BodyProxy : PhysicsObject {
    Rigidbody* rigidbody = nullptr;
    PhysicsImpl* impl = nullptr;
    size_t index = 0;

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;        // when the shape has several children
    btEmptyShape empty;                               // when it has none
    btTransform offset = btTransform::getIdentity();  // body frame relative to the object's pose
    std::vector<ColliderProxy*> children;             // solid colliders making its shape
    std::vector<ColliderProxy*> riders;               // trigger colliders that move with it

    Vector3 position{0.0f};  // object pose as last synced or written back
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 preStepVelocity{0.0f};

    // field values applied to Bullet, to notice changes
    float mass = -1.0f;
    float drag = -1.0f;
    float angularDrag = -1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    uint32_t constraints = 0;
    CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;

    bool inWorld = false;
    bool shapeDirty = true;
    bool refused = false;
    bool massWarned = false;
    bool assembling = false;  // AddBody gathering its colliders: joins the world once, at the end
};

// A pair of colliders that pass through each other.
struct IgnoredPair {
    Handle a;
    Handle b;
};

// Trigger and collision bookkeeping across steps (Contacts.cpp).
struct ContactEntry {
    uint64_t key = 0;  // registration order of a (the earlier) in the high half, of b in the low
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    bool trigger = false;
    bool entered = false;   // the enter was delivered, so an exit is owed
    uint32_t sequence = 0;  // order found in this step, to sort samples of one pair
    // contact data from a's side
    Vector3 relativeVelocity{0.0f};  // b's velocity minus a's
    Vector3 impulse{0.0f};           // on a
    int count = 0;
    std::array<Vector3, Collision::kMaxContacts> pointOnA{};
    std::array<Vector3, Collision::kMaxContacts> pointOnB{};
    std::array<Vector3, Collision::kMaxContacts> normalToA{};
    std::array<float, Collision::kMaxContacts> separation{};
};

class ContactTracker {
public:
    ContactTracker() = default;
    // Reads Bullet's manifolds after a step and delivers exits, enters and stays.
    void Update(btDispatcher& dispatcher);
    // Forgets the pairs of a collider leaving the world, delivering the exits it owes.
    void RemoveCollider(Collider& collider);
    size_t pairCount() const { return entries_.size(); }

private:
    enum class Event : uint8_t { Enter, Stay, Exit };
    void Gather(btDispatcher& dispatcher);
    void Deliver(const ContactEntry& entry, Event event);
    ContactEntry* Find(uint64_t key);

    // One touching point as found, before the points of a pair are merged into its entry.
    struct Point {
        uint64_t key = 0;
        ColliderProxy* a = nullptr;
        ColliderProxy* b = nullptr;
        bool trigger = false;
        Vector3 relativeVelocity{0.0f};
        Vector3 impulse{0.0f};
        Vector3 pointOnA{0.0f};
        Vector3 pointOnB{0.0f};
        Vector3 normalToA{0.0f};
        float separation = 0.0f;
    };
    // Consecutive points of one pair (a manifold's, mostly): sorting these by key, then first point,
    // orders the points as sorting each by key, then sequence, would.
    struct Run {
        uint64_t key = 0;
        uint32_t first = 0;  // index in gathered_
        uint32_t count = 0;
    };
    std::vector<ContactEntry> entries_;  // sorted by key
    std::vector<Point> gathered_;        // this step's touching points, in manifold order
    std::vector<Run> order_;             // runs of gathered_, by key, then first point
    std::vector<ContactEntry> samples_;  // this step's touching pairs, then the next table
    std::vector<ContactEntry> exits_;    // pairs that stopped touching this step
    std::vector<uint64_t> enters_;
    std::vector<uint64_t> stays_;
    bool updating_ = false;
};

// One ray hit while collecting them all.
struct HitRecord {
    float fraction = 0.0f;
    ColliderProxy* proxy = nullptr;
    btVector3 normal{0.0f, 0.0f, 0.0f};
    int triangle = -1;
};

// What a query may see.
struct QueryFilter {
    uint32_t layerMask = kAllLayers;
    bool hitTriggers = true;
    const btCollisionObject* exclude = nullptr;  // the controller's own object
    const Collider* ignoringFor = nullptr;       // honour IgnoreCollision pairs of this collider
    int collidesWithLayer = -1;                  // honour the layer matrix of this layer
    bool bodiesOnly = false;                     // skip colliders whose body does not block (controller)
};

struct PhysicsImpl {
    PhysicsImpl(PhysicsWorld& owner, World& world);
    ~PhysicsImpl();

    PhysicsWorld& owner;
    World& world;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    struct PairFilter final : btOverlapFilterCallback {
        PhysicsImpl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    } pairFilter;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<ColliderProxy*> movable;  // colliders synced before queries
    std::array<uint32_t, 32> layerMasks{};
    std::vector<IgnoredPair> ignored;
    ContactTracker contacts;
    uint64_t nextOrder = 1;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float lastStep = 0.0f;
    bool stepping = false;
    bool movableDirty = true;
    int insertsSinceRebuild = 0;
    int insertsSinceStep = 0;
    static constexpr int kRebuildAfterInserts = 512;
    static constexpr int kRebuildBottomUpBelow = 2;
    TreeBalancer treeBalancer;
    void KeepTreeShallow(const btCollisionObject& added);

    // --- registration (PhysicsWorld.cpp)
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    // The nearest registered, enabled body at or above the collider's object.
    BodyProxy* FindBodyFor(const Collider& collider) const;
    void Attach(ColliderProxy& proxy);  // decide own object or body child; put it into Bullet
    void Detach(ColliderProxy& proxy);  // take it out of Bullet and off its body
    void AddObject(ColliderProxy& proxy);
    void RemoveObject(ColliderProxy& proxy);
    void RebuildBody(BodyProxy& body);
    void AddBodyToWorld(BodyProxy& body);
    void RemoveBodyFromWorld(BodyProxy& body);
    void Refuse(ColliderProxy& proxy, const std::string& reason);
    void RefuseBody(BodyProxy& body);  // its transform is not a number

    // --- sync (PhysicsWorld.cpp)
    void Sync(bool everything);
    // false when the collider cannot be simulated as it is (refused)
    bool SyncCollider(ColliderProxy& proxy, bool& bodyDirty);
    void SyncBody(BodyProxy& body);
    void ApplyBodyFields(BodyProxy& body, bool force);
    void WriteBack();
    void Step(float seconds);

    // --- shapes (Shapes.cpp)
    static ShapeKey KeyOf(const Collider& collider, const Vector3& scale);
    // Builds proxy.shape from the collider's fields and scale; false with a reason when refused.
    static bool BuildShape(ColliderProxy& proxy, const Vector3& scale, std::string& reason);
    // A controller whose height alone changed (a stance change, its tween) keeps its capsule and its
    // broadphase proxy: the capsule is resized in place. False when it needs a new shape.
    static bool ResizeControllerCapsule(ColliderProxy& proxy, const Vector3& scale);
    // World pose of the shape (centre applied) and the object's scale.
    static bool ShapePose(const Collider& collider, Vector3& position, Quaternion& rotation, Vector3& scale);
    // The same, from the proxy's cache when no transform above the collider and not its centre changed
    // since it was read: settled colliders cost no matrix work at each step.
    static bool CachedShapePose(ColliderProxy& proxy, Vector3& position, Quaternion& rotation,
                                Vector3& scale);

    // --- filtering (PhysicsWorld.cpp)
    bool LayersCollide(uint32_t bitsA, uint32_t bitsB) const;
    bool IsIgnored(const Collider& a, const Collider& b) const;
    bool ShouldPair(const PhysicsObject& a, const PhysicsObject& b) const;
    bool ChildrenMayTouch(const ColliderProxy& a, const ColliderProxy& b) const;
    // The collider behind a Bullet object, given the child index a contact or hit reports.
    static ColliderProxy* Resolve(const btCollisionObject* object, int childIndex);
    static ColliderProxy* ResolveShape(const btCollisionObject* object, const btCollisionShape* shape,
                                       int childIndex);
    static ColliderProxy* ProxyOf(const Collider& collider) { return collider.proxy_; }
    static const PhysicsObject* InfoOf(const btCollisionObject* object) {
        return static_cast<const PhysicsObject*>(object->getUserPointer());
    }
    bool Passes(const QueryFilter& filter, const ColliderProxy& proxy) const;
    bool PassesObject(const QueryFilter& filter, const btCollisionObject* object) const;
    QueryFilter MakeFilter(uint32_t layerMask, QueryTriggerInteraction triggers) const;

    // --- character controller (CharacterMover.cpp)
    CollisionFlags MoveController(CharacterController& controller, const Vector3& motion);
    void PlaceController(ColliderProxy& proxy, const Vector3& center);

    // scratch for queries (no allocation once warm)
    std::vector<ColliderProxy*> overlapScratch;
    std::vector<HitRecord> hitRecords;
};

}  // namespace Zundrel::Engine::Detail
