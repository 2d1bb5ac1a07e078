/*
 * Frames a scripted animation: the preparation takes control away from the player, and the ending
 * places body and camera at the end pose and hands control back. Both work on the injected
 * services, which HasServices must confirm before the private helpers dereference them. The end
 * pose is read from the two animationEnd fields, so a subclass that computes it must store it
 * before the base EndAnimation runs.
 */
#include "game/player/animation/PlayAnimation.h"

#include <chrono>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/input/interface/IGameInputController.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Player {

// Only the first missing service is named in the log, in the order tested here.
bool PlayAnimation::HasServices() const {
    const char* missing = player == nullptr                       ? "IPlayer"
                          : gameInputControllerManager == nullptr ? "IGameInputControllerManager"
                          : timeAdapter == nullptr                ? "ITimeAdapter"
                                                                  : nullptr;
    if (missing != nullptr) {
        Engine::Log::Error("scripted animation on '" + gameObject().name + "': no " + missing +
                           " was injected; the animation is skipped");
    }
    return missing == nullptr;
}

Views::Input::IGameInputView* PlayAnimation::PauseButton() const {
    Input::IGameInputController* controls = gameInputControllerManager->GameInputController();
    return controls != nullptr ? controls->PauseGameInputView() : nullptr;
}

// Acts only when the current stance differs from the wanted one. With standing false, a standing
// player gets the bend-down button pressed, while a crouching player gets no press at all. The
// stance flags default to false, so an unset flag asks for a crouch, not for no change.
void PlayAnimation::PressStance(bool standing) {
    Input::IGameInputController* controls = gameInputControllerManager->GameInputController();
    if (controls == nullptr) {
        return;
    }
    Views::Input::IGameInputView* button = nullptr;
    if (!player->IsStanding() && standing) {
        button = controls->StandUpInputView();
    } else if (player->IsStanding() && !standing) {
        button = controls->BendDownInputView();
    }
    if (button != nullptr) {
        button->ForceAction();
    }
}

Engine::Task<> PlayAnimation::PreparePlayerForAnimation(Engine::CancellationToken cancellationToken) {
    if (!HasServices()) {
        co_return;
    }
    // Cleared first and set again near the end of EndAnimation, so the player cannot be caught
    // while the animation runs.
    player->SetCanBeCatched(false);
    if (Views::Input::IGameInputView* pause = PauseButton()) {
        pause->Hide(cancellationToken).Forget();
    }
    if (blockPlayerMoveOnStart && player->CanMove()) {
        player->SetCanMove(false);
    }
    if (blockPlayerLookOnStart && player->CanLook()) {
        player->SetCanLook(false);
    }
    if (IPlayerMovement* movement = player->PlayerMovement()) {
        movement->StopMovement();
    }
    if (IPlayerCamera* camera = player->PlayerCamera()) {
        camera->StopCameraMovement();
    }
    PressStance(startStandup);
    gameInputControllerManager->ForceHide();
}

Engine::Task<> PlayAnimation::EndAnimation(Engine::CancellationToken cancellationToken) {
    if (!HasServices()) {
        co_return;
    }
    IPlayerCamera* camera = player->PlayerCamera();
    if (camera != nullptr) {
        camera->Free();
    }
    if (IPlayerMovement* movement = player->PlayerMovement()) {
        movement->SetCharacterControllerPositionAndRotation(animationEndPosition, animationEndRotation);
    }
    if (camera != nullptr) {
        camera->Transform().SetPosition(animationEndPosition);
        camera->Transform().SetEulerAngles(animationEndRotation);
        const Engine::Vector3 angles = camera->Transform().eulerAngles();
        if (IPlayerCameraMovement* cameraMovement = camera->CameraMovement()) {
            // The desired rotation takes the y angle first: Euler angles (10, 90, 0) become {90,
            // 10}. It is set to match the new pose so that the camera movement does not turn back
            // towards its old target.
            cameraMovement->SetDesiredRotation({angles.y, angles.x});
        }
    }
    // A cancelled token ends the wait early and normally: the player still gets the controls back.
    co_await timeAdapter->Delay(Utils::TimeSpan(kEndSettleMilliseconds / 1000.0), cancellationToken);
    PressStance(endStandup);
    // Only this branch shows the game controls again, so they return together with the ability to
    // move.
    if (unblockPlayerMoveOnEnd && !player->CanMove()) {
        player->SetCanMove(true);
        // An exception escaping from Show would skip the lines below and leave the player unable
        // to look or be caught.
        try {
            co_await gameInputControllerManager->Show(cancellationToken);
        } catch (const Engine::OperationCanceledException&) {
            // The controls stay as they are; the flags below are restored all the same.
        }
    }
    if (unblockPlayerLookOnEnd && !player->CanLook()) {
        player->SetCanLook(true);
    }
    if (Views::Input::IGameInputView* pause = PauseButton()) {
        pause->Show(cancellationToken).Forget();
    }
    player->SetCanBeCatched(true);
    player->SetCanBeStunned(true);
}

}  // namespace Zundrel::Game::Player
