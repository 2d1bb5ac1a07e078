/*
 * Pushes dynamic bodies the character controller bumps into, with a strength chosen by the
 * collider's tag; untagged or unlisted colliders are left alone.
 */
#include "game/player/movement/PlayerPushRigidbodies.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Game::Player {

void PlayerPushRigidbodies::OnControllerColliderHit(const Engine::ControllerColliderHit& hit) {
    Engine::Rigidbody* body = hit.rigidbody;
    // Kinematic bodies do not respond to forces, so they are skipped.
    if (body == nullptr || body->isKinematic || hit.collider == nullptr || hit.controller == nullptr) {
        return;
    }
    float strength = 0.0f;
    if (hit.collider->CompareTag("Pushable")) {
        strength = pushForceObjects;
    } else if (hit.collider->CompareTag("Chicken") || hit.collider->CompareTag("Body")) {
        strength = pushForceEnemies;
    } else {
        return;
    }
    // The push follows where the controller faces, not the contact normal.
    const Engine::Vector3 forward = glm::normalize(hit.controller->transform().forward());
    // Applied at the contact point, so an off-centre touch can also spin the body.
    body->AddForceAtPosition(forward * strength, hit.point, Engine::ForceMode::VelocityChange);
}

}  // namespace Zundrel::Game::Player
