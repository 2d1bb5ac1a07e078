// The character controller's kinematic mover: a capsule swept through the world in three passes
// (up, sideways, down), sliding along what it meets.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Guarded.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace Zundrel::Engine {

using namespace Detail;

namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
constexpr int kMaxHits = 8;
// Gap kept short of a hit along the move, so the next sweep does not start inside.
constexpr float kBackOff = 0.001f;
// Hits whose normal does not face the move (touching while sliding past) are not obstacles.
constexpr float kFacing = -1e-4f;

struct SweepResult {
    bool hit = false;
    float travel = 0.0f;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    ColliderProxy* proxy = nullptr;
};

// What the controller may bump into: solid, colliding by the layer matrix, not ignored.
struct MoverFilter {
    const PhysicsImpl& impl;
    QueryFilter filter;

    bool Object(const btCollisionObject* object) const {
        if (!impl.PassesObject(filter, object)) {
            return false;
        }
        const PhysicsObject* info = PhysicsImpl::InfoOf(object);
        return info->blocksBodies;
    }
    bool Accepts(const ColliderProxy& proxy) const { return impl.Passes(filter, proxy); }
};

struct MoverSweep final : btCollisionWorld::ConvexResultCallback {
    MoverSweep(const MoverFilter& f, const btVector3& d) : filter(f), direction(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* c = PhysicsImpl::Resolve(r.m_hitCollisionObject, child);
        if (c == nullptr || !filter.Accepts(*c)) {
            return m_closestHitFraction;
        }
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() < 1e-12f) {
            return m_closestHitFraction;
        }
        n.normalize();
        if (n.dot(direction) > kFacing) {
            return m_closestHitFraction;
        }
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            proxy = c;
            point = r.m_hitPointLocal;
            normal = n;
        }
        return m_closestHitFraction;
    }
    const MoverFilter& filter;
    btVector3 direction;
    ColliderProxy* proxy = nullptr;
    btVector3 point{0.0f, 0.0f, 0.0f};
    btVector3 normal{0.0f, 0.0f, 0.0f};
};

struct GroundProbe final : btCollisionWorld::RayResultCallback {
    explicit GroundProbe(const MoverFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* c = PhysicsImpl::Resolve(r.m_collisionObject, child);
        if (c == nullptr || !filter.Accepts(*c)) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    const MoverFilter& filter;
    btVector3 normal{0.0f, 1.0f, 0.0f};
};

struct Penetrations final : btCollisionWorld::ContactResultCallback {
    Penetrations(const MoverFilter& f, const btCollisionObject& p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        const float depth = -cp.getDistance();
        if (depth <= 1e-4f || depth <= deepest) {
            return 0.0f;
        }
        const bool zeroIsProbe = w0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = zeroIsProbe ? w1 : w0;
        ColliderProxy* c = PhysicsImpl::ResolveShape(other->getCollisionObject(), other->getCollisionShape(),
                                                     zeroIsProbe ? index1 : index0);
        if (c == nullptr || !filter.Accepts(*c)) {
            return 0.0f;
        }
        deepest = depth;
        // The normal on B points from B towards A.
        push = FromBt(zeroIsProbe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        return 0.0f;
    }
    const MoverFilter& filter;
    const btCollisionObject& probe;
    float deepest = 0.0f;
    Vector3 push{0.0f};
};

struct RecordedHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 direction{0.0f};
    float length = 0.0f;
};

// One Move: the capsule, what it may hit, and what it hit.
class Mover {
public:
    Mover(PhysicsImpl& impl, CharacterController& controller, const btCollisionObject* self, float radius,
          float halfCylinder)
        : impl_(impl),
          controller_(controller),
          filter_{impl, MakeFilter(controller, self)},
          radius_(radius),
          halfCylinder_(halfCylinder),
          skin_(std::max(0.0f, controller.skinWidth)),
          sweepShape_(radius + skin_, 2.0f * halfCylinder),
          slopeCos_(std::cos(glm::radians(std::clamp(controller.slopeLimit, 0.0f, 90.0f)))),
          stepOffset_(std::max(0.0f, controller.stepOffset)) {}

