/*
 * Walks a list that pairs events with interactables and triggers the ones whose event is achieved,
 * in list order.
 */
#include "game/puzzles/startingroom/FirstPuzzlesStateChecker.h"

#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Puzzles {

void FirstPuzzlesStateChecker::CheckCompletedPuzles() {
    for (const Interaction::InteractableByCheckableEvent& entry : interactables) {
        if (!checkableEventsProvider->GetCheckableEvent(entry.mandatoryEventToInteract)->Achieved()) {
            continue;
        }
        const Engine::SceneObject* object = entry.interactable.Get();
        // An entry whose object is gone or has no interactable is passed over, and the remaining
        // entries are still handled.
        if (auto* interactable =
                object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr) {
            interactable->Interact(cancellationTokenProvider->GetToken()).Forget();
        }
    }
}

}  // namespace Zundrel::Game::Puzzles
