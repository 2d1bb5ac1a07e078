/*
 * These helpers check their arguments before acting, so reactions can pass event names and
 * references straight from their fields.
 */
#include "game/interaction/reactions/checkable/CheckableReactionHelpers.h"

namespace Zundrel::Game::Interaction {

void AchieveIfNamed(CheckableEvents::ICheckableEventsProvider* provider, const std::string& eventName) {
    if (provider != nullptr && !eventName.empty()) {
        provider->GetCheckableEvent(eventName)->Achieve();
    }
}

void StartInteraction(const Engine::InterfaceRef<IInteractable>& interactable,
                      Utils::ICancellationTokenProvider* ctProvider) {
    IInteractable* target = interactable.Get();
    if (target == nullptr || ctProvider == nullptr) {
        return;
    }
    // Callers go on at once and cannot learn here how the interaction ended.
    target->Interact(ctProvider->GetToken()).Forget();
}

}  // namespace Zundrel::Game::Interaction
