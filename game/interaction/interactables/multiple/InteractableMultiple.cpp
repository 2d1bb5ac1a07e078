/*
 * Runs a group of interactables as one. Interact awaits each usable candidate in list order, then
 * hands over to the follow-up entry if that passes, or to the fallback entry if no candidate was
 * usable. Usable tests the candidates and Passes tests the two closing entries, and the two treat
 * events differently. TryDisable runs only when no follow-up takes over.
 */
#include "game/interaction/interactables/multiple/InteractableMultiple.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ICheckableEvent.h"

namespace Zundrel::Game::Interaction {

void InteractableMultiple::Awake() {
    SetEnabled(enabledItem);
}

bool InteractableMultiple::EventAchieved(const std::string& name) const {
    if (checkableEventsProvider == nullptr) {
        return false;
    }
    // An unknown name counts as not achieved, the same as having no provider.
    auto event = checkableEventsProvider->GetCheckableEvent(name);
    return event != nullptr && event->Achieved();
}

IInteractable* InteractableMultiple::InteractableOf(const InteractableByCheckableEvent& entry) {
    Engine::SceneObject* object = entry.interactable.Get();
    return object != nullptr ? object->GetComponent<IInteractable>() : nullptr;
}

// Needs an active object, an enabled interactable with its conditions met, and an achieved event;
// needAchieved plays no part here.
bool InteractableMultiple::Usable(const InteractableByCheckableEvent& candidate) const {
    const Engine::SceneObject* object = candidate.interactable.Get();
    IInteractable* interactable = InteractableOf(candidate);
    if (interactable == nullptr || !object->activeSelf()) {
        return false;
    }
    // An empty event name is looked up like any other: editor data decides.
    return interactable->Enabled() && interactable->MetConditions() &&
           EventAchieved(candidate.mandatoryEventToInteract);
}

bool InteractableMultiple::Passes(const InteractableByCheckableEvent& entry) const {
    if (InteractableOf(entry) == nullptr) {
        return false;
    }
    // An empty name counts as achieved, so such an entry passes only with needAchieved true. With
    // needAchieved false, a named event must still be unachieved.
    const bool achieved =
        entry.mandatoryEventToInteract.empty() || EventAchieved(entry.mandatoryEventToInteract);
    return achieved == entry.needAchieved;
}

bool InteractableMultiple::MetConditions() const {
    for (const InteractableByCheckableEvent& candidate : interactableConditions) {
        IInteractable* interactable = InteractableOf(candidate);
        // One unmet candidate refuses the whole group, while entries without an interactable are
        // ignored.
        if (interactable != nullptr && !interactable->MetConditions()) {
            return false;
        }
    }
    return true;
}

Engine::Task<bool> InteractableMultiple::Interact(Engine::CancellationToken cancellationToken) {
    bool interacted = false;
    // By index: a candidate's response may change the scene, not this list.
    for (size_t i = 0; i < interactableConditions.size(); ++i) {
        const InteractableByCheckableEvent& candidate = interactableConditions[i];
        // Tested just before its turn, so an event achieved during candidate 0's response can make
        // candidate 1 usable in the same pass.
        if (!Usable(candidate)) {
            continue;
        }
        interacted = true;
        IInteractable* interactable = InteractableOf(candidate);
        currentInteractable_ = interactable;
        co_await interactable->Interact(cancellationToken);
        currentInteractable_ = nullptr;
    }
    if (interacted) {
        onInteractionBegin_.Invoke();
        // The follow-up's result becomes the return value; the candidates' own results are
        // dropped. Without a follow-up the answer is false even though candidates were used.
        if (Passes(interactableEventAfterInteraction)) {
            const bool result =
                co_await InteractableOf(interactableEventAfterInteraction)->Interact(cancellationToken);
            co_return result;
        }
        TryDisable();
        co_return false;
    }
    if (Passes(interactableEventIfNotInteraction)) {
        const bool result =
            co_await InteractableOf(interactableEventIfNotInteraction)->Interact(cancellationToken);
        co_return result;
    }
    co_return false;
}

Engine::Task<bool> InteractableMultiple::InteractWithoutCondition(
    Engine::CancellationToken cancellationToken) {
    for (const InteractableByCheckableEvent& candidate : interactableConditions) {
        if (IInteractable* interactable = InteractableOf(candidate)) {
            // Not awaited, so the follow-up below can start while candidates are still running,
            // and currentInteractable_ is not set for them.
            interactable->Interact(cancellationToken).Forget();
        }
    }
    if (Passes(interactableEventAfterInteraction)) {
        const bool result =
            co_await InteractableOf(interactableEventAfterInteraction)->Interact(cancellationToken);
        co_return result;
    }
    TryDisable();
    co_return true;
}

void InteractableMultiple::StopInteraction() {
    if (IInteractable* current = currentInteractable_.Get()) {
        current->StopInteraction();
    }
}

// The two flags are independent: either, both or neither may apply, and an object without a
// collider is left as it is.
void InteractableMultiple::TryDisable() {
    if (disableOnInteract) {
        SetEnabled(false);
    }
    if (disableColliderOnInteract) {
        if (auto* collider = gameObject().GetComponent<Engine::Collider>()) {
            collider->Component::SetEnabled(false);
        }
    }
}

}  // namespace Zundrel::Game::Interaction
