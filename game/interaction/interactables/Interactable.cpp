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
    SetEnabled(enabledItem);
    conditionsToInteract_.clear();
    conditionsToInteract_.reserve(conditionsToInteractObjects.size());
    for (const Engine::Ref<Engine::SceneObject>& object : conditionsToInteractObjects) {
        if (object == nullptr) {
            continue;
        }
        if (auto* condition = object->GetComponent<IConditionToInteract>()) {
            conditionsToInteract_.push_back(condition);
        }
    }
}

bool Interactable::MetConditions() const {
    for (IConditionToInteract* condition : conditionsToInteract_) {
        if (!condition->IsMet()) {
            return false;
        }
    }
    return true;
}

Engine::Task<bool> Interactable::Interact(Engine::CancellationToken cancellationToken) {
    if (!Enabled()) {
        co_return false;
    }
    if (!co_await CheckConditions(cancellationToken)) {
        co_return false;
    }
    onInteractionBegin_.Invoke();
    co_await ItemResponseToInteraction(cancellationToken);
    co_return true;
}

Engine::Task<bool> Interactable::InteractWithoutCondition(Engine::CancellationToken cancellationToken) {
    co_await ItemResponseToInteraction(cancellationToken);
    co_return true;
}

Engine::Task<bool> Interactable::CheckConditions(Engine::CancellationToken cancellationToken) {
    // Later conditions are not asked: asking may have side effects.
    for (IConditionToInteract* condition : conditionsToInteract_) {
        if (!condition->IsMet()) {
            co_await condition->ShowConditionFeedback(cancellationToken);
            co_return false;
        }
    }
    co_return true;
}

Engine::Task<> Interactable::ItemResponseToInteraction(Engine::CancellationToken cancellationToken) {
    if (respondingToInteraction_) {
        co_return;
    }
    respondingToInteraction_ = true;
    std::exception_ptr failure;
    try {
        TryDisable();
        onInteract_.Invoke();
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

void Interactable::SetNewConditions(std::vector<IConditionToInteract*> newConditions) {
    conditionsToInteract_ = std::move(newConditions);
}

void Interactable::TryDisable() {
    if (!disableOnInteract && !disableColliderOnInteract) {
        return;
    }
    if (disableOnInteract) {
        SetEnabled(false);
    }
    if (disableColliderOnInteract) {
        if (auto* collider = gameObject().GetComponent<Engine::Collider>()) {
            collider->Component::SetEnabled(false);
        }
    }
    if (auto* selectable = gameObject().GetComponent<ISelectable>()) {
        selectable->Unselect();
    }
}

}  // namespace Zundrel::Game::Interaction
