/*
 * Turns events from the player, its item grabber and its item selector into changes of the
 * on-screen interaction controls. Init subscribes and OnDestroy undoes that. A selection runs as a
 * coroutine: it hands the interactable to the interactor, shows the name, then looks the selection
 * up again before setting the grabbable, the icon and the interact button. Because that coroutine
 * suspends, an unselect can run in the middle of it, so nothing fetched before the wait is reused
 * after it.
 */
#include "game/input/player/PlayerInteractionInputController.h"

#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IItemsInteractor.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Input {

void PlayerInteractionInputController::Init(Player::IPlayer* player,
                                            Engine::CancellationToken cancellationToken) {
    // Both are stored ahead of the guard, so a repeated Init still changes the player and token
    // the handlers use, while the event subscriptions stay where the first one put them.
    player_ = player;
    ct_ = std::move(cancellationToken);
    // A non-null subscribedPlayer_ means the handlers are already attached; adding them again
    // would make one event run them twice.
    if (player == nullptr || subscribedPlayer_.Get() != nullptr) {
        return;
    }
    subscribedPlayer_ = player;
    player->OnCatched().Add(this, &PlayerInteractionInputController::OnCatched);
    grabber_ = player->ItemsGrabber();
    if (Player::IItemsGrabber* grabber = grabber_.Get()) {
        grabber->OnItemDropped().Add(this, &PlayerInteractionInputController::OnItemDropped);
        grabber->OnItemGrabbed().Add(this, &PlayerInteractionInputController::OnItemGrabbed);
    }
    selector_ = player->ItemsSelector();
    if (Player::IItemsSelector* selector = selector_.Get()) {
        selector->OnItemSelected().Add(this, &PlayerInteractionInputController::OnItemSelected);
        selector->OnItemUnselected().Add(this, &PlayerInteractionInputController::OnItemUnselected);
    }
}

// Unsubscribes through the references saved at subscription time rather than through player_,
// which a later Init may have pointed at another player.
void PlayerInteractionInputController::OnDestroy() {
    if (Player::IPlayer* player = subscribedPlayer_.Get()) {
        player->OnCatched().Remove(this, &PlayerInteractionInputController::OnCatched);
    }
    if (Player::IItemsGrabber* grabber = grabber_.Get()) {
        grabber->OnItemDropped().Remove(this, &PlayerInteractionInputController::OnItemDropped);
        grabber->OnItemGrabbed().Remove(this, &PlayerInteractionInputController::OnItemGrabbed);
    }
    if (Player::IItemsSelector* selector = selector_.Get()) {
        selector->OnItemSelected().Remove(this, &PlayerInteractionInputController::OnItemSelected);
        selector->OnItemUnselected().Remove(this, &PlayerInteractionInputController::OnItemUnselected);
    }
    subscribedPlayer_ = nullptr;
    grabber_ = nullptr;
    selector_ = nullptr;
}

// Null without a manager, and the manager's own result is passed on unchecked, so callers test the
// scheme before using it.
IGameInputController* PlayerInteractionInputController::Scheme() const {
    return gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController()
                                                 : nullptr;
}

Engine::Task<> PlayerInteractionInputController::HideItemInfoView(Engine::CancellationToken token) {
    if (gameInputControllerManager == nullptr) {
        co_return;
    }
    co_await gameInputControllerManager->HideInteractionControlsView(token);
    gameInputControllerManager->HideItemInfoView(token).Forget();
}