    // Pushes the capsule out to its skin from colliders it overlaps (one deepest contact at a time).
    Vector3 Recover(Vector3 pos) {
        btCollisionObject probe;
        probe.setCollisionShape(&sweepShape_);
        for (int i = 0; i < kMaxRecoveries; ++i) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
            Penetrations cb(filter_, probe);
            impl_.dynamics.contactTest(&probe, cb);
            if (cb.deepest <= 0.0f) {
                break;
            }
            pos += cb.push * (cb.deepest + kBackOff);
        }
        return pos;
    }

    // One try at the move: where it ends, what it touched and what it hit.
    struct Attempt {
        Vector3 pos{0.0f};
        CollisionFlags flags = kCollisionNone;
        bool lifted = false;
        bool keep = true;          // false: the lift landed it on something it cannot stand on
        bool sideBlocked = false;  // the sideways pass ran into something
        std::array<RecordedHit, kMaxHits> hits{};
        int hitCount = 0;
    };

    // The three passes from `begin`, with or without the step lift.
    Attempt Try(const Vector3& begin, const Vector3& motion, bool allowLift) {
        hitCount_ = 0;
        Attempt a;
        a.pos = begin;
        a.flags = Run(a.pos, motion, allowLift, begin.y, a.keep, a.lifted, a.sideBlocked);
        a.hits = hits_;
        a.hitCount = hitCount_;
        return a;
    }
    void Use(const Attempt& a) {
        hits_ = a.hits;
        hitCount_ = a.hitCount;
    }

    // The three passes; false in `keep` when the step lift landed the capsule on something it cannot
    // stand on (too steep, or higher than a step), so the move is tried again without the lift.
    CollisionFlags Run(Vector3& pos, const Vector3& motion, bool allowLift, float startY, bool& keep,
                       bool& lifted, bool& sideBlocked) {
        CollisionFlags flags = kCollisionNone;
        const float up = std::max(motion.y, 0.0f);
        const float down = std::max(-motion.y, 0.0f);
        const Vector3 side(motion.x, 0.0f, motion.z);
        const float sideLength = glm::length(side);
        const bool lifts = allowLift && sideLength > 1e-6f && stepOffset_ > 0.0f &&
                           (controller_.isGrounded() || down > 0.0f);
        const float lift = lifts ? stepOffset_ : 0.0f;
        lifted = lifts;
        feetY_ = startY - halfCylinder_ - radius_;

        float raised = 0.0f;
        if (up + lift > 0.0f) {
            const SweepResult r = Sweep(pos, Math::kUp * (up + lift));
            raised = r.travel;
            pos.y += raised;
            if (r.hit && up > 0.0f) {
                flags = static_cast<CollisionFlags>(flags | kCollisionAbove);
                Record(r, Math::kUp, std::min(raised, up));
            }
        }
        const float liftUsed = std::max(0.0f, raised - up);
        if (sideLength > 1e-6f) {
            sideBlocked = SlideSide(pos, side, flags);
        }
        bool steep = false;
        if (down + liftUsed > 0.0f) {
            SlideDown(pos, down + liftUsed, flags, steep);
        }
        keep = !(lifts && steep);
        return flags;
    }

