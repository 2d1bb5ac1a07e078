/*
 * Releases a kinematic body when a collider with a listed tag enters a trigger, then switches on
 * the events of the related Collisionable. Both kinds look up their references in Start, replacing
 * what the fields held, and ignore touches without a body. One kind is spent after a hit because
 * its own collider goes off; the other uses the kinematic flag as its armed state.
 */
#include "game/interaction/items/appear/FallObjectTriggers.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Zundrel::Game::Interaction {
namespace {

bool HasTag(const std::vector<std::string>& tags, const Engine::Collider& other) {
    // An empty list matches no collider, so such a prop is never released by touch.
    return std::find(tags.begin(), tags.end(), other.tag()) != tags.end();
}

void DisableOwnCollider(Engine::Component& self) {
    if (auto* collider = self.GetComponent<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
}

}  // namespace

void FallObjectTrigger::Start() {
    rb = GetComponentInParent<Engine::Rigidbody>(true);
    if (!rb) {
        DisableOwnCollider(*this);
    }
    // Only the direct parent is asked here, while the body may come from further up.
    Engine::SceneObject* parent = gameObject().ParentObject();
    collisionableObject = parent != nullptr ? parent->GetComponent<Collisionable>() : nullptr;
}

void FallObjectTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!rb || !HasTag(tags, other)) {
        return;
    }
    rb->isKinematic = false;
    DisableOwnCollider(*this);
    if (collisionableObject) {
        collisionableObject->fireEventsEnabled = true;
    }
}

void FallObjectSameObjectTrigger::Start() {
    rb = GetComponent<Engine::Rigidbody>();
    if (!rb) {
        DisableOwnCollider(*this);
    }
    collisionableObject = GetComponent<Collisionable>();
}

void FallObjectSameObjectTrigger::OnTriggerEnter(Engine::Collider& other) {
    // A body that is no longer kinematic has already been released, so more touches do nothing
    // until DOReset makes it kinematic again.
    if (!rb || !rb->isKinematic || !HasTag(tags, other)) {
        return;
    }
    rb->isKinematic = false;
    if (collisionableObject) {
        collisionableObject->fireEventsEnabled = true;
    }
}

void FallObjectSameObjectTrigger::DOReset() {
    if (!collisionableObject) {
        return;
    }
    collisionableObject->fireEventsEnabled = false;
    if (!rb) {
        DisableOwnCollider(*this);
    } else {
        rb->isKinematic = true;
    }
}

}  // namespace Zundrel::Game::Interaction
