/*
 * Applies a level designer's settings to whatever enters a trigger volume. Each trigger handler
 * takes the entering collider's object, checks its tag, a component on it or both, and then passes
 * a configured value to that component or to a referenced object. The handlers keep no state
 * between entries and have no exit counterpart, so a change stays until something else overwrites
 * it. SetTargetVisibleOnInteract is the exception: an interaction drives it, not a collider.
 */
#include "game/enemy/ai/reactions/TriggerReactions.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "game/enemy/ai/behaviours/EnemyInitialStatePosition.h"
#include "game/enemy/ai/behaviours/npc/NPCBehaviours.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IDestinationSettable.h"
#include "game/enemy/ai/interface/IEnclosableEnemy.h"
#include "game/enemy/ai/interface/ITargetMasker.h"

namespace Zundrel::Game::IA::Enemy {

void ChangeTransformWhereBeginOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (auto* start = other.gameObject().GetComponent<EnemyInitialStatePosition>()) {
        // Written even when the field is unset, in which case null replaces the earlier start
        // transform.
        start->beginInTransform = newBeginInTransform.Get();
    }
}

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Behaviour {

void ChangeTargetMaskerValueOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!other.gameObject().CompareTag(checkTag)) {
        return;
    }
    if (auto* masker = other.gameObject().GetComponent<Abilities::ITargetMasker>()) {
        masker->SetMaskTargetToLevel(newMaskerValue);
    }
}

void ChangeNPCPatrolDestinationOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (auto* patrol = other.gameObject().GetComponent<NPCPatrolToSingleDestinationBehaviour>()) {
        patrol->SetWayPointDestination(newWaypoint.Get());
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour

namespace Zundrel::Game::IA {

void ActiveObjectOnEnemyTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // Both conditions must hold: an object that carries the tag but no IAI is ignored, and the tag
    // is compared first, so other bodies cost no component lookup.
    if (!other.gameObject().CompareTag(enemyTag) ||
        other.gameObject().GetComponent<Enemy::IAI>() == nullptr) {
        return;
    }
    if (Engine::SceneObject* object = objectToActive.Get()) {
        object->SetActive(setEnabledState);
    }
}

void EnableColliderOnTagTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!other.gameObject().CompareTag(tagToCheck)) {
        return;
    }
    if (Engine::Collider* collider = colliderToEnable.Get()) {
        // Sets a fixed state and does not toggle, so a second entry leaves the collider as the
        // first one set it.
        collider->SetEnabled(setEnabledState);
    }
}

void EnemySetNewDestinationOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (auto* settable = other.gameObject().GetComponent<Enemy::IDestinationSettable>()) {
        Engine::SceneObject* destination = nextDestination.Get();
        // The transform can only be taken from an existing object, so an unset destination is
        // passed on as null; the call is made either way.
        settable->SetNextDestination(destination != nullptr ? &destination->transform() : nullptr);
    }
}

void EnemyEncloserOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (auto* enclosable = other.gameObject().GetComponent<Enemy::Abilities::IEnclosableEnemy>()) {
        enclosable->Enclose();
    }
}

void EnemyBlindOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (auto* ai = other.gameObject().GetComponent<Enemy::IAI>()) {
        ai->GoBlind();
    }
}

// The work is done before the method returns, so the token goes unused and the caller gets a
// finished task, even when no target is set.
Engine::Task<> SetTargetVisibleOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (TargetBehaviour* target = targetBehaviour.Get()) {
        target->SetIsVisible(setVisible);
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::IA