// OnItemSelected starts this and does not wait for it, so other handlers may run while it is
// suspended.
Engine::Task<> PlayerInteractionInputController::ItemSelected() {
    Player::IPlayer* player = player_.Get();
    Player::IItemsSelector* selector = selector_.Get();
    if (player == nullptr || selector == nullptr || gameInputControllerManager == nullptr) {
        co_return;
    }
    Player::IItemsInteractor* interactor = player->ItemsInteractor();
    Interaction::ISelectable* selection = selector->ItemSelected();
    // A selection arriving during a grab or a drop is ignored before anything is changed, so the
    // interactor keeps its current targets.
    if (interactor == nullptr || selection == nullptr || interactor->Grabbing() || interactor->Dropping()) {
        co_return;
    }
    Interaction::IInteractable* interactable = selection->Interactable();
    // Set before the first wait, and also when null, so a selection that offers no interaction
    // replaces the previous target at once.
    interactor->SetCurrentInteractable(interactable);
    // One copy serves the whole run: an Init during the fade may replace ct_, but both shows here
    // still get the same token.
    const Engine::CancellationToken token = ct_;
    // With nothing to interact with, only the name appears, without the interact button.
    if (interactable == nullptr) {
        co_await gameInputControllerManager->ShowItemInfoView(selection->LocalizedName(), token);
        co_return;
    }
    // A held item that cannot be dropped leaves no room for another. For example, with CanDrop()
    // false, looking at a second grabbable stops here with neither name nor button, whereas a
    // selection whose Grabbable() is null carries on.
    if (selection->Grabbable() != nullptr) {
        Player::IItemsGrabber* grabber = grabber_.Get();
        Interaction::IGrabbable* held = grabber != nullptr ? grabber->CurrentItem() : nullptr;
        if (held != nullptr && !held->CanDrop()) {
            co_return;
        }
    }
    co_await gameInputControllerManager->ShowItemInfoView(selection->LocalizedName(), token);
    // The look may have moved on during the fade; what is selected now is what the button acts on.
    selector = selector_.Get();
    // The player and interactor are fetched anew as well, since the raw pointers taken before the
    // wait may no longer be valid.
    player = player_.Get();
    selection = selector != nullptr ? selector->ItemSelected() : nullptr;
    interactor = player != nullptr ? player->ItemsInteractor() : nullptr;
    // If the selection went away during the fade, stopping here keeps the grabbable that
    // OnItemUnselected cleared from being set again and the button from reappearing.
    if (selection == nullptr || interactor == nullptr) {
        co_return;
    }
    interactor->SetCurrentGrabbable(selection->Grabbable());
    if (IGameInputController* scheme = Scheme()) {
        if (Views::Input::IGameInputView* interact = scheme->InteractInputView()) {
            Engine::AssetRef<Engine::Sprite> icon = selection->InteractIcon();
            // The comparison is evaluated before the move, so a present icon is moved out, while
            // the default is copied and stays available for later selections.
            interact->ChangeIcon(icon != nullptr ? std::move(icon) : interactionDefaultIcon);
        }
    }
    co_await gameInputControllerManager->ShowInteractionControlsView(token);
}

// Clears the interactor's targets first, then starts both fades together, unlike HideItemInfoView,
// which lets the controls finish before the name starts to go.
void PlayerInteractionInputController::OnItemUnselected() {
    if (Player::IPlayer* player = player_.Get()) {
        if (Player::IItemsInteractor* interactor = player->ItemsInteractor()) {
            interactor->SetCurrentInteractable(nullptr);
            interactor->SetCurrentGrabbable(nullptr);
        }
    }
    if (gameInputControllerManager != nullptr) {
        gameInputControllerManager->HideInteractionControlsView(ct_).Forget();
        gameInputControllerManager->HideItemInfoView(ct_).Forget();
    }
}

void PlayerInteractionInputController::OnItemGrabbed(Interaction::IGrabbable* grabbable) {
    // An item that cannot be dropped leaves the drop button as it is.
    if (grabbable == nullptr || !grabbable->CanDrop()) {
        return;
    }
    if (IGameInputController* scheme = Scheme()) {
        if (Views::Input::IGameInputView* drop = scheme->DropItemInputView()) {
            drop->Show(ct_).Forget();
        }
    }
}

// Hides the drop button whether or not the grab had shown it, then tells the selector to let go of
// its selection.
void PlayerInteractionInputController::OnItemDropped() {
    if (IGameInputController* scheme = Scheme()) {
        if (Views::Input::IGameInputView* drop = scheme->DropItemInputView()) {
            drop->Hide(ct_).Forget();
        }
    }
    if (Player::IItemsSelector* selector = selector_.Get()) {
        selector->UnselectItem();
    }
}

// Stops the player's movement before starting to hide the controls; either half still runs when
// the other's target is absent.
void PlayerInteractionInputController::OnCatched() {
    if (Player::IPlayer* player = player_.Get()) {
        if (Player::IPlayerMovement* movement = player->PlayerMovement()) {
            movement->StopMovement();
        }
    }
    if (gameInputControllerManager != nullptr) {
        gameInputControllerManager->HideControlsView(ct_).Forget();
    }
}

}  // namespace Zundrel::Game::Input
