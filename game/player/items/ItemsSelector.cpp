/*
 * Finds what the player looks at by a ray from the camera each frame and keeps it as the
 * selection. Update passes the object hit through SelectableOn to SelectItem, or calls
 * UnselectItem when nothing selectable is hit. The selection and the last lookup are raw interface
 * pointers paired with a tracked reference to the owning component, so that a destroyed owner is
 * noticed before the pointer is used.
 */
#include "game/player/items/ItemsSelector.h"

#include <string>

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/trace/Trace.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISelectable.h"

namespace Zundrel::Game::Player {

void ItemsSelector::Inject(Views::ICanvasRoot* canvasRoot, Localization::ILocalizationService* locService) {
    pointerTransform_ = canvasRoot != nullptr ? canvasRoot->CenterPoint() : nullptr;
    localizationService_ = locService;
}

void ItemsSelector::Update() {
    // The centre point only gates the selection; the ray itself starts at the camera and follows
    // its forward direction.
    if (!canSelect_ || !pointerTransform_) {
        return;
    }
    Engine::Camera* camera = playerCamera.Get();
    if (camera == nullptr) {
        if (!reportedNoCamera_) {
            reportedNoCamera_ = true;
            Engine::Log::Error("ItemsSelector on '" + gameObject().name +
                               "': field 'playerCamera' is not set");
        }
        return;
    }
    const Engine::Transform& eye = camera->transform();
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), eye.position(), eye.forward(), distanceToSelect, layersToCheck,
                                 Engine::QueryTriggerInteraction::Ignore);
    SetLastHit(hit);
    if (debugMode && hit.collider != nullptr) {
        Engine::Log::Info("Hitting " + hit.collider->gameObject().name);
    }
    if (hit.collider != nullptr) {
        // A hit on one collider of a rigid body counts as a hit on the body's object, so a
        // selectable there also serves colliders on its children.
        Engine::SceneObject& hitObject =
            hit.rigidbody != nullptr ? hit.rigidbody->gameObject() : hit.collider->gameObject();
        if (auto* selectable = SelectableOn(hitObject)) {
            SelectItem(selectable);
            return;
        }
    }
    UnselectItem();
}

Interaction::ISelectable* ItemsSelector::SelectableOn(Engine::SceneObject& object) {
    // The last lookup is reused while the same object is hit and its componentsVersion is
    // unchanged. A null result is kept too, so looking at one plain wall for 60 frames costs a
    // single GetComponent call.
    if (lookedAt_.Get() == &object && lookedAtVersion_ == object.componentsVersion()) {
        const Engine::Component* owner = lookedAtOwner_.Get();
        // A destroy request leaves the component in the list; the lookup skips it.
        if (lookedAtSelectable_ == nullptr || !lookedAtIsComponent_ ||
            (owner != nullptr && !owner->IsBeingDestroyed())) {
            return lookedAtSelectable_;
        }
    }
    lookedAt_ = &object;
    lookedAtVersion_ = object.componentsVersion();
    lookedAtSelectable_ = object.GetComponent<Interaction::ISelectable>();
    Engine::Component* owner =
        lookedAtSelectable_ != nullptr ? Engine::ComponentOf(lookedAtSelectable_) : nullptr;
    lookedAtOwner_ = owner;
    lookedAtIsComponent_ = owner != nullptr;
    return lookedAtSelectable_;
}

Engine::Component* ItemsSelector::OwnerOf(Interaction::ISelectable* selectable) {
    // Only the selectable from the last lookup can use the stored owner; one passed in from
    // elsewhere is looked up afresh.
    if (const Engine::SceneObject* object = lookedAt_.Get();
        selectable == lookedAtSelectable_ && object != nullptr &&
        lookedAtVersion_ == object->componentsVersion()) {
        return lookedAtIsComponent_ ? lookedAtOwner_.Get() : nullptr;
    }
    return Engine::ComponentOf(selectable);
}

Interaction::ISelectable* ItemsSelector::ItemSelected() const {
    // A selectable that is a component reads null once its owner is gone. One that is not has no
    // owner to watch, so its raw pointer is returned as it is.
    return selectedIsComponent_ && !selectedOwner_ ? nullptr : itemSelected_;
}

const Engine::RaycastHit& ItemsSelector::LastHit() const {
    // The record holds raw pointers; once what it hit is gone it reads as a hit on nothing there.
    if (lastHit_.collider != nullptr && !lastHitCollider_) {
        lastHit_.collider = nullptr;
    }
    if (lastHit_.rigidbody != nullptr && !lastHitBody_) {
        lastHit_.rigidbody = nullptr;
    }
    return lastHit_;
}

void ItemsSelector::SetLastHit(const Engine::RaycastHit& hit) {
    lastHit_ = hit;
    lastHitCollider_ = hit.collider;
    lastHitBody_ = hit.rigidbody;
}

void ItemsSelector::SelectItem(Interaction::ISelectable* selectable) {
    if (selectable == nullptr) {
        UnselectItem();
        return;
    }
    if (selectable->LocalizedName().empty() && localizationService_ != nullptr) {
        selectable->SetLocalizedName(localizationService_->GetLocalizedText(selectable->ItemName()));
    }
    if (selectable != ItemSelected()) {
        UnselectItem();
    }
    // Checked on each call, so an item whose interactable is disabled while it is looked at loses
    // the selection.
    if (Interaction::IInteractable* interactable = selectable->Interactable();
        interactable != nullptr && !interactable->Enabled()) {
        UnselectItem();
        return;
    }
    // Update calls this every frame for the same item: the trace is written only on a change,
    // while Select and onItemSelected_ repeat.
    if (ItemSelected() != selectable) {
        Engine::Trace::Record("items", "Selected", {{"item", selectable->ItemName()}});
    }
    itemSelected_ = selectable;
    Engine::Component* owner = OwnerOf(selectable);
    selectedOwner_ = owner;
    selectedIsComponent_ = owner != nullptr;
    selectable->Select();
    onItemSelected_.Invoke();
}

void ItemsSelector::UnselectItem() {
    // Tests the raw pointer, not ItemSelected(), so a selection destroyed meanwhile is still
    // cleared and announced, just without the Unselect call.
    if (itemSelected_ == nullptr) {
        return;
    }
    Interaction::ISelectable* previous = ItemSelected();
    // Cleared before Unselect and the event, so that handlers asking for the selection get null
    // and a nested call returns at once.
    itemSelected_ = nullptr;
    selectedOwner_ = nullptr;
    selectedIsComponent_ = false;
    std::string name;
    if (previous != nullptr) {
        name = previous->ItemName();
        previous->Unselect();
    }
    Engine::Trace::Record("items", "Unselected", {{"item", name}});
    onItemUnselected_.Invoke();
}

void ItemsSelector::Stop() {
    canSelect_ = false;
    UnselectItem();
}

}  // namespace Zundrel::Game::Player
