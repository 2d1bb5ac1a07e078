/*
 * Connects a subclass's handler to the begin event of the interactable beside it, from Start to
 * OnDestroy. The interactable is kept as a component reference and cast back to its interface for
 * the removal.
 */
#include "game/interaction/reactions/OnInteractionBegin.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Interaction {

IInteractable* OnInteractionBegin::Interactable() const {
    // An empty reference casts to null, so OnDestroy then has nothing to unsubscribe from.
    return dynamic_cast<IInteractable*>(interactable_.Get());
}

void OnInteractionBegin::Start() {
    auto* interactable = GetComponent<IInteractable>();
    auto* component = Engine::ComponentOf(interactable);
    if (component == nullptr) {
        return;
    }
    interactable_ = component;
    interactable->OnInteractionBegin().Add(this, &OnInteractionBegin::DoOnInteractionBegin);
}

void OnInteractionBegin::OnDestroy() {
    if (IInteractable* interactable = Interactable()) {
        interactable->OnInteractionBegin().Remove(this, &OnInteractionBegin::DoOnInteractionBegin);
    }
    interactable_ = nullptr;
}

}  // namespace Zundrel::Game::Interaction
