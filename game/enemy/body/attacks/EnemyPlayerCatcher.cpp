/*
 * Decides each frame whether an enemy has caught its target, and raises an event carrying the kill
 * spot while it has. The player's catcher tests permission and mask level first, then the distance
 * from feet or eyes, and last casts a ray that must strike the target's own collider. The
 * multi-target catcher hands feet, eyes and layer mask to the target's own check and then compares
 * the mask level. Both look up the kill spot once, in Awake, and both are disabled by replacing
 * the layer mask.
 */
#include "game/enemy/body/attacks/EnemyPlayerCatcher.h"

#include <glm/geometric.hpp>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA::Enemy {

namespace {

// Searches direct children and takes the first match, so a KillPosition deeper in the hierarchy is
// not found. With no match, listeners of OnCatchTarget receive null.
Engine::SceneObject* KillPositionChild(const Engine::SceneObject& enemy) {
    for (Engine::Transform* child : enemy.transform().children()) {
        if (child->Owner().name == "KillPosition") {
            return &child->Owner();
        }
    }
    return nullptr;
}

// The sight's eyes stand in for unset eyes.
Engine::SceneObject* EyesOf(const Engine::Component& catcher, const Engine::Ref<Engine::SceneObject>& eyes) {
    if (Engine::SceneObject* set = eyes.Get()) {
        return set;
    }
    auto* sight = catcher.GetComponent<IEnemySeeTarget>();
    Engine::Transform* origin = sight != nullptr ? sight->OriginPoint() : nullptr;
    return origin != nullptr ? &origin->Owner() : nullptr;
}

// The mask whose value is the index of "Default": empty.
uint32_t DefaultLayerIndexAsMask() {
    const int index = Engine::Layers::NameToLayer("Default");
    return index > 0 ? static_cast<uint32_t>(index) : 0u;
}

}  // namespace

void EnemyPlayerCatcher::Awake() {
    killPositionForAnimation_ = KillPositionChild(gameObject());
}

Engine::Transform* EnemyPlayerCatcher::KillPosition() const {
    Engine::SceneObject* object = killPositionForAnimation_.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

void EnemyPlayerCatcher::DisableAbility() {
    layersToCheck = DefaultLayerIndexAsMask();
}

void EnemyPlayerCatcher::BeginAbility() {
    // Missing settings count as a mode other than Ghost, so catching resumes.
    if (settings == nullptr || settings->DifficultyMode() != Zundrel::Data::DifficultyMode::Ghost) {
        canCatch = true;
    }
}

void EnemyPlayerCatcher::Update() {
    if (TestCatch()) {
        onCatchTarget_.Invoke(KillPosition());
    }
}

bool EnemyPlayerCatcher::TestCatch() {
    if (player == nullptr || !player->CanBeCatched()) {
        return false;
    }
    ITarget* playerTarget = player->TargetBehaviour();
    // The player's level must be below the catcher's. With the default of 1, a player at level 0
    // can be caught and one at level 1 cannot.
    if (playerTarget == nullptr || playerTarget->MaskedToEnemiesWithLevel() >= maskPlayerToLevel ||
        !canCatch) {
        return false;
    }
    Engine::SceneObject* feet = enemyFeet.Get();
    Engine::SceneObject* eyes = EyesOf(*this, enemyEyes);
    Engine::Transform* targetFeet = playerTarget->FeetPosition();
    Engine::Transform* targetCheck = playerTarget->CheckPosition();
    // One pair in reach is enough, and a pair with a missing end counts as out of reach. The
    // comparison is strict: at a catchDistance of 1.0, a gap of exactly 1.0 is no catch.
    const bool feetInReach =
        feet != nullptr && targetFeet != nullptr &&
        glm::distance(feet->transform().position(), targetFeet->position()) < catchDistance;
    const bool eyesInReach =
        eyes != nullptr && targetCheck != nullptr &&
        glm::distance(eyes->transform().position(), targetCheck->position()) < catchDistance;
    if (!feetInReach && !eyesInReach) {
        return false;
    }
    Player::IPlayerMovement* movement = player->PlayerMovement();
    Engine::CharacterController* controller = movement != nullptr ? movement->CharacterController() : nullptr;
    if (controller == nullptr || targetCheck == nullptr) {
        return false;
    }
    const Engine::Vector3 root = transform().position();
    const Engine::Vector3 body = controller->transform().position();
    Engine::Vector3 origin = root;
    // A player who is down and has no room to rise is tested from his own height, so the ray runs
    // in under whatever is above him instead of starting at the enemy's root.
    if (!player->IsStanding() && !player->CanStandup()) {
        origin.y = body.y;
    }
    ITarget* target = controller->GetComponentInParent<ITarget>();
    if (target == nullptr || !target->IsVisible()) {
        return false;
    }
    Engine::Collider* collider = target->Collider();
    Engine::Transform* check = target->CheckPosition();
    if (collider == nullptr || check == nullptr) {
        return false;
    }
    // The reach of the ray is the root-to-body distance, even when the origin was moved to the
    // body's height. With the body 0.8 away and 0.6 higher, it is 1.0, while the moved origin is
    // just 0.8 from the body.
    const float maxDistance = glm::distance(root, body);
    if (glm::distance(origin, collider->transform().position()) > maxDistance) {
        return false;
    }
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), origin, check->position() - origin, maxDistance, layersToCheck,
                                 Engine::QueryTriggerInteraction::Ignore);
    // Whatever the ray strikes first decides: a wall in layersToCheck blocks the catch. The
    // target's own collider must be in those layers too, or it cannot be the hit.
    return hit && hit.collider == collider;
}

void EnemyMultiTargetCatcher::Awake() {
    killPositionForAnimation_ = KillPositionChild(gameObject());
    seeTarget_ = GetComponent<IEnemySeeTarget>();
}

void EnemyMultiTargetCatcher::DisableAbility() {
    layersToCheck = DefaultLayerIndexAsMask();
}

void EnemyMultiTargetCatcher::Update() {
    if (TestCatch()) {
        Engine::SceneObject* kill = killPositionForAnimation_.Get();
        onCatchTarget_.Invoke(kill != nullptr ? &kill->transform() : nullptr);
    }
}

bool EnemyMultiTargetCatcher::TestCatch() {
    ITarget* target = seeTarget_ != nullptr ? seeTarget_->CurrentTarget() : nullptr;
    Engine::SceneObject* feet = enemyFeet.Get();
    Engine::SceneObject* eyes = EyesOf(*this, enemyEyes);
    // Feet and eyes are both required here, unlike in the player's catcher, because both
    // transforms are passed to the target's check.
    if (target == nullptr || feet == nullptr || eyes == nullptr) {
        return false;
    }
    if (!target->CanBeCatched(feet->transform(), eyes->transform(), transform(), layersToCheck)) {
        return false;
    }
    return target->MaskedToEnemiesWithLevel() < maskPlayerToLevel;
}

}  // namespace Zundrel::Game::IA::Enemy