    // Tells the components on the controller's object about each collider it ran into.
    void DeliverHits() {
        const Ref<CharacterController> self(&controller_);
        for (int i = 0; i < hitCount_; ++i) {
            const RecordedHit& h = hits_[static_cast<size_t>(i)];
            CharacterController* cc = self.Get();
            if (cc == nullptr) {
                return;
            }
            const Ref<SceneObject> object(&cc->gameObject());
            // By component index over the list as it stands at each call, so a handler that adds or
            // removes components moves the walk as it always did.
            for (size_t k = 0;; ++k) {
                SceneObject* o = object.Get();
                Collider* other = h.collider.Get();
                if (o == nullptr || other == nullptr || self.Get() == nullptr ||
                    k >= o->components().size() || o->IsBeingDestroyed() || !o->activeInHierarchy()) {
                    break;
                }
                const ColliderProxy::HitHandler* next = NextHandler(*self.Get(), *o, k);
                if (next == nullptr) {
                    break;
                }
                k = next->index;
                Component* c = next->component;
                IControllerColliderHitHandler* handler = next->handler;
                if (!c->isActiveAndEnabled() || c->IsBeingDestroyed()) {
                    continue;
                }
                ControllerColliderHit hit;
                hit.controller = self.Get();
                hit.collider = other;
                hit.rigidbody = h.rigidbody.Get();
                hit.point = h.point;
                hit.normal = h.normal;
                hit.moveDirection = h.direction;
                hit.moveLength = h.length;
                Guarded(*c, "OnControllerColliderHit", [&] { handler->OnControllerColliderHit(hit); });
            }
        }
    }

private:
    // The first hit handler at component index `from` or later; the list of them is found once and
    // kept on the controller's proxy until the object's components change.
    const ColliderProxy::HitHandler* NextHandler(CharacterController& cc, const SceneObject& o, size_t from) {
        ColliderProxy* proxy = PhysicsImpl::ProxyOf(cc);
        if (proxy == nullptr) {
            // Taken out of the world by an earlier handler: look it up directly.
            const auto& components = o.components();
            for (size_t k = from; k < components.size(); ++k) {
                if (auto* handler = dynamic_cast<IControllerColliderHitHandler*>(components[k].get())) {
                    looseHandler_ = {k, components[k].get(), handler};
                    return &looseHandler_;
                }
            }
            return nullptr;
        }
        if (!proxy->hitHandlersFound || proxy->hitHandlersVersion != o.componentsVersion()) {
            proxy->hitHandlers.clear();
            const auto& components = o.components();
            for (size_t k = 0; k < components.size(); ++k) {
                if (auto* handler = dynamic_cast<IControllerColliderHitHandler*>(components[k].get())) {
                    proxy->hitHandlers.push_back({k, components[k].get(), handler});
                }
            }
            proxy->hitHandlersVersion = o.componentsVersion();
            proxy->hitHandlersFound = true;
        }
        for (const ColliderProxy::HitHandler& entry : proxy->hitHandlers) {
            if (entry.index >= from) {
                return &entry;
            }
        }
        return nullptr;
    }

    static QueryFilter MakeFilter(const CharacterController& cc, const btCollisionObject* self) {
        QueryFilter f;
        f.layerMask = kAllLayers;
        f.hitTriggers = false;
        f.exclude = self;
        f.ignoringFor = &cc;
        f.collidesWithLayer = cc.gameObject().layer();
        return f;
    }

    SweepResult Sweep(const Vector3& pos, const Vector3& delta) {
        SweepResult result;
        const float length = glm::length(delta);
        if (length < 1e-6f) {
            return result;
        }
        const Vector3 dir = delta / length;
        MoverSweep cb(filter_, ToBt(dir));
        const btQuaternion identity = btQuaternion::getIdentity();
        impl_.dynamics.convexSweepTest(&sweepShape_, btTransform(identity, ToBt(pos)),
                                       btTransform(identity, ToBt(pos + delta)), cb);
        if (cb.proxy == nullptr) {
            result.travel = length;
            return result;
        }
        result.hit = true;
        result.travel = std::max(0.0f, cb.m_closestHitFraction * length - kBackOff);
        result.point = FromBt(cb.point);
        result.normal = FromBt(cb.normal);
        result.proxy = cb.proxy;
        return result;
    }

