/*
 * Carries out interactions that act on the player: scripted walks, riding on a moving object,
 * teleports, camera animations and changes of state. Each reaction enters through DoOnInteract,
 * and the longer ones follow one pattern: take something away, await the action, then give it back
 * even when the await throws. Those that use the player rely on injection having set it
 * beforehand, whereas input views, the movement part and scene references are tested for null.
 * Riding is the one action that outlasts its interaction, so its state lives in members until
 * FreePlayer ends it.
 */
#include "game/interaction/reactions/movement/PlayerMovementReactions.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/player/interface/IPlayAnimation.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"
#include "game/world/interface/IHintTrigger.h"

namespace Zundrel::Game::Interaction {

namespace {

// Null entries are skipped. The state is set outright, not restored: after an off and on pair
// every listed collider ends enabled, even one that was disabled beforehand.
void SwitchColliders(const std::vector<Engine::Ref<Engine::Collider>>& colliders, bool on) {
    for (const Engine::Ref<Engine::Collider>& collider : colliders) {
        if (collider) {
            collider->SetEnabled(on);
        }
    }
}

}  // namespace

// Takes the getter as a member pointer, so one pair of null checks serves both the pause and the
// crouch button. The result may be null and callers have to test it.
Views::Input::IGameInputView* MovePlayerToPositionOnInteract::SchemeView(
    Views::Input::IGameInputView* (Input::IGameInputController::*which)() const) const {
    if (gameInputControllerManager == nullptr ||
        gameInputControllerManager->GameInputController() == nullptr) {
        return nullptr;
    }
    return (gameInputControllerManager->GameInputController()->*which)();
}

Engine::Task<> MovePlayerToPositionOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    // Looked up once and kept across the walk, so the view shown at the end is the very one hidden
    // here.
    Views::Input::IGameInputView* pauseView = SchemeView(&Input::IGameInputController::PauseGameInputView);
    if (pauseView != nullptr) {
        pauseView->Hide(cancellationToken).Forget();
    }
    SwitchColliders(collidersToAvoid, false);
    player->SetCanMove(false);
    player->SetCanLook(false);
    // The exception is stored instead of handled in the catch block, so a single restore sequence
    // below serves both a finished and a failed walk.
    std::exception_ptr failure;
    try {
        co_await Walk(cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    // A dead player stays without controls: the day is over for it.
    if (!failure || player->Alive()) {
        player->SetCanMove(true);
        player->SetCanLook(true);
    }
    SwitchColliders(collidersToAvoid, true);
    if (pauseView != nullptr) {
        // A cancelled token would leave the button hidden.
        pauseView->Show(failure ? Engine::CancellationToken{} : cancellationToken).Forget();
    }
    if (failure) {
        // Rethrown last, once everything is restored, so the awaiting caller still learns of the
        // cancellation or error.
        std::rethrow_exception(failure);
    }
}

Engine::Task<> MovePlayerToPositionOnInteract::Walk(Engine::CancellationToken cancellationToken) {
    if (!canPassStandingUp && player->IsStanding()) {
        if (Views::Input::IGameInputView* crouch =
                SchemeView(&Input::IGameInputController::BendDownInputView)) {
            crouch->ForceAction();
        }
        // Gives the crouch a head start before the path begins. If this wait throws, MoveTo is
        // never called and DoOnInteract does the restoring.
        co_await timeAdapter->Delay(100, cancellationToken);
    }
    std::vector<Engine::Transform*> wayPoints;
    wayPoints.reserve(path.size());
    for (const Engine::Ref<Engine::SceneObject>& point : path) {
        // An empty slot is dropped, not treated as a stop: a path of A, null, C yields two
        // waypoints. The pointers own nothing, so the scene objects have to outlive the walk.
        if (point) {
            wayPoints.push_back(&point->transform());
        }
    }
    co_await player->MoveTo(std::move(wayPoints), cancellationToken);
    // The camera keeps the direction reached at the end of the walk instead of turning back.
    if (Player::IPlayerCamera* camera = player->PlayerCamera()) {
        if (Player::IPlayerCameraMovement* movement = camera->CameraMovement()) {
            const Engine::Vector3 euler = camera->GetCameraRotation();
            // The desired rotation takes y first and then x: a camera rotation of (10, 90, 0)
            // becomes {90, 10}.
            movement->SetDesiredRotation({euler.y, euler.x});
        }
    }
}

Engine::Task<> AttachPlayerToTransformOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (transformToAttach) {
        co_await BeginTransport(transformToAttach->transform(), cancellationToken);
    }
}

Views::Input::IGameMovementInputView* AttachPlayerToTransformOnInteract::MovementView() const {
    if (gameInputControllerManager == nullptr ||
        gameInputControllerManager->GameInputController() == nullptr) {
        return nullptr;
    }
    for (const Engine::Ref<Views::View>& view :
         gameInputControllerManager->GameInputController()->InputViews()) {
        // The movement view is recognised by its interface among all input views, and the first
        // match wins.
        if (auto* movement = dynamic_cast<Views::Input::IGameMovementInputView*>(view.Get())) {
            return movement;
        }
    }
    return nullptr;
}

Engine::Task<> AttachPlayerToTransformOnInteract::BeginTransport(
    Engine::Transform& transformToAttachPlayer, Engine::CancellationToken cancellationToken) {
    // A second request during a ride is ignored, so the player stays on the first attach point.
    if (transportingPlayer_) {
        co_return;
    }
    if (gameRestarter != nullptr && !listeningEndGame_) {
        // The handler captures this, so it has to be removed before the component goes away; the
        // flag also prevents a second subscription.
        endGameHandle_ = gameRestarter->OnEndGame().Add([this] { RecoverPlayerParent(); });
        listeningEndGame_ = true;
    }
    // Teleporting comes before parenting, so the body is brought to the attach point first and
    // then follows it.
    player->Teleport(transformToAttachPlayer);
    Engine::CharacterController* body =
        player->PlayerMovement() != nullptr ? player->PlayerMovement()->CharacterController() : nullptr;
    if (body != nullptr) {
        body->transform().SetParent(&transformToAttachPlayer);
        // Stays off for the ride; FreePlayer turns it on again.
        body->detectCollisions = false;
    }
    if (Views::Input::IGameMovementInputView* movement = MovementView()) {
        co_await movement->Hide(cancellationToken);
    }
    transportingPlayer_ = true;
    IA::IZoneDetector* zones =
        player->PlayerMovement() != nullptr ? player->PlayerMovement()->ZoneDetector() : nullptr;
    if (zones != nullptr && zones->CurrentHintTrigger() != nullptr) {
        // The current hint is told directly that the player left, without relying on the body to
        // cross the zone's edge.
        zones->CurrentHintTrigger()->DoOnExitZone();
    }
}

void AttachPlayerToTransformOnInteract::RecoverPlayerParent() {
    Engine::CharacterController* body =
        player->PlayerMovement() != nullptr ? player->PlayerMovement()->CharacterController() : nullptr;
    if (body != nullptr) {
        body->transform().SetParent(&player->PlayerTransform());
    }
    if (listeningEndGame_) {
        // No null check is needed, because the flag is only set after gameRestarter was found
        // non-null.
        gameRestarter->OnEndGame().Remove(endGameHandle_);
        listeningEndGame_ = false;
    }
}

void AttachPlayerToTransformOnInteract::FreePlayer(Engine::Transform& transformWhereLeavePlayer) {
    // Without a ride in progress this does nothing, so repeated calls do not move the player
    // again.
    if (!transportingPlayer_) {
        return;
    }
    player->Teleport(transformWhereLeavePlayer);
    RecoverPlayerParent();
    if (player->PlayerMovement() != nullptr && player->PlayerMovement()->CharacterController() != nullptr) {
        player->PlayerMovement()->CharacterController()->detectCollisions = true;
    }
    if (Views::Input::IGameMovementInputView* movement = MovementView()) {
        // No token reaches this method, so an empty one is passed and the controls return without
        // being awaited.
        movement->Show(Engine::CancellationToken{}).Forget();
    }
    transportingPlayer_ = false;
}

void AttachPlayerToTransformOnInteract::OnDestroy() {
    // Covers destruction in mid-ride, where the end-of-game event would otherwise call into a dead
    // object.
    if (listeningEndGame_ && gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Remove(endGameHandle_);
        listeningEndGame_ = false;
    }
}

Engine::Task<> InstantTeleportPlayerOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (!targetTransform) {
        co_return;
    }
    // The direct path never touches the pause or the transition screen; the crouch is started but
    // not awaited.
    if (!doTransition) {
        if (startCrouching) {
            player->BendDown(cancellationToken).Forget();
        }
        player->Teleport(targetTransform->transform());
        co_return;
    }
    co_await pauseController->PauseGame(false, cancellationToken);
    std::exception_ptr failure;
    try {
        co_await sceneTransitionView->Show(cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Left paused, the whole game would stay at time scale 0 into the next day.
        pauseController->UnpauseGame(false);
        std::rethrow_exception(failure);
    }
    // Reached only after Show has completed, so the jump happens behind the screen. A failed
    // transition leaves the player in place.
    player->Teleport(targetTransform->transform());
    if (startCrouching) {
        player->BendDown(cancellationToken).Forget();
    }
    pauseController->UnpauseGame(true);
    // Not awaited, so the interaction finishes while the screen may still be disappearing.
    sceneTransitionView->Hide(cancellationToken).Forget();
}

Engine::Task<> AnimateCameraOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    // Without a dummy or an animation on it, nothing is awaited and the colliders and interactable
    // are switched off and straight back on.
    auto* animation = animationDummy ? animationDummy->GetComponent<Player::IPlayAnimation>() : nullptr;
    SwitchColliders(collidersToAvoid, false);
    IInteractable* own = gameObject().GetComponent<IInteractable>();
    if (own != nullptr) {
        own->SetEnabled(false);
    }
    std::exception_ptr failure;
    try {
        if (animation != nullptr) {
            co_await animation->Play(cancellationToken);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (own != nullptr) {
        own->SetEnabled(true);
    }
    SwitchColliders(collidersToAvoid, true);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Not a coroutine: the change is made during the call and the returned task is already complete.
// Nothing here resets the modifier afterwards.
Engine::Task<> ChangePlayerSpeedOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (player->PlayerMovement() != nullptr) {
        player->PlayerMovement()->SetSpeedModifier(speedModifier);
    }
    return Engine::CompletedTask();
}

Engine::Task<> ChangePlayerHeightOnInteract::DoOnInteract(Engine::CancellationToken) {
    player->SetHeightModifier(heightModifier);
    return Engine::CompletedTask();
}

Engine::Task<> StunPlayerOnInteract::DoOnInteract(Engine::CancellationToken) {
    player->Stun();
    return Engine::CompletedTask();
}

Engine::Task<> SwapPlayerOnInteract::DoOnInteract(Engine::CancellationToken) {
    // An unassigned swapper turns the reaction into a no-op that still completes normally.
    if (playerSwapper) {
        playerSwapper->SetCurrentPlayerID(swapToPlayerID);
    }
    return Engine::CompletedTask();
}

Engine::Task<> TryCaptureOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (capturer) {
        capturer->TryCapture();
    }
    return Engine::CompletedTask();
}

Engine::Task<> UseTeleportOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    // The trigger is found by interface on the referenced object; if the object, the trigger or
    // the controller is absent, no teleport starts.
    auto* zone = teleportZone ? teleportZone->GetComponent<Scene::ILocationTrigger>() : nullptr;
    if (zone != nullptr && teleportZonesController != nullptr) {
        teleportZonesController->OnEnterZone(zone, cancellationToken);
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Interaction
