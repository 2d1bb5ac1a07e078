/*
 * Turns Bullet's contact manifolds into one entry per pair of colliders and tells the components
 * on both sides when a contact begins, lasts or ends. Update runs Gather to build the new list,
 * merges it with the previous one by key, then has Deliver send exits, enters and stays in that
 * order. Both lists stay sorted by key, which the merge and Find depend on. Handlers may remove
 * colliders while events go out, so pending enters and stays are kept as keys and looked up again,
 * and each delivery works on a copy.
 */
#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace Zundrel::Engine::Detail {

namespace {

// Solid shapes this close count as touching, so resting bodies do not flicker in and out.
constexpr float kContactOffset = 0.01f;

// Pairs sort by when their colliders joined the world, earlier first, so callbacks come in an
// order that depends only on the scene's history.
uint64_t KeyOf(const ColliderProxy& a, const ColliderProxy& b) {
    // The lower order fills the high half, so both argument orders give the same key: orders 3 and
    // 7 give (3 << 32) | 7 either way. The mask keeps each order within its own 32 bits.
    const uint64_t oa = a.order & 0xFFFFFFFFu;
    const uint64_t ob = b.order & 0xFFFFFFFFu;
    return oa < ob ? (oa << 32) | ob : (ob << 32) | oa;
}

Vector3 VelocityOf(const ColliderProxy& p) {
    if (p.body != nullptr) {
        // By now the solver has already changed a dynamic body's velocity, so the value saved
        // before the step is used; other bodies report Bullet's current one.
        return p.body->motion == Motion::Dynamic ? p.body->preStepVelocity
                                                 : FromBt(p.body->body->getLinearVelocity());
    }
    if (p.collider->type() == ColliderType::CharacterController) {
        return static_cast<const CharacterController*>(p.collider)->velocity();
    }
    // Static colliders do not move.
    return Vector3(0.0f);
}

// Calls `call` on every enabled component of `object` that overrides one of `callbacks`; stops when
// `call` returns false (the other collider is gone). The rest would only run Component's no-ops.
// Index loop: handlers may add or destroy components.
template <class Fn>
void ForEachReceiver(SceneObject* object, uint8_t callbacks, Fn&& call) {
    // A cheap test on the whole object that avoids walking its components when none could respond.
    if (!object->MayReceive(callbacks)) {
        return;
    }
    // Resolved again on every pass, since a handler may destroy the object between two components.
    const Ref<SceneObject> ref(object);
    for (size_t i = 0;; ++i) {
        SceneObject* o = ref.Get();
        // Objects asked to go hear no more; one being deactivated still has enabled components
        // mid-cascade.
        if (o == nullptr || i >= o->components().size() || o->IsBeingDestroyed() || !o->activeInHierarchy()) {
            return;
        }
        Component* c = o->components()[i].get();
        // Skips this component only; the ones after it may still want the call.
        if (!c->Overrides(callbacks) || !c->isActiveAndEnabled() || c->IsBeingDestroyed()) {
            continue;
        }
        if (!call(*c)) {
            return;
        }
    }
}

// False when no object on either side (the colliders' and their bodies') has a component that hears
// this kind of contact: the pair costs no copy and no walk.
bool AnyReceiver(const ContactEntry& e) {
    const uint8_t callbacks = e.trigger ? kCallbackTrigger : kCallbackCollision;
    auto hears = [callbacks](const Component* c) {
        return c != nullptr && c->gameObject().MayReceive(callbacks);
    };
    // Handles that no longer resolve, and sides without a body, count as not hearing.
    return hears(e.a.Get()) || hears(e.b.Get()) || hears(e.bodyA.Get()) || hears(e.bodyB.Get());
}

}  // namespace

// Binary search, valid only while entries_ is sorted by key. The pointer goes stale once entries_
// changes, so callers must not hold it across a handler.
ContactEntry* ContactTracker::Find(uint64_t key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const ContactEntry& e, uint64_t k) { return e.key < k; });
    return it != entries_.end() && it->key == key ? &*it : nullptr;
}

