/*
 * Copies a pose into the inherited end-pose fields, freezes the player through the shared
 * preparation, then lets the shared ending write that pose to body and camera.
 */
#include "game/player/animation/BasicTeleportAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> BasicTeleportAnimation::Play(Engine::CancellationToken cancellationToken) {
    if (!HasServices()) {
        co_return;
    }
    // This object's pose is the fallback: it also applies when usePlayerPosition is set but the
    // player has no movement object or no character controller.
    const Engine::Transform* pose = &transform();
    if (usePlayerPosition) {
        Player::IPlayerMovement* movement = player->PlayerMovement();
        Engine::CharacterController* controller =
            movement != nullptr ? movement->CharacterController() : nullptr;
        if (controller != nullptr) {
            pose = &controller->transform();
        }
    }
    animationEndPosition = pose->position();
    animationEndRotation = pose->eulerAngles();
    co_await PreparePlayerForAnimation(cancellationToken);
    co_await EndAnimation(cancellationToken);
}

}  // namespace Zundrel::Game::Interaction