    // The face under a contact: a short ray down next to the point. A contact off the capsule's
    // axis is an edge whose top lies away from the axis (over a face, the contact would be under the
    // axis), so the ray is nudged that way and a step's edge reads as the flat top it belongs to.
    Vector3 GroundNormal(const Vector3& pos, const SweepResult& r) {
        Vector3 fromAxis(r.point.x - pos.x, 0.0f, r.point.z - pos.z);
        const float d = glm::length(fromAxis);
        Vector3 origin = r.point + Math::kUp * 0.05f;
        if (d > 1e-3f) {
            origin += fromAxis / d * 0.01f;
        }
        GroundProbe cb(filter_);
        impl_.dynamics.rayTest(ToBt(origin), ToBt(origin - Math::kUp * 0.1f), cb);
        if (!cb.hasHit()) {
            return r.normal;
        }
        const btScalar n = cb.normal.length();
        return n > 0.0f ? FromBt(cb.normal / n) : r.normal;
    }

    // True when something was in the way.
    bool SlideSide(Vector3& pos, const Vector3& side, CollisionFlags& flags) {
        const Vector3 intended = glm::normalize(side);
        Vector3 remaining = side;
        bool blocked = false;
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = glm::length(remaining);
            if (length < 1e-5f) {
                break;
            }
            const Vector3 dir = remaining / length;
            const SweepResult r = Sweep(pos, remaining);
            pos += dir * r.travel;
            if (!r.hit) {
                break;
            }
            blocked = true;
            flags = static_cast<CollisionFlags>(flags | kCollisionSides);
            Record(r, dir, r.travel);
            Vector3 n = r.normal;
            // Too steep, or touched above what a step may be: a wall, slid along horizontally.
            const bool wall = n.y < slopeCos_ || r.point.y - feetY_ > stepOffset_ + 1e-3f;
            if (wall) {
                n.y = 0.0f;
                const float h = glm::length(n);
                if (h < 1e-4f) {
                    break;
                }
                n /= h;
            }
            remaining -= dir * r.travel;
            remaining -= n * glm::dot(remaining, n);
            if (glm::dot(remaining, intended) <= 1e-6f) {
                break;
            }
        }
        return blocked;
    }

    void SlideDown(Vector3& pos, float amount, CollisionFlags& flags, bool& steep) {
        Vector3 remaining = -Math::kUp * amount;
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = glm::length(remaining);
            if (length < 1e-5f) {
                break;
            }
            const Vector3 dir = remaining / length;
            const SweepResult r = Sweep(pos, remaining);
            pos += dir * r.travel;
            if (!r.hit) {
                break;
            }
            flags = static_cast<CollisionFlags>(flags | kCollisionBelow);
            Record(r, dir, r.travel);
            // Standing needs a walkable face no higher above the starting feet than a step.
            const bool reachable = r.point.y - feetY_ <= stepOffset_ + 1e-3f;
            if (reachable && GroundNormal(pos, r).y >= slopeCos_ - 1e-4f) {
                break;
            }
            // Too steep to stand on: slide down along it (and remember it for the lift's sake).
            steep = true;
            remaining -= dir * r.travel;
            remaining -= r.normal * glm::dot(remaining, r.normal);
            if (remaining.y > -1e-6f) {
                break;
            }
        }
    }

    void Record(const SweepResult& r, const Vector3& direction, float length) {
        if (r.proxy == nullptr) {
            return;
        }
        Collider* c = r.proxy->collider;
        for (int i = 0; i < hitCount_; ++i) {
            if (hits_[static_cast<size_t>(i)].collider == c) {
                return;
            }
        }
        if (hitCount_ == kMaxHits) {
            return;
        }
        RecordedHit& h = hits_[static_cast<size_t>(hitCount_++)];
        h.collider = c;
        h.rigidbody = r.proxy->body != nullptr ? r.proxy->body->rigidbody : nullptr;
        h.point = r.point;
        h.normal = r.normal;
        h.direction = direction;
        h.length = length;
    }

    PhysicsImpl& impl_;
    CharacterController& controller_;
    MoverFilter filter_;
    float radius_;        // of the capsule itself
    float halfCylinder_;  // half the straight part
    float skin_;
    btCapsuleShape sweepShape_;  // the capsule grown by the skin
    float slopeCos_;
    float stepOffset_;
    float feetY_ = 0.0f;  // bottom of the capsule at the start of the move
    std::array<RecordedHit, kMaxHits> hits_{};
    int hitCount_ = 0;
    ColliderProxy::HitHandler looseHandler_;  // NextHandler's answer without a proxy
};

}  // namespace

