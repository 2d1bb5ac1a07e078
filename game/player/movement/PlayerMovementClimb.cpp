/*
 * Moves the body along the camera's view while climb input is in force. Move records the input,
 * LateUpdate applies it every frame, and StopMovement clears it and returns the animator to idle.
 * The camera is optional: the body's own forward replaces it. Nothing here pulls the body down.
 */
#include "game/player/movement/PlayerMovementClimb.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/player/interface/IPlayerAnimator.h"
#include "game/player/movement/MovementMath.h"

namespace Zundrel::Game::Player {

void PlayerMovementClimb::Start() {
    playerAnimator_ = GetComponent<IPlayerAnimator>();
}

void PlayerMovementClimb::Move(Data::BidimensionalInput input) {
    if (!canMove) {
        return;
    }
    movementInput_ = input;
    move_ = true;
}

void PlayerMovementClimb::StopMovement() {
    move_ = false;
    movementInput_ = {};
    if (playerAnimator_ != nullptr) {
        playerAnimator_->Idle();
    }
}

void PlayerMovementClimb::LateUpdate() {
    Engine::CharacterController* controller = characterController.Get();
    // Without input the controller is not moved at all, so the climber hangs where it is.
    if (!move_ || !canMove || controller == nullptr) {
        return;
    }
    const Engine::SceneObject* cam = cameraTransform.Get();
    const Engine::Vector3 viewForward =
        cam != nullptr ? cam->transform().forward() : controller->transform().forward();
    // The y of the view is kept, so looking up and pressing forward climbs, and looking down
    // descends.
    const Engine::Vector3 direction = ClampLength(
        controller->transform().right() * movementInput_.horizontal + viewForward * movementInput_.vertical,
        1.0f);
    // With full forward input and a frame of 0.02 seconds, the step is 1 * 2 * 0.02 = 0.04 units.
    controller->Move(direction * kClimbSpeed * world().clock.deltaTime);
    if (playerAnimator_ == nullptr) {
        return;
    }
    // Only the forward axis drives the animation: a purely sideways move shifts the body but shows
    // idle, and input up to 0.1 counts as none.
    if (std::fabs(movementInput_.vertical) > 0.1f && controller->velocity() != Engine::Vector3(0.0f)) {
        playerAnimator_->Walk(std::fabs(movementInput_.vertical));
    } else {
        playerAnimator_->Idle();
    }
}

IA::IZoneDetector* PlayerMovementClimb::ZoneDetector() const {
    Engine::SceneObject* o = zoneDetector.Get();
    // Looked up on each call; null when the reference is empty or its object has no detector.
    return o != nullptr ? o->GetComponent<IA::IZoneDetector>() : nullptr;
}

void PlayerMovementClimb::SetCharacterControllerPositionAndRotation(Engine::Vector3 position,
                                                                    Engine::Vector3 rotation) {
    if (Engine::CharacterController* controller = characterController.Get()) {
        controller->transform().SetPositionAndRotation(position, Engine::Math::Euler(rotation));
    }
}

void PlayerMovementClimb::SetCharaterHeightAndStepOffset(float height, float stepOffset) {
    if (Engine::CharacterController* controller = characterController.Get()) {
        controller->height = height;
        controller->stepOffset = stepOffset;
    }
}

}  // namespace Zundrel::Game::Player
