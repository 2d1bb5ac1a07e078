/*
 * Keeps two kinds of subscription on the hold interactable of its own object: a lasting one to the
 * interaction begin, and a temporary one to the cancel event, added by each begin. A cancel takes
 * one temporary subscription off and runs the subclass's reaction.
 */
#include "game/interaction/reactions/OnCancelHoldInteractionConsequence.h"

#include "engine/core/SceneObject.h"
#include "game/interaction/interactables/InteractableHoldTime.h"

namespace Zundrel::Game::Interaction {

void OnCancelHoldInteractionConsequence::Start() {
    auto* hold = GetComponent<InteractableHoldTime>();
    if (hold == nullptr) {
        return;
    }
    interactableHoldTime_ = hold;
    hold->OnInteractionBegin().Add(this, &OnCancelHoldInteractionConsequence::DoOnInteractionBegin);
}

void OnCancelHoldInteractionConsequence::OnDestroy() {
    InteractableHoldTime* hold = interactableHoldTime_.Get();
    if (hold == nullptr) {
        return;
    }
    hold->OnInteractionBegin().Remove(this, &OnCancelHoldInteractionConsequence::DoOnInteractionBegin);
    // Begins with no cancel between them add the handler several times, so removal repeats until
    // none is left; two such begins need two removals.
    while (hold->OnCancelHoldInteraction().Remove(
        this, &OnCancelHoldInteractionConsequence::CancelHoldInteractionConsequence)) {
    }
    interactableHoldTime_ = nullptr;
}

void OnCancelHoldInteractionConsequence::DoOnInteractionBegin() {
    if (InteractableHoldTime* hold = interactableHoldTime_.Get()) {
        hold->OnCancelHoldInteraction().Add(
            this, &OnCancelHoldInteractionConsequence::CancelHoldInteractionConsequence);
    }
}

void OnCancelHoldInteractionConsequence::CancelHoldInteractionConsequence() {
    if (InteractableHoldTime* hold = interactableHoldTime_.Get()) {
        // Taken off before the reaction runs, so a begin raised from inside the reaction adds a
        // fresh arming that stays.
        hold->OnCancelHoldInteraction().Remove(
            this, &OnCancelHoldInteractionConsequence::CancelHoldInteractionConsequence);
    }
    DoOnCancelHoldInteraction();
}

}  // namespace Zundrel::Game::Interaction
