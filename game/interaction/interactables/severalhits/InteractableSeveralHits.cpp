#include "game/interaction/interactables/severalhits/InteractableSeveralHits.h"

#include <vector>

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "game/interaction/interface/IHitInteractableConsequence.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> InteractableSeveralHits::ItemResponseToInteraction(
    Engine::CancellationToken cancellationToken) {
    // Raised before any wait: interactions that come while a hit's consequences play count too.
    ++currentHits;
    if (currentHits >= hitsToInteract) {
        co_await InteractionCompleted(cancellationToken);
        co_return;
    }
    // Held weakly: a consequence destroyed while an earlier one plays is skipped.
    std::vector<Engine::InterfaceRef<IHitInteractableConsequence>> consequences;
    for (IHitInteractableConsequence* consequence :
         gameObject().GetComponentsInChildren<IHitInteractableConsequence>(false)) {
        consequences.emplace_back(consequence);
    }
    for (const auto& consequence : consequences) {
        if (IHitInteractableConsequence* live = consequence.Get()) {
            co_await live->OnHitInteractable(cancellationToken);
        }
    }
}

Engine::Task<> InteractableSeveralHits::InteractionCompleted(Engine::CancellationToken cancellationToken) {
    currentHits = 0;
    co_await Interactable::ItemResponseToInteraction(cancellationToken);
    TryDisable();
}

}  // namespace Zundrel::Game::Interaction
