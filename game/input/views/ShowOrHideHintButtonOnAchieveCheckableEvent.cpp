/*
 * Ties the visibility of hint buttons to one checkable event for the length of a game. Start hooks
 * the restarter; its start signal looks the event up by name and adds the handlers, and its end
 * signal removes them. Subscribing does not adjust the buttons: they change only at the next
 * achieve or fail.
 */
#include "game/input/views/ShowOrHideHintButtonOnAchieveCheckableEvent.h"

namespace Zundrel::Views::Input {

void ShowOrHideHintButtonOnAchieveCheckableEvent::Start() {
    if (gameRestarter == nullptr) {
        return;
    }
    gameRestarter->OnStartGame().Add(this, &ShowOrHideHintButtonOnAchieveCheckableEvent::SubscribeEvents);
    gameRestarter->OnEndGame().Add(this, &ShowOrHideHintButtonOnAchieveCheckableEvent::UnsubscribeEvents);
    // Tells OnDestroy that there are handlers to remove; it stays false if Start never ran or
    // found no restarter.
    subscribedToRestarter_ = true;
}

void ShowOrHideHintButtonOnAchieveCheckableEvent::OnDestroy() {
    // The component can be destroyed in the middle of a game, before the end signal has removed
    // the event handlers.
    UnsubscribeEvents();
    if (subscribedToRestarter_) {
        gameRestarter->OnStartGame().Remove(this,
                                            &ShowOrHideHintButtonOnAchieveCheckableEvent::SubscribeEvents);
        gameRestarter->OnEndGame().Remove(this,
                                          &ShowOrHideHintButtonOnAchieveCheckableEvent::UnsubscribeEvents);
        subscribedToRestarter_ = false;
    }
}

void ShowOrHideHintButtonOnAchieveCheckableEvent::SubscribeEvents() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    UnsubscribeEvents();  // a second start of a game must not double the handlers
    event_ = checkableEventsProvider->GetCheckableEvent(eventToCheckName);
    // With no such event, event_ stays null and the buttons are left alone for this game.
    if (event_ == nullptr) {
        return;
    }
    achieveHandle_ = event_->OnAchieve().Add(this, &ShowOrHideHintButtonOnAchieveCheckableEvent::HideButtons);
    failHandle_ = event_->OnFail().Add(this, &ShowOrHideHintButtonOnAchieveCheckableEvent::ShowButtons);
}

void ShowOrHideHintButtonOnAchieveCheckableEvent::UnsubscribeEvents() {
    if (event_ != nullptr) {
        event_->OnAchieve().Remove(achieveHandle_);
        event_->OnFail().Remove(failHandle_);
    }
    // Cleared after the removal, so calling this twice, or before any game has started, does
    // nothing.
    event_.reset();
    achieveHandle_ = {};
    failHandle_ = {};
}

void ShowOrHideHintButtonOnAchieveCheckableEvent::HideButtons() {
    for (const Engine::Ref<GameInputHintButtonView>& button : hintButtonsToShow) {
        if (GameInputHintButtonView* view = button.Get()) {
            // Not awaited, so all the buttons hide at the same time and the event's other handlers
            // are not held up.
            view->Hide(ctProvider->GetToken()).Forget();
        }
    }
}

void ShowOrHideHintButtonOnAchieveCheckableEvent::ShowButtons() {
    for (const Engine::Ref<GameInputHintButtonView>& button : hintButtonsToShow) {
        if (GameInputHintButtonView* view = button.Get()) {
            view->Show(ctProvider->GetToken()).Forget();
        }
    }
}

}  // namespace Zundrel::Views::Input
