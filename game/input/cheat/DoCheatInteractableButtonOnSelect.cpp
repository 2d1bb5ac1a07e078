/*
 * Runs the skip-interaction button of a selected object. Selecting shows the scheme's cheat button
 * and arms it, a press requests a rewarded ad, and a granted reward reaches the virtual
 * OnDoInteraction, which runs the object's cheat actions. The counting variant overrides that step
 * to collect several grants first. The button belongs to the control scheme and is shared between
 * objects, so handlers and text have to be taken off again on unselect.
 */
#include "game/input/cheat/DoCheatInteractableButtonOnSelect.h"

#include "engine/core/SceneObject.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IOnCheatInteraction.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Views::Input {

IGameInputView* DoCheatInteractableButtonOnSelect::View() const {
    if (gameInput == nullptr || gameInput->GameInputController() == nullptr) {
        return nullptr;
    }
    auto* cheat = UI::Utilities::ViewExtensions::GetFirstViewOfType<IGameInputCheatButton>(
        gameInput->GameInputController()->InputViews());
    // The cheat button is found by its own interface, and this cast crosses to the general view
    // interface of the same object; a null input stays null.
    return dynamic_cast<IGameInputView*>(cheat);
}

Engine::CancellationToken DoCheatInteractableButtonOnSelect::AppToken() const {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
}

void DoCheatInteractableButtonOnSelect::Arm(IGameInputView& view) {
    // Once, however often the object is selected.
    view.OnActionBegin().Remove(this, &DoCheatInteractableButtonOnSelect::DoInteractionCheat);
    view.OnActionBegin().Add(this, &DoCheatInteractableButtonOnSelect::DoInteractionCheat);
}

void DoCheatInteractableButtonOnSelect::Disarm(IGameInputView& view) {
    view.OnActionBegin().Remove(this, &DoCheatInteractableButtonOnSelect::DoInteractionCheat);
}

void DoCheatInteractableButtonOnSelect::Awake() {
    if (IGameInputView* view = View()) {
        view->ChangeText("");
    }
}

void DoCheatInteractableButtonOnSelect::OnDestroy() {
    if (IGameInputView* view = View()) {
        Disarm(*view);
    }
}

Engine::Task<> DoCheatInteractableButtonOnSelect::DoOnSelect(Engine::CancellationToken) {
    if (IGameInputView* view = View()) {
        // Uses the application's token, not the one passed to the selection, so cancelling the
        // selection does not stop the button from showing.
        view->Show(AppToken()).Forget();
        Arm(*view);
    }
    return Engine::CompletedTask();
}

Engine::Task<> DoCheatInteractableButtonOnSelect::DoOnUnselect(Engine::CancellationToken) {
    if (IGameInputView* view = View()) {
        // Disarmed first, so a press arriving while the button is still hiding starts no request.
        Disarm(*view);
        view->Hide(AppToken()).Forget();
    }
    return Engine::CompletedTask();
}

void DoCheatInteractableButtonOnSelect::DoInteractionCheat() {
    if (requestPending_) {
        return;
    }
    RequestReward().Forget();
}

Engine::Task<> DoCheatInteractableButtonOnSelect::RequestReward() {
    if (adsService == nullptr) {
        co_return;
    }
    requestPending_ = true;
    bool granted = false;
    try {
        granted = co_await adsService->ShowAndWaitRewardedAd(kRewardPrefix + adPlacementName);
    } catch (...) {
        // Without this reset a failed request would leave the flag set, and later presses would be
        // ignored for good.
        requestPending_ = false;
        throw;
    }
    requestPending_ = false;
    if (granted) {
        OnDoInteraction();
    }
}

void DoCheatInteractableButtonOnSelect::OnDoInteraction() {
    if (analyticsService != nullptr) {
        // In the counting variant this event is sent only when the needed amount is reached, not
        // at each grant.
        analyticsService->SimpleEvent(kAnalyticsPrefix + adPlacementName);
    }
    if (IGameInputView* view = View()) {
        Disarm(*view);
        view->Hide(AppToken()).Forget();
    }
    for (IOnCheatInteraction* cheat : gameObject().GetComponents<IOnCheatInteraction>()) {
        cheat->DoCheat();
    }
}

void DoCheatInteractableButtonWithCounterOnSelect::ShowCount(IGameInputView* view) const {
    if (view != nullptr) {
        view->ChangeText(std::to_string(counter_) + "/" + std::to_string(interactNeededAmount));
    }
}

Engine::Task<> DoCheatInteractableButtonWithCounterOnSelect::DoOnSelect(
    Engine::CancellationToken cancellationToken) {
    ShowCount(View());
    return DoCheatInteractableButtonOnSelect::DoOnSelect(cancellationToken);
}

Engine::Task<> DoCheatInteractableButtonWithCounterOnSelect::DoOnUnselect(
    Engine::CancellationToken cancellationToken) {
    if (IGameInputView* view = View()) {
        // The text would otherwise remain on the shared button and show up for the next object,
        // whose plain variant sets no text on selection.
        view->ChangeText("");
    }
    return DoCheatInteractableButtonOnSelect::DoOnUnselect(cancellationToken);
}

void DoCheatInteractableButtonWithCounterOnSelect::OnDoInteraction() {
    ++counter_;
    ShowCount(View());
    // With 2 needed, the first grant shows "1/2" and leaves the button visible and armed; the
    // second shows "2/2" and runs the cheat. As the count stays, later grants pass this test at
    // once.
    if (counter_ >= interactNeededAmount) {
        DoCheatInteractableButtonOnSelect::OnDoInteraction();
    }
}

}  // namespace Zundrel::Views::Input
