/*
 * Turns hits, fills, consumption and crafting into an event and calls to the matching reactions on
 * the same object. Reactions are looked up at each call, so the set may change between calls.
 * Crafteable also listens to checkable events from Start to OnDestroy and writes the chosen
 * variant's animator and grab offset into the Grabbable beside it.
 */
#include "game/interaction/items/triggers/ItemTriggerOwners.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IOnCollision.h"
#include "game/interaction/interface/IOnConsume.h"
#include "game/interaction/interface/IOnCraft.h"
#include "game/interaction/interface/IOnFill.h"
#include "game/interaction/items/Grabbable.h"

namespace Zundrel::Game::Interaction {

void Collisionable::Awake() {
    mRigidbody = GetComponent<Engine::Rigidbody>();
    SetKinematic(kinematicOnStart);
}

void Collisionable::SetKinematic(bool isKinematic) {
    // The body is looked up again while none is held, so a call made before Awake can still find
    // it.
    if (mRigidbody == nullptr) {
        mRigidbody = GetComponent<Engine::Rigidbody>();
    }
    if (Engine::Rigidbody* body = mRigidbody.Get()) {
        body->isKinematic = isKinematic;
    }
}

void Collisionable::OnCollisionEnter(const Engine::Collision& collision) {
    if (!fireEventsEnabled) {
        return;
    }
    Engine::Rigidbody* body = mRigidbody.Get();
    // The speed compared is this body's own, not that of what it hit: with a minimum of 2, an own
    // speed of 1.5 is ignored and 2 passes.
    if (body == nullptr || glm::length(body->velocity()) < minVelocityForEvent) {
        return;
    }
    onCollision_.Invoke(collision);
    for (IOnCollision* reaction : gameObject().GetComponents<IOnCollision>()) {
        reaction->DoOnCollision(collision);
    }
}

// The loop stops at the first entry with the name, so a duplicate further down is not counted.
// With entries water, oil, water at zero, two fills of water leave 2, 0, 0.
void Fillable::Fill(const std::string& fillEventName) {
    Engine::Log::Info("Fill event " + fillEventName);
    for (FillItem& entry : fillEvents) {
        if (entry.fillEventName != fillEventName) {
            continue;
        }
        if (!entry.fillEventName.empty()) {
            ++entry.count;
            for (IOnFill* reaction : gameObject().GetComponents<IOnFill>()) {
                reaction->DoOnFill(fillEventName);
            }
        }
        break;
    }
    // Raised after the reactions, and for names without an entry too, so these listeners can hear
    // fills that the reactions do not.
    onFill_.Invoke(fillEventName);
}

// Counts and colour are reset before the event is raised, so its listeners see the emptied state.
// A missing renderer or audio provider skips only its own step.
void Fillable::UnFill() {
    for (FillItem& entry : fillEvents) {
        entry.count = 0;
    }
    if (Engine::MeshRenderer* renderer = liquidRenderer.Get()) {
        renderer->material().color = startColor;
    }
    if (!soundToPlayOnUnfill.empty() && audioProvider != nullptr) {
        audioProvider->PlaySound(soundToPlayOnUnfill);
    }
    onUnFill_.Invoke();
}

Engine::Color Fillable::GetColor() const {
    Engine::MeshRenderer* renderer = liquidRenderer.Get();
    return renderer != nullptr ? renderer->material().color : startColor;
}

void Consumable::Consume(bool deleteObject) {
    if (consumed) {
        return;
    }
    // Set before anything is raised, so a listener or reaction that calls Consume again returns at
    // the check above instead of running everything twice.
    consumed = true;
    onConsume_.Invoke();
    for (IOnConsume* reaction : gameObject().GetComponents<IOnConsume>()) {
        reaction->DoOnConsume();
    }
    if (auto* interactable = GetComponent<IInteractable>()) {
        interactable->SetEnabled(false);
    }
    if (deleteObject) {
        gameObject().SetActive(false);
    }
}

void Crafteable::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    // One event is pushed per item, in order, so events_[i] belongs to craftItems[i];
    // UpdateVariant relies on that pairing.
    events_.clear();
    events_.reserve(craftItems.size());
    for (const CraftItem& item : craftItems) {
        auto event = checkableEventsProvider->GetCheckableEvent(item.craftedEventName);
        event->OnAchieve().Add(this, &Crafteable::UpdateVariant);
        event->OnFail().Add(this, &Crafteable::UpdateVariant);
        events_.push_back(std::move(event));
    }
}

// The shared pointers keep the events alive until here. Without the removal, an event that
// outlives this component would still call its handler.
void Crafteable::OnDestroy() {
    for (const auto& event : events_) {
        event->OnAchieve().Remove(this, &Crafteable::UpdateVariant);
        event->OnFail().Remove(this, &Crafteable::UpdateVariant);
    }
    events_.clear();
}

// Runs on achieve and fail alike and re-reads every event, so the result does not depend on which
// one changed. The second loop bound makes a call before Start, when events_ is empty, change
// nothing.
void Crafteable::UpdateVariant() {
    const CraftItem* chosen = nullptr;
    for (size_t i = 0; i < craftItems.size() && i < events_.size(); ++i) {
        const CraftItem& item = craftItems[i];
        const bool achieved = events_[i]->Achieved();
        if (Engine::SceneObject* variant = item.itemReference.Get()) {
            variant->SetActive(achieved);
        }
        // The strict comparison keeps the earlier item on a tie: achieved priorities 3, 1, 1
        // choose the second item.
        if (achieved && (chosen == nullptr || item.priority < chosen->priority)) {
            chosen = &item;
        }
    }
    // With nothing achieved, the grabbable keeps the animator and offset it had last.
    if (chosen == nullptr) {
        return;
    }
    if (auto* grabbable = GetComponent<Grabbable>()) {
        grabbable->itemAnimator = chosen->animator;
        grabbable->offsetOnGrab = chosen->grabTransform;
    }
}

void Crafteable::Craft() {
    onCraft_.Invoke();
    for (IOnCraft* reaction : gameObject().GetComponents<IOnCraft>()) {
        reaction->DoOnCraft();
    }
}

void RegisterItemTriggerTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Collisionable>("Collisionable");
    Engine::RegisterInjectableComponent<Fillable>(registry, "Fillable");
    registry.RegisterComponent<Consumable>("Consumable");
    Engine::RegisterInjectableComponent<Crafteable>(registry, "Crafteable");
}

}  // namespace Zundrel::Game::Interaction