// Collects the touching points in manifold order, sorts them by pair through runs, then merges
// them into samples_. It leaves entries_ alone, so Update can still compare against the previous
// state.
void ContactTracker::Gather(btDispatcher& dispatcher) {
    gathered_.clear();
    order_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) {
            continue;
        }
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = manifold->getContactPoint(k);
            // Colliders are resolved for each point, not once per manifold, because the point's
            // index takes part in the lookup; one manifold can therefore feed several pairs.
            ColliderProxy* c0 = PhysicsImpl::Resolve(o0, pt.m_index0);
            ColliderProxy* c1 = PhysicsImpl::Resolve(o1, pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                continue;
            }
            const bool trigger = c0->trigger || c1->trigger;
            // Bullet also keeps points that are still apart. At a distance of 0.005 a solid pair
            // counts as touching, but a trigger pair does not, as triggers need contact or
            // overlap.
            if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) {
                continue;
            }
            // The collider that joined earlier is always side A, whichever way round Bullet lists
            // the two, so data from different manifolds agrees on its direction.
            const bool zeroIsA = c0->order < c1->order;
            Point s;
            s.a = zeroIsA ? c0 : c1;
            s.b = zeroIsA ? c1 : c0;
            s.key = KeyOf(*s.a, *s.b);
            s.trigger = trigger;
            // Velocity of B as seen from A; Deliver negates it for side B.
            s.relativeVelocity = VelocityOf(*s.b) - VelocityOf(*s.a);
            // Bullet's normal points from its second body towards its first. When the second one
            // is side A, the normal and impulse are negated and the two points swap.
            const Vector3 normalTo0 = FromBt(pt.m_normalWorldOnB);
            const Vector3 impulseOn0 = normalTo0 * pt.getAppliedImpulse();
            s.pointOnA = FromBt(zeroIsA ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
            s.pointOnB = FromBt(zeroIsA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
            s.normalToA = zeroIsA ? normalTo0 : -normalTo0;
            s.separation = pt.getDistance();
            s.impulse = zeroIsA ? impulseOn0 : -impulseOn0;
            // Consecutive points of one pair extend the last run. Keys 5, 5, 9, 5 give the runs 5
            // (first 0, count 2), 9 (first 2, count 1) and 5 (first 3, count 1). Sorting puts both
            // runs of 5 together, and they merge into one entry with three points.
            if (!order_.empty() && order_.back().key == s.key) {
                ++order_.back().count;
            } else {
                order_.push_back({s.key, static_cast<uint32_t>(gathered_.size()), 1});
            }
            gathered_.push_back(s);
        }
    }
    // Manifold order breaks ties, so the merged points come out the same every run (and std::sort, unlike
    // stable_sort, needs no scratch buffer). Runs of points are sorted, not the points.
    std::sort(order_.begin(), order_.end(),
              [](const Run& x, const Run& y) { return x.key != y.key ? x.key < y.key : x.first < y.first; });
    // One entry per collider pair, with up to kMaxContacts points.
    samples_.clear();
    for (const Run& run : order_) {
        for (uint32_t i = run.first; i < run.first + run.count; ++i) {
            const Point& s = gathered_[i];
            // Sorting made equal keys adjacent, so comparing with the last entry is enough to
            // detect a new pair. The first point also supplies the pair's relative velocity.
            if (samples_.empty() || samples_.back().key != s.key) {
                ContactEntry& e = samples_.emplace_back();
                e.key = s.key;
                e.a = s.a->collider;
                e.b = s.b->collider;
                e.bodyA = s.a->body != nullptr ? s.a->body->rigidbody : nullptr;
                e.bodyB = s.b->body != nullptr ? s.b->body->rigidbody : nullptr;
                e.trigger = s.trigger;
                e.sequence = i;
                e.relativeVelocity = s.relativeVelocity;
                e.impulse = s.impulse;
                e.count = 1;
                e.pointOnA[0] = s.pointOnA;
                e.pointOnB[0] = s.pointOnB;
                e.normalToA[0] = s.normalToA;
                e.separation[0] = s.separation;
                continue;
            }
            ContactEntry& merged = samples_.back();
            // Added for every point, even those beyond the kept maximum, so the total does not
            // depend on how many contacts are stored.
            merged.impulse += s.impulse;
            if (merged.count < Collision::kMaxContacts) {
                const auto n = static_cast<size_t>(merged.count++);
                merged.pointOnA[n] = s.pointOnA;
                merged.pointOnB[n] = s.pointOnB;
                merged.normalToA[n] = s.normalToA;
                merged.separation[n] = s.separation;
            }
        }
    }
}

