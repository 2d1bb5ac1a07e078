/*
 * Connects input actions to the player and to the pause and hints services between InitPlayerInput
 * and StopPlayerInput. Inject must come first; InitPlayerInput then finds the actions, subscribes
 * the handlers and shows the controls, and StopPlayerInput hides them and unsubscribes. Handlers
 * that need several steps start a coroutine and let it run unattended, using the token kept in
 * ct_, since the events bring none. The scheme is asked from the manager whenever it is needed,
 * because it can change during play.
 */
#include "game/input/player/PlayerInputController.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "game/player/interface/IItemsInteractor.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game::Input {

void PlayerInputController::Inject(IGameInputControllerManager* gameInputControllerManager,
                                   IPauseController* pauseController, Player::IPlayer* player,
                                   Vorn::Game::Hints::IHintsService* hintsService,
                                   Utils::ITimeAdapter* timeAdapter) {
    // The manager and the player are required, and InitPlayerInput gives up without them. The
    // other three may be null: pausing and hints then do nothing, and Stun skips its delay.
    gameInputControllerManager_ = gameInputControllerManager;
    pauseController_ = pauseController;
    player_ = player;
    hintsService_ = hintsService;
    timeAdapter_ = timeAdapter;
}

IGameInputController* PlayerInputController::Scheme() const {
    return gameInputControllerManager_ != nullptr ? gameInputControllerManager_->GameInputController()
                                                  : nullptr;
}

Engine::Task<> PlayerInputController::InitPlayerInput(Engine::CancellationToken token) {
    // Kept for the handlers, which run later from events and have no token parameter.
    ct_ = token;
    if (gameInputControllerManager_ == nullptr || player_ == nullptr) {
        Engine::Log::Error("PlayerInputController on '" + gameObject().name +
                           "': not injected (input manager or player missing); no input this day");
        co_return;
    }
    if (PlayerInteractionInputController* interaction = interactionInputController.Get()) {
        interaction->Init(player_, token);
    }
    const auto& actions = gameInputControllerManager_->InputActions();
    using Find = InputActionExtensions;
    // The actions are looked up once per call and not per scheme: the manager rebinds these same
    // objects when the scheme changes, so the subscriptions made here need no renewal.
    movementInputAction_ = Find::GetFirstInputOfType<IMovementInputAction>(actions);
    if (IMovementInputAction* movement = movementInputAction_.Get()) {
        movement->OnActionBegin().Add(this, &PlayerInputController::OnMove);
        movement->OnActionEnd().Add(this, &PlayerInputController::OnMoveEnd);
    }
    lookInputAction_ = Find::GetFirstInputOfType<ILookInputAction>(actions);
    if (ILookInputAction* look = lookInputAction_.Get()) {
        look->OnActionBegin().Add(this, &PlayerInputController::OnLook);
    }
    if (IGameInputController* scheme = Scheme()) {
        if (Views::Input::IGameLookInputView* lookView = scheme->LookInput()) {
            lookView->SetAvailable(true);
        }
    }
    ListenToActionBegin(interactInputAction_, actions, &PlayerInputController::OnInteract);
    ListenToActionBegin(dropItemInputAction_, actions, &PlayerInputController::OnDrop);
    ListenToActionBegin(standUpInputAction_, actions, &PlayerInputController::OnStandUp);
    ListenToActionBegin(crouchInputAction_, actions, &PlayerInputController::OnCrouch);
    ListenToActionBegin(pauseInputAction_, actions, &PlayerInputController::OnPause);
    ListenToActionBegin(openHintsInputAction_, actions, &PlayerInputController::OnOpenHints);

    // The canvas is shown before the controls on it. The handlers above are already subscribed by
    // then, so input can reach the player while the controls are still being shown.
    co_await gameInputControllerManager_->Show(token);
    co_await gameInputControllerManager_->ShowControlsView(player_->IsStanding(), token);
    if (IGameInputController* scheme = Scheme()) {
        if (Views::Input::IGameInputView* pause = scheme->PauseGameInputView()) {
            pause->Show(token).Forget();
        }
    }
    player_->OnPlayerStun().Add(this, &PlayerInputController::OnStun);
    // Remembers whose event was joined, so that Unsubscribe leaves that same player even if Inject
    // has set another one since.
    stunSubscribed_ = player_;
}