void PhysicsImpl::PlaceController(ColliderProxy& p, const Vector3&) {
    Vector3 position, scale;
    Quaternion rotation;
    if (!ShapePose(*p.collider, position, rotation, scale)) {
        return;
    }
    p.position = position;
    p.rotation = rotation;
    if (p.object != nullptr) {
        p.object->setWorldTransform(ToBt(position, rotation));
        if (p.inWorld) {
            dynamics.updateSingleAabb(p.object.get());
        }
    }
}

CollisionFlags PhysicsImpl::MoveController(CharacterController& cc, const Vector3& motion) {
    if (owner.autoSyncTransforms) {
        Sync(false);
    }
    ColliderProxy* p = cc.proxy_;
    if (p == nullptr || p->refused || p->shape == nullptr) {
        cc.flags_ = kCollisionNone;
        cc.velocity_ = Vector3(0.0f);
        return kCollisionNone;
    }
    Transform& t = cc.transform();
    const Vector3 before = t.position();
    const Vector3 scale = glm::abs(t.lossyScale());
    const float radius = cc.radius * std::max(scale.x, scale.z);
    const float height = std::max(cc.height * scale.y, 2.0f * radius);
    const float halfCylinder = height * 0.5f - radius;
    const Vector3 offset = cc.center * scale;

    Mover mover(*this, cc, p->object.get(), radius, halfCylinder);
    Vector3 start = before + offset;
    if (cc.enableOverlapRecovery) {
        start = mover.Recover(start);
    }
    const Vector3 begin = start;
    // With the step lift first. Landing somewhere it cannot stand, or blocked at the lifted height
    // (a low ceiling's edge) where the plain move may get further, it tries without.
    auto chosen = mover.Try(begin, motion, true);
    if (chosen.lifted && (!chosen.keep || chosen.sideBlocked)) {
        const auto plain = mover.Try(begin, motion, false);
        const Vector3 along(motion.x, 0.0f, motion.z);
        auto progress = [&](const Vector3& end) { return glm::dot(end - begin, along); };
        if (!chosen.keep || progress(plain.pos) > progress(chosen.pos) + 1e-5f) {
            chosen = plain;
        }
    }
    mover.Use(chosen);
    const Vector3 pos = chosen.pos;
    const CollisionFlags flags = chosen.flags;
    t.SetPosition(pos - offset);
    PlaceController(*p, pos);
    const float dt = world.clock.deltaTime;
    cc.velocity_ = dt > 0.0f ? (t.position() - before) / dt : Vector3(0.0f);
    cc.flags_ = flags;
    mover.DeliverHits();
    return flags;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!Detail::IsFinite(motion)) {
        Log::Error("Physics: CharacterController.Move on '" + gameObject().name +
                   "' with a motion that is not a number; ignored");
        return kCollisionNone;
    }
    if (!isActiveAndEnabled()) {
        return kCollisionNone;
    }
    if (glm::length(motion) < minMoveDistance) {
        velocity_ = Vector3(0.0f);
        return flags_;
    }
    PhysicsWorld* physics = world().Get<PhysicsWorld>();
    if (physics == nullptr) {
        transform().Translate(motion);
        const float dt = world().clock.deltaTime;
        velocity_ = dt > 0.0f ? motion / dt : Vector3(0.0f);
        flags_ = kCollisionNone;
        return flags_;
    }
    return physics->impl_->MoveController(*this, motion);
}

}  // namespace Zundrel::Engine
