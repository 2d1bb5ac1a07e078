#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/hints/interface/IHintsService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IPlayerInputController.h"
#include "game/input/player/PlayerInteractionInputController.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Input {

// Binds the input actions to the player, the pause menu and the hints for one day of play at a time,
// and runs the break-free sequence when the player is stunned. Look values reach the camera unchanged:
// sensitivity and inversion are the camera's.
class PlayerInputController final : public Engine::Component, public virtual IPlayerInputController {
public:
    Engine::Ref<PlayerInteractionInputController> interactionInputController;

    void Inject(IGameInputControllerManager* gameInputControllerManager, IPauseController* pauseController,
                Player::IPlayer* player, Vorn::Game::Hints::IHintsService* hintsService,
                Utils::ITimeAdapter* timeAdapter);

    Engine::Event<>& OnBackToMainMenu() override { return onBackToMainMenu_; }
    // Paired with StopPlayerInput, once each per day: it does not drop earlier subscriptions.
    Engine::Task<> InitPlayerInput(Engine::CancellationToken token) override;
    Engine::Task<> SpawnPlayer(Engine::Transform& transform, bool standUp, bool playerVisible,
                               Engine::CancellationToken token) override;
    Engine::Task<> StopPlayerInput(Engine::CancellationToken token) override;

    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactionInputController", &PlayerInputController::interactionInputController);
    }

private:
    void OnMove(Data::BidimensionalInput input);
    void OnMoveEnd();
    void OnLook(Data::BidimensionalInput input);
    void OnInteract() { Interact().Forget(); }
    void OnDrop();
    void OnCrouch() { Crouch().Forget(); }
    void OnStandUp() { StandUp().Forget(); }
    void OnPause() { Pause().Forget(); }
    void OnOpenHints();

    // Takes the scheme's first action of its kind into `slot` and makes `handler` hear its begin.
    template <class Action>
    void ListenToActionBegin(Engine::InterfaceRef<Action>& slot,
                             const std::vector<Engine::Ref<InputAction>>& actions,
                             void (PlayerInputController::*handler)()) {
        slot = InputActionExtensions::GetFirstInputOfType<Action>(actions);
        if (Action* action = slot.Get()) {
            action->OnActionBegin().Add(this, handler);
        }
    }
    template <class Action>
    void StopListening(Engine::InterfaceRef<Action>& slot, void (PlayerInputController::*handler)()) {
        if (Action* action = slot.Get()) {
            action->OnActionBegin().Remove(this, handler);
        }
    }
    void OnStun() { Stun().Forget(); }
    Engine::Task<> Interact();
    Engine::Task<> Crouch();
    Engine::Task<> StandUp();
    Engine::Task<> ChangeStance(bool standUp);
    Engine::Task<> Pause();
    Engine::Task<> Stun();
    void Unsubscribe();
    IGameInputController* Scheme() const;

    Engine::Event<> onBackToMainMenu_;
    IGameInputControllerManager* gameInputControllerManager_ = nullptr;
    IPauseController* pauseController_ = nullptr;
    Player::IPlayer* player_ = nullptr;
    Vorn::Game::Hints::IHintsService* hintsService_ = nullptr;
    Utils::ITimeAdapter* timeAdapter_ = nullptr;
    // The actions found at the last InitPlayerInput; each may be none.
    Engine::InterfaceRef<IMovementInputAction> movementInputAction_;
    Engine::InterfaceRef<ILookInputAction> lookInputAction_;
    Engine::InterfaceRef<IInteractInputAction> interactInputAction_;
    Engine::InterfaceRef<IDropItemInputAction> dropItemInputAction_;
    Engine::InterfaceRef<IStandUpInputAction> standUpInputAction_;
    Engine::InterfaceRef<ICrouchInputAction> crouchInputAction_;
    Engine::InterfaceRef<IPauseInputAction> pauseInputAction_;
    Engine::InterfaceRef<IOpenHintsInputAction> openHintsInputAction_;
    Engine::InterfaceRef<Player::IPlayer> stunSubscribed_;  // the player whose stun we listen to
    bool standingOrBending_ = false;                        // a stance change started by a stance button runs
    Engine::CancellationToken ct_;                          // the last InitPlayerInput's
};

}  // namespace Zundrel::Game::Input