Engine::Task<> PlayerInputController::StopPlayerInput(Engine::CancellationToken token) {
    if (gameInputControllerManager_ == nullptr) {
        co_return;
    }
    // Not awaited, so the controls and the pause button hide alongside the canvas. The pause
    // button needs its own call because HideControlsView does not include it.
    gameInputControllerManager_->HideControlsView(token).Forget();
    if (IGameInputController* scheme = Scheme()) {
        if (Views::Input::IGameInputView* pause = scheme->PauseGameInputView()) {
            pause->Hide(token).Forget();
        }
    }
    co_await gameInputControllerManager_->Hide(token);
    // Comes after the wait, so the handlers stay connected until the canvas has finished hiding.
    Unsubscribe();
}

// Goes by the stored slots and does not clear them. OnDestroy calls this again after a
// StopPlayerInput, so removing a handler that is already gone has to remain harmless.
void PlayerInputController::Unsubscribe() {
    if (IMovementInputAction* movement = movementInputAction_.Get()) {
        movement->OnActionBegin().Remove(this, &PlayerInputController::OnMove);
        movement->OnActionEnd().Remove(this, &PlayerInputController::OnMoveEnd);
    }
    if (ILookInputAction* look = lookInputAction_.Get()) {
        look->OnActionBegin().Remove(this, &PlayerInputController::OnLook);
    }
    StopListening(interactInputAction_, &PlayerInputController::OnInteract);
    StopListening(dropItemInputAction_, &PlayerInputController::OnDrop);
    StopListening(standUpInputAction_, &PlayerInputController::OnStandUp);
    StopListening(crouchInputAction_, &PlayerInputController::OnCrouch);
    StopListening(pauseInputAction_, &PlayerInputController::OnPause);
    StopListening(openHintsInputAction_, &PlayerInputController::OnOpenHints);
    if (Player::IPlayer* player = stunSubscribed_.Get()) {
        player->OnPlayerStun().Remove(this, &PlayerInputController::OnStun);
    }
}

void PlayerInputController::OnDestroy() {
    Unsubscribe();
    // Cleared last, since Unsubscribe still needs it to find the player's stun event.
    stunSubscribed_ = nullptr;
}

Engine::Task<> PlayerInputController::SpawnPlayer(Engine::Transform& transform, bool standUp,
                                                  bool playerVisible, Engine::CancellationToken token) {
    if (player_ == nullptr) {
        co_return;
    }
    // Two tokens are in play: the one from InitPlayerInput covers the buttons and the stance
    // change, while the parameter covers just the spawn itself.
    const Engine::CancellationToken ct = ct_;
    IGameInputController* scheme = Scheme();
    // Both views are taken from one scheme up front, so a switch during the waits cannot mix
    // buttons of two schemes. They are held as references and fetched through Get() with a null
    // test right before use.
    Engine::InterfaceRef<Views::Input::IGameInputView> standUpView =
        scheme != nullptr ? scheme->StandUpInputView() : nullptr;
    Engine::InterfaceRef<Views::Input::IGameInputView> bendDownView =
        scheme != nullptr ? scheme->BendDownInputView() : nullptr;
    // The button offered is the opposite of the stance: a standing player gets bend-down. The
    // player is asked to change stance only if it differs from the wanted one, and unlike
    // StandUp() this path does not consult CanStandup().
    if (standUp) {
        if (auto* view = standUpView.Get()) {
            co_await view->Hide(ct);
        }
        if (auto* view = bendDownView.Get()) {
            co_await view->Show(ct);
        }
        if (!player_->IsStanding()) {
            co_await player_->StandUp(ct);
        }
    } else {
        if (auto* view = bendDownView.Get()) {
            co_await view->Hide(ct);
        }
        if (auto* view = standUpView.Get()) {
            co_await view->Show(ct);
        }
        if (player_->IsStanding()) {
            co_await player_->BendDown(ct);
        }
    }
    co_await player_->Spawn(transform, playerVisible, token);
}

// This and the other handlers use player_ without a null test. They rely on InitPlayerInput, which
// subscribes them only after checking it.
void PlayerInputController::OnMove(Data::BidimensionalInput input) {
    if (Player::IPlayerMovement* movement = player_->PlayerMovement()) {
        movement->Move(input);
    }
}

void PlayerInputController::OnMoveEnd() {
    if (Player::IPlayerMovement* movement = player_->PlayerMovement()) {
        movement->StopMovement();
    }
}

void PlayerInputController::OnLook(Data::BidimensionalInput input) {
    if (Player::IPlayerCamera* camera = player_->PlayerCamera()) {
        camera->MoveCamera(input);
    }
}

Engine::Task<> PlayerInputController::Interact() {
    Player::IItemsInteractor* interactor = player_->ItemsInteractor();
    // While something is being grabbed a press does nothing, and the item info stays on screen.
    if (interactor == nullptr || interactor->Grabbing()) {
        co_return;
    }
    const Engine::CancellationToken ct = ct_;
    if (PlayerInteractionInputController* interaction = interactionInputController.Get()) {
        co_await interaction->HideItemInfoView(ct);
    }
    // Fetched again because the player's interactor may have changed or gone while the item info
    // was hiding.
    if (Player::IItemsInteractor* now = player_->ItemsInteractor()) {
        now->DoInteract(ct).Forget();
    }
}

