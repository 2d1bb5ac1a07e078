/*
 * Picks one of the listed interactables at random on Start and makes each of them set off a
 * response: one for the picked entry, another for the rest. A response is itself an interactable,
 * which Respond interacts with. The subscriptions are kept so that OnDestroy can remove them.
 */
#include "game/interaction/interactables/multiple/InteractResponseManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

void InteractResponseManager::Start() {
    if (interactables.empty()) {
        Engine::Log::Error("InteractResponseManager on '" + gameObject().name +
                           "': interactables is empty; nothing was picked");
        return;
    }
    const int picked = Engine::Random::Range(0, static_cast<int>(interactables.size()));
    selectedInteractable_ = interactables[static_cast<size_t>(picked)];
    for (size_t i = 0; i < interactables.size(); ++i) {
        Interactable* interactable = interactables[i].Get();
        if (interactable == nullptr) {
            continue;
        }
        // Chosen by index, not by object, so an interactable listed twice gets two subscriptions,
        // of which at most one leads to the selected response.
        const Engine::Ref<Interactable> response =
            static_cast<int>(i) == picked ? selectedInteractableResponse : notSelectedInteractableResponse;
        // The response is copied into the handler because the local ends with this pass of the
        // loop; the captured this is why OnDestroy must remove the handler.
        const Engine::EventHandle handle =
            interactable->OnInteract().Add([this, response] { Respond(response); });
        subscriptions_.push_back({interactables[i], handle});
    }
}

void InteractResponseManager::OnDestroy() {
    for (const Subscription& subscription : subscriptions_) {
        if (Interactable* interactable = subscription.interactable.Get()) {
            interactable->OnInteract().Remove(subscription.handle);
        }
    }
    subscriptions_.clear();
}

void InteractResponseManager::Respond(const Engine::Ref<Interactable>& response) {
    if (Interactable* target = response.Get()) {
        target->Interact(ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{})
            .Forget();
    }
}

}  // namespace Zundrel::Game::Interaction
