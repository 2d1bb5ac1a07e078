/*
 * Shows the down-time message when the enemy's ITrappable reports a trapping. The event brings the
 * seconds; OnTrapped then checks the player's position and the enemy's life before passing them
 * on. Start and OnDestroy pair the subscription.
 */
#include "game/enemy/body/reactions/ShowMessageOnTrapped.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/reactions/DownTimeMessage.h"
#include "game/interaction/interface/ITrap.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA::Enemy {

namespace {

// Null when the player, its movement or its controller is missing, so callers have one test to
// make.
Engine::CharacterController* PlayerController(const Player::IPlayer* player) {
    Player::IPlayerMovement* movement = player != nullptr ? player->PlayerMovement() : nullptr;
    return movement != nullptr ? movement->CharacterController() : nullptr;
}

}  // namespace

void ShowMessageOnTrapped::Start() {
    if (auto* trappable = GetComponent<HitEnemy::ITrappable>()) {
        // Kept so that OnDestroy unsubscribes from this same object without a second lookup.
        trappableEnemy_.Reset(trappable);
        trappable->OnBeTrapped().Add(this, &ShowMessageOnTrapped::OnTrapped);
    }
}

void ShowMessageOnTrapped::OnDestroy() {
    if (HitEnemy::ITrappable* trappable = trappableEnemy_.Get()) {
        trappable->OnBeTrapped().Remove(this, &ShowMessageOnTrapped::OnTrapped);
    }
    trappableEnemy_.Reset();
}

bool ShowMessageOnTrapped::PlayerSeesTrap() const {
    const Engine::CharacterController* controller = PlayerController(player);
    if (controller == nullptr) {
        return false;
    }
    const Engine::Vector3 from = controller->transform().position();
    const Engine::Vector3 towards = transform().position() - from;
    // Player and enemy at the same point give no direction, and normalising a zero vector would
    // divide by zero.
    if (glm::length(towards) <= 0.0f) {
        return false;
    }
    const Engine::RaycastHit hit = Engine::Physics::Raycast(world(), from, glm::normalize(towards));
    if (!hit) {
        return false;
    }
    // Just the first collider met counts: a wall or the enemy's own body in front of the trap
    // gives false. Parents are searched because the collider may be on a child of the trap.
    return hit.collider->GetComponentInParent<Interaction::Weapons::ITrap>(true) != nullptr;
}

void ShowMessageOnTrapped::OnTrapped(float time) {
    const Engine::CharacterController* controller = PlayerController(player);
    const bool near =
        controller != nullptr &&
        glm::distance(transform().position(), controller->transform().position()) <= kNearDistance;
    // The ray is cast only when the distance test fails: at 5 units the player is near enough, at
    // 6 the trap must be in sight. With no controller both tests are false and nothing is shown.
    if (!near && !PlayerSeesTrap()) {
        return;
    }
    // An enemy without IKillable counts as alive here.
    if (const IKillable* killable = GetComponent<IKillable>(); killable != nullptr && !killable->IsAlive()) {
        return;
    }
    ShowDownTimeMessage(canvasRoot, localizationService, ctProvider, message, time);
}

}  // namespace Zundrel::Game::IA::Enemy
