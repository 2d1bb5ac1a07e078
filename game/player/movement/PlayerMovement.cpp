/*
 * Turns stored input into character controller moves, once per frame in LateUpdate. Move only
 * records the input and sets move_; the displacement is worked out later, in Walk. While no input
 * is in force, the body is still pushed down unless it flies. The animator is optional and is told
 * to walk or idle from the result of each step.
 */
#include "game/player/movement/PlayerMovement.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/player/interface/IPlayerAnimator.h"
#include "game/player/movement/MovementMath.h"

namespace Zundrel::Game::Player {

void PlayerMovement::Start() {
    // Later changes go through SetSpeedModifier and leave the serialized speedModifier as it was.
    speedModifierValue = speedModifier;
    playerAnimator_ = GetComponent<IPlayerAnimator>();
}

void PlayerMovement::Move(Data::BidimensionalInput input) {
    if (!canMove) {
        return;
    }
    movementInput_ = input;
    move_ = true;
}

void PlayerMovement::StopMovement() {
    move_ = false;
    movementInput_ = {};
    if (playerAnimator_ != nullptr) {
        playerAnimator_->Idle();
    }
}

void PlayerMovement::LateUpdate() {
    Engine::CharacterController* controller = characterController.Get();
    // Blocking movement also stops the downward push, so a blocked body stays at its height.
    if (!canMove || controller == nullptr) {
        return;
    }
    const float dt = world().clock.deltaTime;
    if (move_) {
        Walk(*controller, dt);
    } else if (!flyMode) {
        controller->Move(Engine::Vector3(0.0f, -gravity_factor * dt, 0.0f));
    }
}

void PlayerMovement::Walk(Engine::CharacterController& controller, float dt) {
    const Engine::Transform& body = controller.transform();
    Engine::Vector3 forward = body.forward();
    // Flying follows the camera's pitch; without a camera it falls back to the body's forward and
    // warns once, not every frame.
    if (flyMode) {
        if (Engine::SceneObject* cam = cameraTransform.Get()) {
            forward = cam->transform().forward();
        } else if (!warnedNoCamera_) {
            warnedNoCamera_ = true;
            Engine::Log::Warning("No puedes volar correctamente, falta la referencia de la camara");
        }
    }
    // Clamping keeps diagonals from being faster: input (1, 1) has length 1.41 and is cut to 1,
    // while a half-pressed stick keeps its 0.5.
    const Engine::Vector3 direction =
        ClampLength(forward * movementInput_.vertical + body.right() * movementInput_.horizontal, 1.0f);
    // The modifier is a percentage: speed 4 with modifier 50 gives 6, and modifier -100 gives 0.
    const float effectiveSpeed = speed * (1.0f + speedModifierValue / 100.0f);
    // On the ground the direction's own y is dropped for a constant fall speed, which does not
    // build up over time.
    const float vertical = flyMode ? effectiveSpeed * direction.y : -gravity_factor;
    const Engine::Vector3 displacement =
        Engine::Vector3(effectiveSpeed * direction.x, vertical, effectiveSpeed * direction.z) * dt;
    controller.Move(displacement);
    if (playerAnimator_ == nullptr) {
        return;
    }
    // Fall is left out of this test, as it is present in each ground step and would otherwise
    // count as walking.
    const bool horizontalMove = displacement.x != 0.0f || displacement.z != 0.0f;
    if (horizontalMove && controller.velocity() != Engine::Vector3(0.0f)) {
        // Takes the unclamped sum of both axes, so a full diagonal passes 2.
        playerAnimator_->Walk(std::fabs(movementInput_.horizontal) + std::fabs(movementInput_.vertical));
    } else {
        playerAnimator_->Idle();
    }
}

IA::IZoneDetector* PlayerMovement::ZoneDetector() const {
    Engine::SceneObject* o = zoneDetector.Get();
    return o != nullptr ? o->GetComponent<IA::IZoneDetector>() : nullptr;
}

void PlayerMovement::SetCharacterControllerPositionAndRotation(Engine::Vector3 position,
                                                               Engine::Vector3 rotation) {
    if (Engine::CharacterController* controller = characterController.Get()) {
        // Writes the transform directly instead of going through the controller's Move.
        controller->transform().SetPositionAndRotation(position, Engine::Math::Euler(rotation));
    }
}

void PlayerMovement::SetCharaterHeightAndStepOffset(float height, float stepOffset) {
    if (Engine::CharacterController* controller = characterController.Get()) {
        controller->height = height;
        controller->stepOffset = stepOffset;
    }
}

}  // namespace Zundrel::Game::Player