void PlayerInputController::OnDrop() {
    if (Player::IItemsInteractor* interactor = player_->ItemsInteractor()) {
        interactor->DoDropItem(ct_).Forget();
    }
}

// The stance buttons are those of the scheme current at the press.
Engine::Task<> PlayerInputController::ChangeStance(bool standUp) {
    // While this is set, Crouch and StandUp ignore presses, so a second press cannot start an
    // opposite change during the button swap or the player's own movement.
    standingOrBending_ = true;
    const Engine::CancellationToken ct = ct_;
    IGameInputController* scheme = Scheme();
    Engine::InterfaceRef<Views::Input::IGameInputView> standUpView =
        scheme != nullptr ? scheme->StandUpInputView() : nullptr;
    Engine::InterfaceRef<Views::Input::IGameInputView> bendDownView =
        scheme != nullptr ? scheme->BendDownInputView() : nullptr;
    // For standUp = true the stand-up button goes and bend-down appears; for false it is the
    // reverse. The swap is awaited before the player starts to move, so the new button is up
    // first.
    Engine::InterfaceRef<Views::Input::IGameInputView>& toHide = standUp ? standUpView : bendDownView;
    Engine::InterfaceRef<Views::Input::IGameInputView>& toShow = standUp ? bendDownView : standUpView;
    if (Views::Input::IGameInputView* view = toHide.Get()) {
        co_await view->Hide(ct);
    }
    if (Views::Input::IGameInputView* view = toShow.Get()) {
        co_await view->Show(ct);
    }
    if (standUp) {
        co_await player_->StandUp(ct);
    } else {
        co_await player_->BendDown(ct);
    }
    standingOrBending_ = false;
}

Engine::Task<> PlayerInputController::Crouch() {
    if (standingOrBending_) {
        return Engine::CompletedTask();
    }
    return ChangeStance(false);
}

Engine::Task<> PlayerInputController::StandUp() {
    // Standing up also needs the player's consent through CanStandup(), a check crouching does not
    // have. A refused press returns a finished task and leaves the buttons as they were.
    if (standingOrBending_ || !player_->CanStandup()) {
        return Engine::CompletedTask();
    }
    return ChangeStance(true);
}

Engine::Task<> PlayerInputController::Pause() {
    if (pauseController_ == nullptr) {
        co_return;
    }
    // The result arrives when the pause ends. True means play goes on and nothing more is needed
    // here; false is passed on as the event for returning to the main menu.
    const bool continueGame = co_await pauseController_->PauseGame(true, ct_);
    if (!continueGame) {
        onBackToMainMenu_.Invoke();
    }
}

void PlayerInputController::OnOpenHints() {
    if (hintsService_ != nullptr) {
        hintsService_->OpenHintsView(ct_).Forget();
    }
}

Engine::Task<> PlayerInputController::Stun() {
    const Engine::CancellationToken ct = ct_;
    // Started without waiting, so the caught view can come up while the normal controls are still
    // hiding.
    gameInputControllerManager_->HideControlsView(ct).Forget();
    auto* catched = UI::Utilities::ViewExtensions::GetFirstViewOfType<Interaction::ICatchedInputView>(
        gameInputControllerManager_->GameInputViews());
    if (catched != nullptr) {
        // Recovery continues only after both the show and the hide of this view have completed.
        co_await catched->Show(ct);
        co_await catched->Hide(ct);
    } else {
        Engine::Log::Error("PlayerInputController on '" + gameObject().name +
                           "': no ICatchedInputView among the manager's GameInputViews; the player recovers "
                           "without breaking free");
    }
    // The player may have died during the waits above; in that case neither the fall is restored
    // nor the controls are brought back.
    if (!player_->Alive()) {
        co_return;
    }
    player_->RestoreFall();
    if (timeAdapter_ != nullptr) {
        co_await timeAdapter_->Delay(Utils::TimeSpan(1.0), ct);
    }
    // The day ended during the wait: nothing is given back.
    if (ct.IsCancellationRequested() || !player_->Alive()) {
        co_return;
    }
    player_->Free();
    // The stance is read after the recovery, so the stance button matches how the player stands
    // now. This call also stores ct in the manager as its latest token and rebinds the actions.
    gameInputControllerManager_->ShowControlsView(player_->IsStanding(), ct).Forget();
}

}  // namespace Zundrel::Game::Input