// Compares the fresh contacts with those of the previous call and sends the events. Entries keep
// their entered flag from one call to the next, which is what tells a stay from an enter.
void ContactTracker::Update(btDispatcher& dispatcher) {
    // A handler that leads back here must not rebuild the lists that the outer call is still
    // walking.
    if (updating_) {
        return;
    }
    updating_ = true;
    Gather(dispatcher);
    exits_.clear();
    enters_.clear();
    stays_.clear();
    size_t i = 0, j = 0;
    // Merges two lists sorted by key: with old keys 2 and 5 and new keys 5 and 9, pair 2 exits, 5
    // stays and 9 enters.
    while (i < entries_.size() || j < samples_.size()) {
        if (j == samples_.size() || (i < entries_.size() && entries_[i].key < samples_[j].key)) {
            exits_.push_back(entries_[i++]);
        } else if (i == entries_.size() || samples_[j].key < entries_[i].key) {
            // Stays false until the enter is about to go out. A pair removed before then is owed
            // no exit.
            samples_[j].entered = false;
            enters_.push_back(samples_[j++].key);
        } else {
            ContactEntry& now = samples_[j++];
            const ContactEntry& before = entries_[i++];
            // A different collider reusing a slot is a new pair.
            const bool same = now.a == before.a && now.b == before.b;
            now.entered = same && before.entered;
            if (!same && before.entered) {
                exits_.push_back(before);
            }
            (now.entered ? stays_ : enters_).push_back(now.key);
        }
    }
    // From here entries_ holds the current contacts, so RemoveCollider called from a handler acts
    // on them. Pairs in exits_ are no longer in it and cannot get a second exit that way.
    entries_.swap(samples_);

    // Exits first: something leaving one volume for the next reads as left, then entered.
    for (const ContactEntry& e : exits_) {
        if (e.entered) {
            Deliver(e, Event::Exit);
        }
    }
    for (uint64_t key : enters_) {
        // Comes back null when an earlier handler removed one of the colliders.
        ContactEntry* e = Find(key);
        if (e == nullptr || e->entered) {
            continue;
        }
        // Set before the delivery, so a collider removed inside its own enter handler still gets
        // the matching exit. It is also set when nobody listens, so a component added later can
        // receive stay and exit.
        e->entered = true;
        if (!AnyReceiver(*e)) {
            continue;
        }
        const ContactEntry copy = *e;  // handlers may remove entries
        Deliver(copy, Event::Enter);
    }
    for (uint64_t key : stays_) {
        const ContactEntry* e = Find(key);
        // Listeners are checked on each update, as components may come and go while the contact
        // lasts.
        if (e == nullptr || !e->entered || !AnyReceiver(*e)) {
            continue;
        }
        const ContactEntry copy = *e;
        Deliver(copy, Event::Stay);
    }
    updating_ = false;
}

// Ends all contacts of one collider at once, without waiting for the next Update. Exits go only to
// pairs whose enter was marked.
void ContactTracker::RemoveCollider(Collider& collider) {
    const Handle h = collider.GetHandle();
    std::vector<ContactEntry> owed;
    auto touches = [&](const ContactEntry& e) { return e.a.GetHandle() == h || e.b.GetHandle() == h; };
    for (const ContactEntry& e : entries_) {
        if (touches(e) && e.entered) {
            owed.push_back(e);
        }
    }
    // Entries are erased before any handler runs. The handlers may come back here and change
    // entries_, and would otherwise find the same pairs again and send their exits twice. Erasing
    // this way keeps the rest in key order.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), touches), entries_.end());
    for (const ContactEntry& e : owed) {
        Deliver(e, Event::Exit);
    }
}

