/*
 * Puts interactedMaterial into the renderer's first material slot, adding the slot if there is
 * none, then awaits the base response. Other slots keep their materials, and a missing renderer
 * skips only the swap.
 */
#include "game/interaction/interactables/multiple/InteractableChangeMaterial.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> InteractableChangeMaterial::ItemResponseToInteraction(
    Engine::CancellationToken cancellationToken) {
    if (Engine::MeshRenderer* renderer = itemRenderer.Get()) {
        if (renderer->sharedMaterials.empty()) {
            renderer->sharedMaterials.push_back(interactedMaterial);
        } else {
            renderer->sharedMaterials.front() = interactedMaterial;
        }
    }
    co_await Interactable::ItemResponseToInteraction(cancellationToken);
}

}  // namespace Zundrel::Game::Interaction
