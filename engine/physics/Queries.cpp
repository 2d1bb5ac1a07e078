/*
 * Answers ray, sweep and overlap queries against the Bullet world. The casts sync moved transforms
 * when autoSyncTransforms is on, reject unusable input, normalise the direction and clip the
 * length to the broadphase bounds before calling Bullet. Bullet then reports candidates to a
 * callback struct, which filters them twice: by whole collision object first, then by the one
 * collider that the object and child index resolve to. Hit fractions refer to the clipped length,
 * not to maxDistance, so distances must be scaled by that same length. RaycastAll and
 * OverlapSphere gather into vectors kept in the PhysicsImpl, then sort and copy the results out
 * before returning.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace Zundrel::Engine {

using namespace Detail;

namespace {

// Sweeps closer than this to the start overlapped there already and are not reported.
constexpr float kStartOverlap = 1e-6f;

// Bullet uses this one field for a compound's child index and for a mesh's triangle index, which
// is why callers hand the result both to Resolve and to TriangleOf. Without shape info it is -1.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

// Gives the triangle number to report, or -1 for a collider that is not a mesh. An index beyond
// triangleMap passes through unchanged: with a map of {4, 7}, index 1 gives 7 and index 2 stays 2,
// so an empty map means no renumbering.
int TriangleOf(const ColliderProxy& p, int index) {
    if (p.collider->type() != ColliderType::Mesh || index < 0) {
        return -1;
    }
    const auto i = static_cast<size_t>(index);
    return i < p.triangleMap.size() ? p.triangleMap[i] : index;
}

// Keeps the nearest accepted hit. It can overwrite its fields without comparing, because Bullet
// reports only hits nearer than m_closestHitFraction, which each accepted hit lowers.
struct ClosestRay final : btCollisionWorld::RayResultCallback {
    ClosestRay(const PhysicsImpl& i, const QueryFilter& f) : impl(i), filter(f) {
        // Makes Bullet test rays against convex shapes with its GJK caster instead of the default
        // sub-simplex one.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Replaces Bullet's own group and mask test with a coarse check of the whole object;
    // addSingleResult still has to check the collider that was actually hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.PassesObject(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = ChildOf(r.m_localShapeInfo);
        ColliderProxy* c = PhysicsImpl::Resolve(r.m_collisionObject, child);
        if (c == nullptr || !impl.Passes(filter, *c)) {
            // A rejected hit leaves the fraction as it was, so colliders behind a filtered one can
            // still be found.
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        proxy = c;
        // Bullet may give the normal in the object's local space; only the rotation is applied,
        // since a normal has no position.
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        triangle = TriangleOf(*c, child);
        return r.m_hitFraction;
    }
    const PhysicsImpl& impl;
    const QueryFilter& filter;
    ColliderProxy* proxy = nullptr;
    btVector3 normal{0.0f, 0.0f, 0.0f};
    int triangle = -1;
};

// Collects hits along the whole ray. Unlike ClosestRay it never lowers m_closestHitFraction,
// because doing so would make Bullet skip everything behind the first hit.
struct AllRays final : btCollisionWorld::RayResultCallback {
    AllRays(const PhysicsImpl& i, const QueryFilter& f, std::vector<HitRecord>& out)
        : impl(i), filter(f), hits(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.PassesObject(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = ChildOf(r.m_localShapeInfo);
        ColliderProxy* c = PhysicsImpl::Resolve(r.m_collisionObject, child);
        if (c == nullptr || !impl.Passes(filter, *c)) {
            return m_closestHitFraction;
        }
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // One hit per collider (a mesh reports each triangle): keep the nearest.
        for (HitRecord& h : hits) {
            // For a mesh reported at 0.6, then 0.4, then 0.5, the record is replaced by 0.4 and
            // the last report is dropped, so the normal and triangle always belong to the kept
            // fraction.
            if (h.proxy == c) {
                if (r.m_hitFraction < h.fraction) {
                    h = {r.m_hitFraction, c, n, TriangleOf(*c, child)};
                }
                return m_closestHitFraction;
            }
        }
        hits.push_back({r.m_hitFraction, c, n, TriangleOf(*c, child)});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
    const PhysicsImpl& impl;
    const QueryFilter& filter;
    std::vector<HitRecord>& hits;
};

// Keeps the nearest accepted hit of a moving convex shape, with its contact point, which cannot be
// worked out from the distance alone as it can for a ray.
struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    ClosestSweep(const PhysicsImpl& i, const QueryFilter& f) : impl(i), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.PassesObject(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = ChildOf(r.m_localShapeInfo);
        ColliderProxy* c = PhysicsImpl::Resolve(r.m_hitCollisionObject, child);
        // kStartOverlap is compared with a fraction, so its reach grows with the sweep: over a
        // length of 100 it covers the first 0.0001 units. Skipping such a hit without lowering the
        // fraction lets the sweep still find what lies beyond it.
        if (c == nullptr || !impl.Passes(filter, *c) || r.m_hitFraction <= kStartOverlap) {
            return m_closestHitFraction;
        }
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            proxy = c;
            // Despite its name, Bullet fills m_hitPointLocal with a world-space point in a convex
            // sweep, so it needs no transform.
            point = r.m_hitPointLocal;
            normal = normalInWorldSpace
                         ? r.m_hitNormalLocal
                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            triangle = TriangleOf(*c, child);
        }
        return m_closestHitFraction;
    }
    const PhysicsImpl& impl;
    const QueryFilter& filter;
    ColliderProxy* proxy = nullptr;
    btVector3 point{0.0f, 0.0f, 0.0f};
    btVector3 normal{0.0f, 0.0f, 0.0f};
    int triangle = -1;
};

// Collects the colliders in contact with the query object, each one once however many contact
// points it yields.
struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(const PhysicsImpl& i, const QueryFilter& f, const btCollisionObject& q,
             std::vector<ColliderProxy*>& out)
        : impl(i), filter(f), query(q), found(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.PassesObject(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can also report points where the shapes are near but apart, with a positive
        // distance. Zero, an exact touch, counts as overlap.
        if (cp.getDistance() > 0.0f) {
            return 0.0f;
        }
        // The query object can arrive on either side of the pair, so the other side's wrapper and
        // its matching index must be picked together.
        const bool zeroIsQuery = w0->getCollisionObject() == &query;
        const btCollisionObjectWrapper* other = zeroIsQuery ? w1 : w0;
        ColliderProxy* c = PhysicsImpl::ResolveShape(other->getCollisionObject(), other->getCollisionShape(),
                                                     zeroIsQuery ? index1 : index0);
        if (c != nullptr && impl.Passes(filter, *c) &&
            std::find(found.begin(), found.end(), c) == found.end()) {
            found.push_back(c);
        }
        return 0.0f;
    }
    const PhysicsImpl& impl;
    const QueryFilter& filter;
    const btCollisionObject& query;
    std::vector<ColliderProxy*>& found;
};

// The part [0, length] of the ray inside the world's bounds grown by `margin`; false when the ray
// misses them. Keeps unlimited casts finite so distances stay precise.
bool ClipToWorld(btBroadphaseInterface& broadphase, const Vector3& origin, const Vector3& dir, float margin,
                 float& length) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    // The extra unit on top of the margin keeps hits at the very edge of the bounds inside the
    // clipped length.
    const Vector3 min = FromBt(lo) - Vector3(margin + 1.0f);
    const Vector3 max = FromBt(hi) + Vector3(margin + 1.0f);
    // Narrows the interval [t0, t1] axis by axis. With x bounds of -11 to 11 after growing, a ray
    // from x = -50 along +x enters at 39 and leaves at 61, so an unlimited length becomes 61. With
    // a length of 10 the interval is empty and the ray misses.
    float t0 = 0.0f;
    float t1 = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = dir[axis];
        // A ray parallel to this pair of planes would divide by almost zero; it is either between
        // them for its whole length or never.
        if (std::abs(d) < 1e-12f) {
            if (o < min[axis] || o > max[axis]) {
                return false;
            }
            continue;
        }
        float near = (min[axis] - o) / d;
        float far = (max[axis] - o) / d;
        // A negative direction component meets the max plane first, so the two distances swap.
        if (near > far) {
            std::swap(near, far);
        }
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) {
            return false;
        }
    }
    // Only the end is clipped. The start stays at the origin, so fractions times length still
    // measure from there.
    length = t1;
    return length > 0.0f;
}

// Normalises the direction, so that lengths along it are world units: (0, 3, 4) becomes (0, 0.6,
// 0.8). The negated comparisons also reject NaN, which a plain `<= 0` test would let through. An
// infinite maxDistance is accepted, and ClipToWorld makes it finite later.
bool Direction(const Vector3& direction, float maxDistance, Vector3& dir) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) {
        return false;
    }
    dir = direction / length;
    return true;
}

RaycastHit MakeHit(ColliderProxy& p, const Vector3& point, const btVector3& normal, float distance,
                   int triangle) {
    RaycastHit hit;
    hit.point = point;
    const btScalar n = normal.length();
    // A zero normal stays zero instead of turning into NaN through the division.
    hit.normal = n > 0.0f ? FromBt(normal / n) : Vector3(0.0f);
    hit.distance = distance;
    hit.collider = p.collider;
    hit.rigidbody = p.body != nullptr ? p.body->rigidbody : nullptr;
    hit.triangleIndex = triangle;
    return hit;
}

// Shared by SphereCast and CapsuleCast, which sync and check the radius first. `radius` is how far
// the shape reaches from its centre, not necessarily its own radius.
RaycastHit Sweep(PhysicsImpl& impl, const btConvexShape& shape, const Vector3& from,
                 const Quaternion& rotation, const Vector3& direction, float maxDistance, float radius,
                 const QueryFilter& filter) {
    Vector3 dir;
    if (!Direction(direction, maxDistance, dir) || !IsFinite(from)) {
        return {};
    }
    float length = maxDistance;
    // The bounds grow by that reach, because a shape can hit something even when its centre passes
    // outside them.
    if (!ClipToWorld(impl.broadphase, from, dir, radius, length)) {
        return {};
    }
    ClosestSweep cb(impl, filter);
    const btQuaternion q = ToBt(rotation);
    // Both ends use the same rotation, so the shape slides without turning.
    impl.dynamics.convexSweepTest(&shape, btTransform(q, ToBt(from)),
                                  btTransform(q, ToBt(from + dir * length)), cb);
    if (cb.proxy == nullptr) {
        return {};
    }
    // The distance is how far the shape's centre travelled, not the distance to the contact point:
    // a fraction of 0.5 over a clipped length of 61 gives 30.5.
    return MakeHit(*cb.proxy, FromBt(cb.point), cb.normal, cb.m_closestHitFraction * length, cb.triangle);
}

}  // namespace

// The rigidbody's transform takes precedence over that of the collider that was hit; a miss, with
// neither set, gives null.
Transform* RaycastHit::transform() const {
    if (rigidbody != nullptr) {
        return &rigidbody->transform();
    }
    return collider != nullptr ? &collider->transform() : nullptr;
}

RaycastHit PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Must come before the bounds are read and the ray is cast, so that both work on the synced
    // simulation.
    if (autoSyncTransforms) {
        impl_->Sync(false);
    }
    Vector3 dir;
    if (!Direction(direction, maxDistance, dir) || !IsFinite(origin)) {
        return {};
    }
    float length = maxDistance;
    if (!ClipToWorld(impl_->broadphase, origin, dir, 0.0f, length)) {
        return {};
    }
    const QueryFilter filter = impl_->MakeFilter(layerMask, triggers);
    ClosestRay cb(*impl_, filter);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    impl_->dynamics.rayTest(from, to, cb);
    if (cb.proxy == nullptr) {
        return {};
    }
    const float distance = cb.m_closestHitFraction * length;
    // The hit point is rebuilt from the distance, so point and distance agree along the ray.
    return MakeHit(*cb.proxy, origin + dir * distance, cb.normal, distance, cb.triangle);
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> out,
                             float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) {
        impl_->Sync(false);
    }
    Vector3 dir;
    if (!Direction(direction, maxDistance, dir) || !IsFinite(origin)) {
        return 0;
    }
    float length = maxDistance;
    if (!ClipToWorld(impl_->broadphase, origin, dir, 0.0f, length)) {
        return 0;
    }
    const QueryFilter filter = impl_->MakeFilter(layerMask, triggers);
    // Reused between calls to save allocations, so it must be cleared first.
    auto& records = impl_->hitRecords;
    records.clear();
    AllRays cb(*impl_, filter, records);
    impl_->dynamics.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    // Equal fractions fall back to the colliders' order, which keeps the result independent of the
    // order in which Bullet reports them.
    std::sort(records.begin(), records.end(), [](const HitRecord& x, const HitRecord& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.proxy->order < y.proxy->order;
    });
    // Truncation comes after the sort, so a short span gets the nearest hits: five hits with room
    // for two write the nearest two and return 2, not 5.
    const size_t n = std::min(records.size(), out.size());
    for (size_t i = 0; i < n; ++i) {
        const HitRecord& r = records[i];
        const float distance = r.fraction * length;
        out[i] = MakeHit(*r.proxy, origin + dir * distance, r.normal, distance, r.triangle);
    }
    return static_cast<int>(n);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    // AllRays keeps one record per collider, so colliderCount() slots are enough. The inner call
    // fills the vector through a span before resize cuts it to the count.
    std::vector<RaycastHit> hits(static_cast<size_t>(std::max(16, colliderCount())));
    hits.resize(static_cast<size_t>(RaycastAll(origin, direction, hits, maxDistance, layerMask, triggers)));
    return hits;
}

// Passes the unnormalised delta with its length as the limit. Equal points give a zero delta,
// which Raycast treats as a miss; Raycast also does the sync.
RaycastHit PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask,
                                  QueryTriggerInteraction triggers) {
    const Vector3 delta = end - start;
    return Raycast(start, delta, glm::length(delta), layerMask, triggers);
}

RaycastHit PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                    float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) {
        impl_->Sync(false);
    }
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        return {};
    }
    const btSphereShape sphere(radius);
    return Sweep(*impl_, sphere, origin, glm::identity<Quaternion>(), direction, maxDistance, radius,
                 impl_->MakeFilter(layerMask, triggers));
}

RaycastHit PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                                     const Vector3& direction, float maxDistance, uint32_t layerMask,
                                     QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) {
        impl_->Sync(false);
    }
    if (!(radius > 0.0f) || !std::isfinite(radius) || !IsFinite(point1) || !IsFinite(point2)) {
        return {};
    }
    const Vector3 axis = point2 - point1;
    const float length = glm::length(axis);
    const QueryFilter filter = impl_->MakeFilter(layerMask, triggers);
    const Vector3 centre = (point1 + point2) * 0.5f;
    // Points this close leave no usable axis, and dividing by the length would be unstable, so the
    // capsule becomes a sphere at the midpoint.
    if (length < 1e-5f) {
        const btSphereShape sphere(radius);
        return Sweep(*impl_, sphere, centre, glm::identity<Quaternion>(), direction, maxDistance, radius,
                     filter);
    }
    // Bullet's capsule height runs between the cap centres and leaves out the caps. Points (0, 0,
    // 0) and (0, 2, 0) with radius 0.5 give height 2, centre (0, 1, 0) and a reach of 0.5 + 1 =
    // 1.5.
    const btCapsuleShape capsule(radius, length);
    // Turns the upright capsule, which Bullet builds along its local Y axis, onto the segment.
    const Quaternion rotation(Math::kUp, axis / length);
    return Sweep(*impl_, capsule, centre, rotation, direction, maxDistance, radius + length * 0.5f, filter);
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> out,
                                uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) {
        impl_->Sync(false);
    }
    if (!(radius > 0.0f) || !std::isfinite(radius) || !IsFinite(center)) {
        return 0;
    }
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world; contactTest only checks it against the
    // objects there.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    const QueryFilter filter = impl_->MakeFilter(layerMask, triggers);
    auto& found = impl_->overlapScratch;
    found.clear();
    Overlaps cb(*impl_, filter, query, found);
    impl_->dynamics.contactTest(&query, cb);
    // Sorting before the cut means that a short span receives the colliders with the lowest order.
    std::sort(found.begin(), found.end(),
              [](const ColliderProxy* x, const ColliderProxy* y) { return x->order < y->order; });
    const size_t n = std::min(found.size(), out.size());
    for (size_t i = 0; i < n; ++i) {
        out[i] = found[i]->collider;
    }
    return static_cast<int>(n);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> result(static_cast<size_t>(std::max(16, colliderCount())));
    result.resize(static_cast<size_t>(OverlapSphere(center, radius, result, layerMask, triggers)));
    return result;
}

// One slot is enough for a yes or no, but the search still gathers every overlap before the count
// is cut to 1.
bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, uint32_t layerMask,
                               QueryTriggerInteraction triggers) {
    Collider* first[1];
    return OverlapSphere(center, radius, first, layerMask, triggers) > 0;
}

}  // namespace Zundrel::Engine
