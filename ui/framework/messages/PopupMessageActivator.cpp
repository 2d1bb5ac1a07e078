/*
 * Turns an achieved checkable event into a question asked while the game is paused. OnEnable looks
 * the event up by eventName and subscribes, and OnDisable unsubscribes. Each achievement starts
 * ShowMessage, which asks the first matching popup of the canvas root and drops the answer.
 */
#include "ui/framework/messages/PopupMessageActivator.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "ui/framework/interface/IPopupAcceptCancelMessageView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Vorn::UI::Views {

namespace Engine = Zundrel::Engine;

void PopupMessageActivator::OnEnable() {
    if (checkableEventsProvider_ == nullptr) {
        Engine::Log::Error("PopupMessageActivator on '" + gameObject().name +
                           "' has no checkable events provider; it was not injected");
        return;
    }
    event_ = checkableEventsProvider_->GetCheckableEvent(eventName);
    if (event_ != nullptr) {
        listener_ = event_->OnAchieve().Add(this, &PopupMessageActivator::OnAchieved);
    }
}

void PopupMessageActivator::OnDisable() {
    if (event_ != nullptr) {
        event_->OnAchieve().Remove(listener_);
    }
    // Letting go of the event makes a repeated disable harmless; the next enable looks the name up
    // afresh.
    event_.reset();
}

void PopupMessageActivator::OnAchieved() {
    ShowMessage().Forget();
}

Engine::Task<> PopupMessageActivator::ShowMessage() {
    // This check and the popup search come before the pause, so leaving early cannot keep the game
    // paused.
    if (canvasRoot_ == nullptr || pauseController_ == nullptr) {
        co_return;
    }
    auto* popup = Zundrel::UI::Utilities::ViewExtensions::GetFirstViewOfType<
        Code::Interfaces::IPopupAcceptCancelMessageView>(canvasRoot_->GameViews());
    if (popup == nullptr) {
        co_return;
    }
    const Engine::CancellationToken token = cancellationTokenProvider_ != nullptr
                                                ? cancellationTokenProvider_->GetToken()
                                                : Engine::CancellationToken{};
    // Without the menu: the popup fades on unscaled time and nothing else changes.
    pauseController_->PauseGame(false, token).Forget();
    // Asked after the pause call, because a view's fade picks scaled or unscaled time once, as it
    // starts.
    co_await popup->ShowMessageAndWaitForAcceptOrCancel(tittleMessage, messageToShow, token);
    pauseController_->UnpauseGame(true);
}

}  // namespace Vorn::UI::Views
