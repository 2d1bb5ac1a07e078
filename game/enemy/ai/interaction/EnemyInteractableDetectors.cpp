/*
 * Looks for things an enemy can operate and raises onInteractionDetected_ with the interactable, a
 * surface normal and a flag. Three routes lead to that event: a repeated ray cast ahead, the exit
 * from a doorway trigger, and a per-frame distance test to a gun. All of them obey checking_,
 * which BeginAbility sets and StopAbility clears, so code that resumes after a wait reads it
 * again. Only the ray cast has a real normal to pass; the other two send a zero vector.
 */
#include "game/enemy/ai/interaction/EnemyInteractableDetectors.h"

#include <glm/geometric.hpp>

#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/interaction/interface/IOpenClose.h"

namespace Zundrel::Game::IA::Enemy::Interaction {

// --- door ahead

void EnemyInteractableDetector::BeginAbility() {
    checking_ = true;
    // A stopped loop notices only when its wait ends, so it may still be alive here; a second one
    // would double the ray casts.
    if (!looping_) {
        CheckingLoop().Forget();
    }
}

Engine::Task<> EnemyInteractableDetector::CheckingLoop() {
    // Tested before looping_ is set, so a detector that is switched off is not marked as looping
    // and a later begin can try again.
    if (!canInteract) {
        co_return;
    }
    looping_ = true;
    while (checking_) {
        Check();
        // Without a time adapter there is nothing to wait on, so the loop ends after one check
        // instead of spinning.
        if (timeAdapter == nullptr) {
            break;
        }
        // Seconds become whole milliseconds: the default 0.5 gives 500.
        co_await timeAdapter->Delay(static_cast<int>(secondsBetweenChecking * 1000.0f));
    }
    looping_ = false;
}

void EnemyInteractableDetector::Check() {
    const Engine::SceneObject* origin = originTransform.Get();
    const Engine::Vector3 from = origin != nullptr ? origin->transform().position() : transform().position();
    // The ray may start at originTransform, but its direction is always this component's own
    // forward.
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), from, transform().forward(), minDistance, layersToCheck,
                                 Engine::QueryTriggerInteraction::Ignore);
    if (!hit) {
        return;
    }
    // Stored for every hit, even a plain wall; a miss keeps the previous normal.
    lastHitNormal_ = hit.normal;
    Engine::SceneObject& object = hit.collider->gameObject();
    IInteractableByEnemy* interactable = object.GetComponent<IInteractableByEnemy>();
    if (interactable == nullptr) {
        if (debugs) {
            Engine::Log::Info("detecta otra cosa: " + object.name);
        }
        return;
    }
    if (!interactable->Enabled()) {
        if (debugs) {
            Engine::Log::Info("Interactable NO enabled");
        }
        return;
    }
    if (debugs) {
        Engine::Log::Info("interactable found");
    }
    const Game::Interaction::IOpenClose* door = object.GetComponent<Game::Interaction::IOpenClose>();
    // An interactable that cannot open or close is reported at each check, a door only while it is
    // closed.
    if (door == nullptr) {
        onInteractionDetected_.Invoke(interactable, hit.normal, false);
    } else if (!door->IsOpen()) {
        if (debugs) {
            Engine::Log::Info("Try to Open Interactable");
        }
        onInteractionDetected_.Invoke(interactable, hit.normal, false);
    }
}

// --- door behind

void EnemyInteractableDoorCloseDetector::OnTriggerExit(Engine::Collider& other) {
    if (!checking_) {
        return;
    }
    if (IEnemyDoorTrigger* doorway = other.gameObject().GetComponent<IEnemyDoorTrigger>()) {
        CheckDoorwayAtEndOfFrame(doorway).Forget();
    }
}

Engine::Task<> EnemyInteractableDoorCloseDetector::CheckDoorwayAtEndOfFrame(
    Engine::InterfaceRef<IEnemyDoorTrigger> doorway) {
    co_await Engine::EndOfFrame();
    // The wait may outlast the doorway or the ability, so both are tested again before use.
    IEnemyDoorTrigger* trigger = doorway.Get();
    if (!checking_ || trigger == nullptr) {
        co_return;
    }
    const Game::Interaction::IOpenClose* door = trigger->Door();
    if (door != nullptr && door->IsOpen() && !trigger->IsSomeoneCrossing()) {
        onInteractionDetected_.Invoke(trigger->Interactable(), Engine::Vector3(0.0f), door->IsOpen());
    }
}

// --- dropped weapon

IInteractableByEnemy* EnemyTakeWeaponTrigger::Interactable() const {
    const Engine::SceneObject* object = interactable.Get();
    return object != nullptr ? object->GetComponent<IInteractableByEnemy>() : nullptr;
}

void EnemyTakeWeaponInteractableDetector::Update() {
    const Abilities::EnemyWalkerNavigation* walker = enemyWalkerNavigation.Get();
    // A running enemy is held back only if takeWeaponRunning is off and a walker is set; with no
    // walker it may take the gun.
    const bool mayTake = takeWeaponRunning || walker == nullptr || !walker->IsRunning();
    const IShotGunManager* manager = shotGunManager.Get();
    if (!checking_ || !mayTake || manager == nullptr) {
        return;
    }
    const Engine::SceneObject* weapon = manager->GrabbableWeapon();
    if (weapon == nullptr || !weapon->activeInHierarchy()) {
        return;
    }
    // The limit itself is too far: with 1.5, a gun at 1.5 is ignored and one at 1.4 is reported.
    if (glm::distance(transform().position(), weapon->transform().position()) >= distanceToTake) {
        return;
    }
    const EnemyTakeWeaponTrigger* trigger = enemyTakeWeaponTrigger.Get();
    IInteractableByEnemy* take = trigger != nullptr ? trigger->Interactable() : nullptr;
    if (take != nullptr) {
        onInteractionDetected_.Invoke(take, Engine::Vector3(0.0f), true);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Interaction
