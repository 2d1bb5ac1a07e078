// What may touch what: the broadphase pair filter, the layer matrix, ignored pairs, queries.

#include <bit>

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace Zundrel::Engine::Detail {

// Bullet calls this when the boxes of two objects overlap. An object whose user pointer is null
// pairs with anything; the rest is up to ShouldPair.
bool PhysicsImpl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                      btBroadphaseProxy* proxy1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const PhysicsObject* a = InfoOf(o0);
    const PhysicsObject* b = InfoOf(o1);
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return impl->ShouldPair(*a, *b);
}

// Walks the set bits of bitsA from the lowest: 0b1010 gives layer 1, then bits &= bits - 1 leaves
// 0b1000 and gives layer 3. One allowed layer is enough, and no bits on either side gives false.
// The masks of A's layers alone are read, so the answer is the same both ways round because
// IgnoreLayerCollision changes both masks together.
bool PhysicsImpl::LayersCollide(uint32_t bitsA, uint32_t bitsB) const {
    for (uint32_t bits = bitsA; bits != 0; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        if ((layerMasks[static_cast<size_t>(layer)] & bitsB) != 0) {
            return true;
        }
    }
    return false;
}

bool PhysicsImpl::IsIgnored(const Collider& a, const Collider& b) const {
    const Handle ha = a.GetHandle();
    const Handle hb = b.GetHandle();
    for (const IgnoredPair& p : ignored) {
        if ((p.a == ha && p.b == hb) || (p.a == hb && p.b == ha)) {
            return true;
        }
    }
    return false;
}

// Decides for two single colliders, where ShouldPair sees the merged layers of a whole body. The
// ignored list is a linear search, so it comes last and is skipped when empty.
bool PhysicsImpl::ChildrenMayTouch(const ColliderProxy& a, const ColliderProxy& b) const {
    if (a.body != nullptr && a.body == b.body) {
        return false;
    }
    if (!LayersCollide(a.layerBits, b.layerBits)) {
        return false;
    }
    return ignored.empty() || !IsIgnored(*a.collider, *b.collider);
}

namespace {

const BodyProxy* BodyOfObject(const PhysicsObject& o) {
    return o.isBody ? static_cast<const BodyProxy*>(&o) : static_cast<const ColliderProxy&>(o).body;
}

}  // namespace

bool PhysicsImpl::ShouldPair(const PhysicsObject& a, const PhysicsObject& b) const {
    if (a.motion == Motion::Static && b.motion == Motion::Static) {
        return false;
    }
    // Two solid objects need a dynamic one among them. A trigger skips this block, so it still
    // pairs with kinematic objects and with a controller whose blocksBodies is false.
    if (!a.trigger && !b.trigger) {
        if (a.motion != Motion::Dynamic && b.motion != Motion::Dynamic) {
            return false;
        }
        if (!a.blocksBodies || !b.blocksBodies) {
            return false;
        }
    }
    // Two colliders without a body both give null here, which must not count as the same body.
    const BodyProxy* bodyA = BodyOfObject(a);
    if (bodyA != nullptr && bodyA == BodyOfObject(b)) {
        return false;
    }
    if (!LayersCollide(a.layerBits, b.layerBits)) {
        return false;
    }
    // A body's layerBits merge those of its colliders, so some child pair has passed the matrix by
    // now; without ignored pairs that settles it.
    if (ignored.empty()) {
        return true;
    }
    // Some child pair must be allowed for the objects to meet at all.
    auto forEachLeaf = [](const PhysicsObject& o, auto&& fn) {
        if (o.isBody) {
            for (const ColliderProxy* c : static_cast<const BodyProxy&>(o).children) {
                if (fn(*c)) {
                    return true;
                }
            }
            return false;
        }
        return fn(static_cast<const ColliderProxy&>(o));
    };
    // With two children against one collider, ignoring one of the two pairs still lets the objects
    // meet, and ChildShapePair then drops the ignored child. Ignoring both keeps them apart.
    return forEachLeaf(a, [&](const ColliderProxy& ca) {
        return forEachLeaf(b, [&](const ColliderProxy& cb) { return ChildrenMayTouch(ca, cb); });
    });
}

ColliderProxy* PhysicsImpl::Resolve(const btCollisionObject* object, int childIndex) {
    const PhysicsObject* info = InfoOf(object);
    if (info == nullptr) {
        return nullptr;
    }
    if (!info->isBody) {
        return const_cast<ColliderProxy*>(static_cast<const ColliderProxy*>(info));
    }
    const auto* body = static_cast<const BodyProxy*>(info);
    if (body->compound != nullptr) {
        if (childIndex < 0 || childIndex >= body->compound->getNumChildShapes()) {
            return nullptr;
        }
        return static_cast<ColliderProxy*>(body->compound->getChildShape(childIndex)->getUserPointer());
    }
    return body->children.empty() ? nullptr : body->children.front();
}

ColliderProxy* PhysicsImpl::ResolveShape(const btCollisionObject* object, const btCollisionShape* shape,
                                         int childIndex) {
    // The shape's own pointer names the collider without an index. The object must carry a
    // PhysicsObject too, or the shape's pointer might not be a ColliderProxy.
    if (shape != nullptr && shape->getUserPointer() != nullptr && InfoOf(object) != nullptr) {
        return static_cast<ColliderProxy*>(shape->getUserPointer());
    }
    return Resolve(object, childIndex);
}

bool PhysicsImpl::Passes(const QueryFilter& filter, const ColliderProxy& proxy) const {
    if ((proxy.layerBits & filter.layerMask) == 0) {
        return false;
    }
    if (proxy.trigger && !filter.hitTriggers) {
        return false;
    }
    if (filter.collidesWithLayer >= 0 &&
        (layerMasks[static_cast<size_t>(filter.collidesWithLayer)] & proxy.layerBits) == 0) {
        return false;
    }
    if (filter.ignoringFor != nullptr && !ignored.empty() &&
        IsIgnored(*filter.ignoringFor, *proxy.collider)) {
        return false;
    }
    return true;
}

// Tests a whole object by its merged layer bits, so a body may pass here while one of its
// colliders fails Passes. Ignored pairs are not looked at.
bool PhysicsImpl::PassesObject(const QueryFilter& filter, const btCollisionObject* object) const {
    if (object == filter.exclude) {
        return false;
    }
    const PhysicsObject* info = InfoOf(object);
    if (info == nullptr || (info->layerBits & filter.layerMask) == 0) {
        return false;
    }
    if (info->trigger && !filter.hitTriggers) {
        return false;
    }
    if (filter.collidesWithLayer >= 0 &&
        (layerMasks[static_cast<size_t>(filter.collidesWithLayer)] & info->layerBits) == 0) {
        return false;
    }
    return true;
}

QueryFilter PhysicsImpl::MakeFilter(uint32_t layerMask, QueryTriggerInteraction triggers) const {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && owner.queriesHitTriggers);
    return f;
}

}  // namespace Zundrel::Engine::Detail
