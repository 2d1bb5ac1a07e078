/*
 * Carries one item between the world and the player's hand. Both ways into the hand go through the
 * same attach step, which parents the item, makes its body kinematic and turns its colliders into
 * triggers; the item then takes its grab pose and the grab is announced. Dropping undoes that
 * state, places and pushes the item, and announces the drop. The moved object is `itemTransform`,
 * while the reactions are looked up on this component's own object.
 */
#include "game/interaction/items/Grabbable.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/interaction/interface/IOnDrop.h"
#include "game/interaction/interface/IOnGrab.h"
#include "game/interaction/interface/ISelectable.h"

namespace Zundrel::Game::Interaction {

// An offset that is already assigned wins. Otherwise the direct children of the item are searched,
// not deeper descendants, and the first one with the expected name is taken. With no match the
// offset stays null and AttachToHand refuses the grab.
void Grabbable::Awake() {
    if (offsetOnGrab != nullptr || itemTransform == nullptr) {
        return;
    }
    for (Engine::Transform* child : itemTransform->transform().children()) {
        if (child->Owner().name == kGrabTransformName) {
            offsetOnGrab = &child->Owner();
            return;
        }
    }
}

std::string Grabbable::ItemIdentifier() const {
    return itemAsset != nullptr ? itemAsset->itemName : "unnamed";
}

Engine::Transform* Grabbable::ItemTransform() const {
    Engine::SceneObject* object = itemTransform.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

void Grabbable::SetItemTransform(Engine::Transform* value) {
    itemTransform = value != nullptr ? &value->Owner() : nullptr;
}

Engine::Transform* Grabbable::OffsetOnGrab() const {
    Engine::SceneObject* object = offsetOnGrab.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

void Grabbable::SetOffsetOnGrab(Engine::Transform* value) {
    offsetOnGrab = value != nullptr ? &value->Owner() : nullptr;
}

// Covers the item's own collider and those the selectable lists. A collider found both ways is
// simply set twice to the same value.
void Grabbable::SetCollidersTrigger(bool trigger) {
    if (auto* item = itemTransform.Get()) {
        if (auto* collider = item->GetComponent<Engine::Collider>()) {
            collider->isTrigger = trigger;
        }
    }
    if (auto* selectable = gameObject().GetComponent<ISelectable>()) {
        for (const Engine::Ref<Engine::Collider>& collider : selectable->Collider()) {
            if (Engine::Collider* c = collider.Get()) {
                c->isTrigger = trigger;
            }
        }
    }
}

// True guarantees that both `itemTransform` and `offsetOnGrab` are set, so the callers dereference
// them without checking again.
bool Grabbable::AttachToHand(Engine::Transform& handTransform) {
    Engine::SceneObject* item = itemTransform.Get();
    if (item == nullptr) {
        Engine::Log::Error("Grabbable on '" + gameObject().name + "': itemTransform is not set");
        return false;
    }
    // Parenting comes before any posing, because the callers write local positions and rotations
    // that must be relative to the hand.
    item->transform().SetParent(&handTransform, true);
    if (auto* body = item->GetComponent<Engine::Rigidbody>()) {
        body->isKinematic = true;
    }
    SetCollidersTrigger(true);
    if (offsetOnGrab == nullptr) {
        Engine::Log::Error("Grab Transform no existe...");
        return false;
    }
    return true;
}

// Event listeners run before the IOnGrab reactions. Callers invoke this last, so both find the
// item already posed, and already inactive if it was to be hidden.
void Grabbable::RaiseGrab() {
    onGrab_.Invoke();
    for (IOnGrab* reaction : gameObject().GetComponents<IOnGrab>()) {
        reaction->DoOnGrab();
    }
}

Engine::Task<> Grabbable::ItemToHand(Engine::Transform& handTransform, bool inactiveOnGrab,
                                     Engine::CancellationToken cancellationToken) {
    if (!AttachToHand(handTransform)) {
        co_return;
    }
    Engine::SceneObject& item = *itemTransform.Get();
    // The offset's local pose is copied as the item's local pose under the hand: an offset at (0,
    // 0.1, 0) puts the item at (0, 0.1, 0) in hand space.
    const Engine::Transform& offset = offsetOnGrab->transform();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    // Without a tween manager the item snaps into place but stays visible; only `inactiveOnGrab`
    // hides it.
    if (inactiveOnGrab || tweens == nullptr) {
        item.transform().SetLocalPosition(offset.localPosition());
        item.transform().SetLocalRotation(offset.localRotation());
        if (inactiveOnGrab) {
            item.SetActive(false);
        }
    } else {
        // Tied to the item's object: the tweens stop if it goes while they run.
        const Engine::Ref<Engine::SceneObject> target = &item;
        Engine::Tween move = tweens->LocalMove(item.transform(), offset.localPosition(), itemToHandTime);
        Engine::Tween turn = tweens->ToRotation(
            [target] { return target->transform().localRotation(); },
            [target](const Engine::Quaternion& q) { target->transform().SetLocalRotation(q); },
            offset.localRotation(), itemToHandTime);
        turn.SetTarget(&item);
        Engine::Tween sequence = tweens->Sequence();
        // The turn is joined to the move, so both run together and the sequence lasts
        // `itemToHandTime`, not twice that.
        sequence.Append(move).Join(turn).SetTarget(&item);
        co_await Utils::Extensions::DOAsync(sequence, cancellationToken);
    }
    RaiseGrab();
}

void Grabbable::ItemToHandFast(Engine::Transform& handTransform, bool /*inactiveOnGrab*/,
                               Engine::CancellationToken /*cancellationToken*/) {
    if (!AttachToHand(handTransform)) {
        return;
    }
    Engine::SceneObject& item = *itemTransform.Get();
    const Engine::Transform& offset = offsetOnGrab->transform();
    item.transform().SetLocalPosition(offset.localPosition());
    item.transform().SetLocalRotation(offset.localRotation());
    item.SetActive(false);
    RaiseGrab();
}

void Grabbable::Drop(Engine::Transform& pos, const Engine::Vector3& dropDirection) {
    if (Engine::SceneObject* item = itemTransform.Get()) {
        // A grab may have left the item inactive, so it is switched back on before release.
        if (!item->activeInHierarchy()) {
            item->SetActive(true);
        }
        SetCollidersTrigger(false);
        if (auto* body = item->GetComponent<Engine::Rigidbody>()) {
            // Must precede the push, since a kinematic body ignores forces.
            body->isKinematic = false;
            // Below is measured along the release transform's own up axis, so a tilted transform
            // shifts the item sideways too.
            item->transform().SetPosition(pos.position() - kDropBelowRelease * pos.up());
            // The direction is not normalized, so its length scales the push: length 2 with a
            // `dropForce` of 3 gives an impulse of 6.
            body->AddForce(dropDirection * dropForce, Engine::ForceMode::Impulse);
        }
        item->transform().SetParent(nullptr, true);
    } else {
        Engine::Log::Error("Grabbable on '" + gameObject().name + "': itemTransform is not set");
    }
    // Stands outside the branch, so listeners and reactions hear of the drop even when no item was
    // set.
    onDrop_.Invoke();
    for (IOnDrop* reaction : gameObject().GetComponents<IOnDrop>()) {
        reaction->DoOnDrop();
    }
}

// Only forwards to the reactions; neither the grab event nor the item's active flag is touched
// here.
void Grabbable::Hide() {
    for (IOnGrab* reaction : gameObject().GetComponents<IOnGrab>()) {
        reaction->DoOnHide();
    }
}

void Grabbable::Show() {
    for (IOnGrab* reaction : gameObject().GetComponents<IOnGrab>()) {
        reaction->DoOnShow();
    }
}

}  // namespace Zundrel::Game::Interaction
