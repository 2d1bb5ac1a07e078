/*
 * Carries an interaction from request to response. Interact passes the enabled flag and
 * CheckConditions, raises OnInteractionBegin and awaits ItemResponseToInteraction, while
 * InteractWithoutCondition goes straight to the response. The condition list is filled by Awake
 * and can be swapped through SetNewConditions; a flag keeps responses from overlapping.
 */
#include "game/interaction/interactables/Interactable.h"

#include <exception>
#include <utility>

#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/interaction/interface/ISelectable.h"

namespace Zundrel::Game::Interaction {

void Interactable::Awake() {
    // Assigns the flag its own value here, but the call is virtual, so a kind that overrides
    // SetEnabled gets to apply the initial state.
    SetEnabled(enabledItem);
    conditionsToInteract_.clear();
    conditionsToInteract_.reserve(conditionsToInteractObjects.size());
    for (const Engine::Ref<Engine::SceneObject>& object : conditionsToInteractObjects) {
        if (object == nullptr) {
            continue;
        }
        if (auto* condition = object->GetComponent<IConditionToInteract>()) {
            conditionsToInteract_.emplace_back(condition);
        }
    }
}

std::vector<IConditionToInteract*> Interactable::ConditionsToInteract() const {
    std::vector<IConditionToInteract*> live;
    for (const Engine::InterfaceRef<IConditionToInteract>& entry : conditionsToInteract_) {
        if (IConditionToInteract* condition = entry.Get()) {
            live.push_back(condition);
        }
    }
    return live;
}

// Answers at once and shows no feedback, unlike CheckConditions. An empty list counts as met, and
// so does a condition whose object was destroyed.
bool Interactable::MetConditions() const {
    for (const Engine::InterfaceRef<IConditionToInteract>& entry : conditionsToInteract_) {
        IConditionToInteract* condition = entry.Get();
        if (condition != nullptr && !condition->IsMet()) {
            return false;
        }
    }
    return true;
}

Engine::Task<bool> Interactable::Interact(Engine::CancellationToken cancellationToken) {
    if (!Enabled()) {
        co_return false;
    }
    // Awaited into a named value: GCC 12 mishandles the awaiter of a co_await inside a condition.
    const bool met = co_await CheckConditions(cancellationToken);
    if (!met) {
        co_return false;
    }
    onInteractionBegin_.Invoke();
    co_await ItemResponseToInteraction(cancellationToken);
    // True means the conditions passed; it is also returned when the response was skipped because
    // another was still running.
    co_return true;
}

Engine::Task<bool> Interactable::InteractWithoutCondition(Engine::CancellationToken cancellationToken) {
    co_await ItemResponseToInteraction(cancellationToken);
    co_return true;
}

Engine::Task<bool> Interactable::CheckConditions(Engine::CancellationToken cancellationToken) {
    // Later conditions are not asked: asking may have side effects. By index: a condition's side
    // effects may replace the list.
    for (size_t i = 0; i < conditionsToInteract_.size(); ++i) {
        IConditionToInteract* condition = conditionsToInteract_[i].Get();
        if (condition != nullptr && !condition->IsMet()) {
            co_await condition->ShowConditionFeedback(cancellationToken);
            co_return false;
        }
    }
    co_return true;
}

Engine::Task<> Interactable::ItemResponseToInteraction(Engine::CancellationToken cancellationToken) {
    // An overlapping call returns immediately and does not wait for the response in progress.
    if (respondingToInteraction_) {
        co_return;
    }
    // Set before any handler runs, so a handler that interacts with this object again cannot start
    // a nested response.
    respondingToInteraction_ = true;
    std::exception_ptr failure;
    try {
        // Disabling comes before the event, so handlers already see the disabled state, and one
        // that enables the interactable again has the last word.
        TryDisable();
        onInteract_.Invoke();
        // The reactions are gathered first and awaited together, so the response lasts until
        // WhenAll finishes rather than taking them one after another.
        std::vector<Engine::Task<>> reactions;
        for (IOnInteract* reaction : gameObject().GetComponents<IOnInteract>()) {
            reactions.push_back(reaction->DoOnInteract(cancellationToken));
        }
        co_await Engine::WhenAll(std::move(reactions));
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared however the reactions ended: one cancelled or failed reaction must not leave the
    // interactable refusing every later response. The caller still gets the failure.
    respondingToInteraction_ = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Null entries are dropped, and the previous conditions, including those built by Awake, are
// discarded. An empty argument therefore leaves nothing to refuse the interaction.
void Interactable::SetNewConditions(std::vector<IConditionToInteract*> newConditions) {
    conditionsToInteract_.clear();
    conditionsToInteract_.reserve(newConditions.size());
    for (IConditionToInteract* condition : newConditions) {
        if (condition != nullptr) {
            conditionsToInteract_.emplace_back(condition);
        }
    }
}

void Interactable::TryDisable() {
    // Returning here keeps the object selected when it stays usable after the interaction.
    if (!disableOnInteract && !disableColliderOnInteract) {
        return;
    }
    if (disableOnInteract) {
        SetEnabled(false);
    }
    if (disableColliderOnInteract) {
        if (auto* collider = gameObject().GetComponent<Engine::Collider>()) {
            // The qualified name selects the engine component's own switch, bypassing any
            // SetEnabled a collider class might declare.
            collider->Component::SetEnabled(false);
        }
    }
    if (auto* selectable = gameObject().GetComponent<ISelectable>()) {
        selectable->Unselect();
    }
}

}  // namespace Zundrel::Game::Interaction