// Sends one event to side A, then to side B. The entry must stay unchanged throughout, so callers
// pass a copy or an element of a list that handlers do not alter.
void ContactTracker::Deliver(const ContactEntry& e, Event event) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    // An event needs both colliders to exist: if either is destroyed, neither side hears it, exits
    // included.
    if (a == nullptr || b == nullptr) {
        return;
    }
    // Each side: the collider's object, then its body's object when that is another one.
    auto receivers = [](Collider& self, const Ref<Rigidbody>& body, auto&& deliver) {
        SceneObject* own = &self.gameObject();
        Rigidbody* rb = body.Get();
        SceneObject* bodyObject = rb != nullptr ? &rb->gameObject() : nullptr;
        deliver(own);
        if (bodyObject != nullptr && bodyObject != own) {
            deliver(bodyObject);
        }
    };
    if (e.trigger) {
        const char* name = event == Event::Enter  ? "OnTriggerEnter"
                           : event == Event::Stay ? "OnTriggerStay"
                                                  : "OnTriggerExit";
        auto side = [&](Collider& self, const Ref<Rigidbody>& body, const Ref<Collider>& other) {
            receivers(self, body, [&](SceneObject* object) {
                ForEachReceiver(object, kCallbackTrigger, [&](Component& c) {
                    Collider* o = other.Get();
                    if (o == nullptr) {
                        // Ends the walk over this object, since there is no other collider left to
                        // pass on.
                        return false;
                    }
                    Guarded(c, name, [&] {
                        if (event == Event::Enter) {
                            c.OnTriggerEnter(*o);
                        } else if (event == Event::Stay) {
                            c.OnTriggerStay(*o);
                        } else {
                            c.OnTriggerExit(*o);
                        }
                    });
                    return true;
                });
            });
        };
        side(*a, e.bodyA, e.b);
        // Resolved afresh, because the handlers on side A may have destroyed B. If A is the one
        // that went, the check inside the walk stops side B's calls.
        if (Collider* again = e.b.Get()) {
            side(*again, e.bodyB, e.a);
        }
        return;
    }
    const char* name = event == Event::Enter  ? "OnCollisionEnter"
                       : event == Event::Stay ? "OnCollisionStay"
                                              : "OnCollisionExit";
    auto side = [&](Collider& self, const Ref<Rigidbody>& body, const Ref<Collider>& other,
                    const Ref<Rigidbody>& otherBody, bool isA) {
        const Ref<Collider> selfRef(&self);
        Collision collision;
        // The entry is stored as side A sees it, so B gets the opposite velocity and impulse.
        collision.relativeVelocity = isA ? e.relativeVelocity : -e.relativeVelocity;
        collision.impulse = isA ? e.impulse : -e.impulse;
        // An exit carries no contact points, as the stored ones belong to an earlier update;
        // velocity and impulse are still the last recorded.
        collision.contactCount = event == Event::Exit ? 0 : e.count;
        receivers(self, body, [&](SceneObject* object) {
            ForEachReceiver(object, kCallbackCollision, [&](Component& c) {
                Collider* o = other.Get();
                Collider* me = selfRef.Get();
                if (o == nullptr || me == nullptr) {
                    return false;
                }
                // Filled in again for every component, since the previous handler may have
                // destroyed the other side's body, which then reads as null.
                collision.collider = o;
                collision.rigidbody = otherBody.Get();
                for (int k = 0; k < collision.contactCount; ++k) {
                    const auto n = static_cast<size_t>(k);
                    ContactPoint& p = collision.contacts[n];
                    // Each side gets the point on the other's surface and a normal towards itself:
                    // A takes pointOnB and normalToA, B takes pointOnA and the negated normal.
                    // Separation is the same for both.
                    p.point = isA ? e.pointOnB[n] : e.pointOnA[n];
                    p.normal = isA ? e.normalToA[n] : -e.normalToA[n];
                    p.separation = e.separation[n];
                    p.thisCollider = me;
                    p.otherCollider = o;
                }
                Guarded(c, name, [&] {
                    if (event == Event::Enter) {
                        c.OnCollisionEnter(collision);
                    } else if (event == Event::Stay) {
                        c.OnCollisionStay(collision);
                    } else {
                        c.OnCollisionExit(collision);
                    }
                });
                return true;
            });
        });
    };
    side(*a, e.bodyA, e.b, e.bodyB, true);
    if (Collider* again = e.b.Get()) {
        side(*again, e.bodyB, e.a, e.bodyA, false);
    }
}

}  // namespace Zundrel::Engine::Detail
