#include "game/interaction/reactions/buttons/ButtonReactions.h"

#include "engine/core/SceneObject.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/player/interface/IInteractableHUD.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> ShowTrapInteractableButtonOnInteract::DoOnInteract(
    Engine::CancellationToken cancellationToken) {
    Input::IGameInputController* scheme =
        gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController() : nullptr;
    Views::Input::IGameInputView* trapView = scheme != nullptr ? scheme->TrapInputView() : nullptr;
    if (trapView != nullptr) {
        co_await trapView->Show(cancellationToken);
    }
}

Engine::Task<> EnableHUDOnSelect::DoOnSelect(Engine::CancellationToken) {
    if (auto* hud = gameObject().GetComponentInChildren<Player::IInteractableHUD>()) {
        hud->SetEnabled(true);
    }
    return Engine::CompletedTask();
}

Engine::Task<> AchieveCheckableEventOnSelect::DoOnSelect(Engine::CancellationToken) {
    if (checkableEventsProvider != nullptr) {
        auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnSelectName);
        if (event != nullptr && !(achieveEventJustOnce && event->Achieved())) {
            event->Achieve();
        }
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Interaction
