#pragma once

#include "engine/core/Fields.h"
#include "game/interaction/interactables/Interactable.h"

namespace Zundrel::Game::Interaction {

// An interactable that responds only every hitsToInteract interactions (a board to be struck): the
// interactions short of the count are hits and run the hit consequences under the object.
class InteractableSeveralHits : public Interactable {
public:
    int hitsToInteract = 3;
    // Interactions counted since the last response.
    int currentHits = 0;

    // Counts the interaction: a hit awaits each IHitInteractableConsequence of the object and its active
    // children in hierarchy order; the one that reaches the count runs InteractionCompleted instead.
    Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken) override;
    // Starts the count again, runs the base response, then applies the disable flags again.
    virtual Engine::Task<> InteractionCompleted(Engine::CancellationToken cancellationToken);

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("hitsToInteract", &InteractableSeveralHits::hitsToInteract);
    }
};

}  // namespace Zundrel::Game::Interaction
