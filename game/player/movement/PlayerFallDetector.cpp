/*
 * Times each stretch in the air and judges it on the first grounded frame. Initialize must arm it
 * first, since canFall_ starts false.
 */
#include "game/player/movement/PlayerFallDetector.h"

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Player {

void PlayerFallDetector::Initialize() {
    PlayerIsFalling = false;
    CurrentFallTime = 0.0f;
    canFall_ = true;
}

void PlayerFallDetector::Update() {
    const Engine::CharacterController* controller = characterController.Get();
    if (!canFall_ || controller == nullptr) {
        return;
    }
    const bool grounded = controller->isGrounded();
    // Must precede the assignment below: PlayerIsFalling still holds the previous frame's state
    // here.
    if (debugFallTimer && grounded && PlayerIsFalling) {
        Engine::Log::Info("Time in the air: " + std::to_string(CurrentFallTime));
    }
    PlayerIsFalling = !grounded;
    if (!grounded) {
        CurrentFallTime += world().clock.deltaTime;
        return;
    }
    // With MaxFallTime 1.0, landing after 0.4 resets the timer, while exactly 1.0 counts as a
    // fall.
    if (CurrentFallTime < MaxFallTime) {
        CurrentFallTime = 0.0f;
        return;
    }
    Engine::Log::Info("On Fall. Time: " + std::to_string(CurrentFallTime));
    // Disarmed before the event, so a handler may call Initialize and stay armed.
    canFall_ = false;
    onFall_.Invoke();
}

}  // namespace Zundrel::Game::Player
