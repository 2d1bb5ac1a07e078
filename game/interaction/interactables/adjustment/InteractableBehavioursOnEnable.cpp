/*
 * Reacts to being enabled by acting on a referenced target: one component disables an interactable
 * after a delay, the other closes a double door.
 */
#include "game/interaction/interactables/adjustment/InteractableBehavioursOnEnable.h"

#include "foundation/interface/ITimeAdapter.h"

namespace Vorn::Code::Game::Interaction::InteractableBehaviours {

void DisableInteractableOnEnable::Inject(Zundrel::Utils::ITimeAdapter* timeAdapter) {
    timeAdapter_ = timeAdapter;
}

void DisableInteractableOnEnable::OnEnable() {
    DisableAfterWait().Forget();
}

Zundrel::Engine::Task<> DisableInteractableOnEnable::DisableAfterWait() {
    // Without a time adapter the wait is skipped and the target is disabled at once.
    if (timeAdapter_ != nullptr) {
        co_await timeAdapter_->Delay(millisecondsToWait);
    }
    // Resolved after the wait, since the target may be destroyed meanwhile.
    if (auto* interactable = interactableToDisable.Get()) {
        interactable->SetEnabled(false);
    }
}

void CloseInteractableDoorOnEnable::OnEnable() {
    if (auto* door = interactableDoubleDoorBasic.Get()) {
        door->SetClosed();
    }
}

}  // namespace Vorn::Code::Game::Interaction::InteractableBehaviours
