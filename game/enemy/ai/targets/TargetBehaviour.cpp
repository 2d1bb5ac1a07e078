/*
 * Decides whether an enemy may catch a target and passes catches and hits on. Both derived checks
 * go from reach and the visible flag to a sight ray, and refuse when the collider or check
 * position is missing. A hunted character keeps its own alive flag, while the player's target asks
 * the player found in Start, so without a player it is neither alive nor catchable.
 */
#include "game/enemy/ai/targets/TargetBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/enemy/ai/senses/VisibleFromChecker.h"
#include "game/enemy/ai/targets/AITargetBehaviour.h"
#include "game/enemy/ai/targets/PlayerTargetBehaviour.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA {

namespace {

constexpr float kCatchReach = 1.5f;

}  // namespace

bool TargetBehaviour::CanBeCatched(Engine::Transform&, Engine::Transform&, Engine::Transform&, uint32_t) {
    return true;
}

void TargetBehaviour::OnCatch(Engine::Transform&) {}

// Null when no object is set: the eyes then count as out of reach, and both derived CanBeCatched
// refuse.
Engine::Transform* TargetBehaviour::CheckPosition() const {
    const auto& check = targetCollidersCheckPositionFree.CheckPosition;
    return check ? &check->transform() : nullptr;
}

Engine::Transform* TargetBehaviour::FeetPosition() const {
    return feetPos ? &feetPos->transform() : nullptr;
}

bool TargetBehaviour::WithinCatchReach(const Engine::Transform& feet, const Engine::Transform& eyes) const {
    const Engine::Transform* ownFeet = FeetPosition();
    const Engine::Transform* check = CheckPosition();
    // A missing point just counts as not close, and one close pair is enough: feet 2 m apart with
    // eyes 1.2 m apart is within reach. Exactly 1.5 m is not.
    const bool feetClose =
        ownFeet != nullptr && glm::distance(feet.position(), ownFeet->position()) < kCatchReach;
    const bool eyesClose =
        check != nullptr && glm::distance(eyes.position(), check->position()) < kCatchReach;
    return feetClose || eyesClose;
}

bool AITargetBehaviour::CanBeCatched(Engine::Transform& feet, Engine::Transform& eyes,
                                     Engine::Transform& catcher, uint32_t layersToCheck) {
    if (!alive_ || !WithinCatchReach(feet, eyes) || !IsVisible()) {
        return false;
    }
    Engine::Collider* collider = Collider();
    Engine::Transform* check = CheckPosition();
    if (collider == nullptr || check == nullptr) {
        return false;
    }
    const float range = glm::distance(catcher.position(), transform().position());
    return Enemy::Abilities::VisibleFromChecker::ReachAndRay(world(), *collider, *check, catcher, range,
                                                             layersToCheck);
}

void AITargetBehaviour::OnCatch(Engine::Transform&) {
    // Cleared before the event, so listeners already read Alive() as false and a second catch is
    // refused until the flag is raised again.
    alive_ = false;
    onBeCatched_.Invoke();
}

void PlayerTargetBehaviour::Start() {
    // A player assigned beforehand is kept; the parents are searched only when there is none.
    if (player == nullptr) {
        player = GetComponentInParent<Player::IPlayer>(true);
    }
}

bool PlayerTargetBehaviour::Alive() const {
    return player != nullptr && player->Alive();
}

bool PlayerTargetBehaviour::CanBeCatched(Engine::Transform& feet, Engine::Transform& eyes,
                                         Engine::Transform& catcher, uint32_t layersToCheck) {
    if (player == nullptr || !WithinCatchReach(feet, eyes)) {
        return false;
    }
    const Engine::Transform* body = nullptr;
    if (Player::IPlayerMovement* movement = player->PlayerMovement()) {
        if (Engine::CharacterController* controller = movement->CharacterController()) {
            body = &controller->transform();
        }
    }
    Engine::Vector3 origin = catcher.position();
    // Only the height changes: a catcher at y 1.6 and a body at y 0.4 give a ray starting at 0.4,
    // still at the catcher's x and z.
    if (!player->IsStanding() && !player->CanStandup() && body != nullptr) {
        origin.y = body->position().y;
    }
    if (!IsVisible()) {
        return false;
    }
    Engine::Collider* collider = Collider();
    Engine::Transform* check = CheckPosition();
    if (collider == nullptr || check == nullptr || body == nullptr) {
        return false;
    }
    const float range = glm::distance(transform().position(), body->position());
    return Enemy::Abilities::VisibleFromChecker::ReachAndRay(world(), *collider, *check, origin, range,
                                                             layersToCheck);
}

void PlayerTargetBehaviour::OnCatch(Engine::Transform& t) {
    // Listeners hear of the catch before the player is caught, and even when no player was found.
    onBeCatched_.Invoke();
    if (player != nullptr) {
        player->Catch(t, Engine::Vector3{0.0f});
    }
}

void PlayerTargetBehaviour::OnHit() {
    if (player != nullptr) {
        player->GetHit();
    }
}

void PlayerTargetBehaviour::FinishCatch() {
    if (player != nullptr) {
        player->Free();
    }
}

}  // namespace Zundrel::Game::IA
