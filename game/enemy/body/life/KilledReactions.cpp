/*
 * Turns enemy deaths into level effects: checkable events achieved or failed, an object switched,
 * sounds stopped. Each Start subscribes to the killable's events and remembers what it subscribed
 * to, and OnDestroy unsubscribes from exactly that. The handlers are raised from within Die, when
 * IsAlive is already false but before the ragdoll event and any dead time.
 */
#include "game/enemy/body/life/KilledReactions.h"

#include "engine/core/SceneObject.h"
#include "foundation/interface/ICheckableEvent.h"

namespace Zundrel::Game::IA::Enemy {

void OnKillableEnemyKilledEffect::Start() {
    if (KillableEnemy* killable = killableEnemy.Get()) {
        killable->OnBeKilled().Add(this, &OnKillableEnemyKilledEffect::DoOnBeKilled);
        // Kept apart from the public reference, so OnDestroy removes the handler from the enemy
        // that got it even if killableEnemy is set to another one later.
        bound_ = killable;
    }
}

void OnKillableEnemyKilledEffect::OnDestroy() {
    if (KillableEnemy* killable = bound_.Get()) {
        killable->OnBeKilled().Remove(this, &OnKillableEnemyKilledEffect::DoOnBeKilled);
    }
    bound_ = nullptr;
}

void AchieveCheckableEventOnKillableEnemyKilled::DoOnBeKilled() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    const auto event = checkableEventsProvider->GetCheckableEvent(checkableEventName);
    // Without the flag, Achieve is called again at every further death; with it, an event already
    // achieved is left alone.
    if (achieveEventJustOnce && event->Achieved()) {
        return;
    }
    event->Achieve();
}

void FailCheckableEventOnKillableEnemyKilled::DoOnBeKilled() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    const auto event = checkableEventsProvider->GetCheckableEvent(checkableEventName);
    // The mirror of the achieving reaction: with the flag set, Fail reaches only an event that is
    // achieved at this moment.
    if (failEventJustOnce && !event->Achieved()) {
        return;
    }
    event->Fail();
}

void SetObjectActiveOnBeKilledAndInverseOnResurrect::Start() {
    if (KillableEnemy* killable = killableEnemy.Get()) {
        killable->OnBeKilled().Add(this, &SetObjectActiveOnBeKilledAndInverseOnResurrect::OnBeKilled);
        killable->OnResurrect().Add(this, &SetObjectActiveOnBeKilledAndInverseOnResurrect::OnResurrect);
        bound_ = killable;
    }
}

void SetObjectActiveOnBeKilledAndInverseOnResurrect::OnDestroy() {
    if (KillableEnemy* killable = bound_.Get()) {
        killable->OnBeKilled().Remove(this, &SetObjectActiveOnBeKilledAndInverseOnResurrect::OnBeKilled);
        killable->OnResurrect().Remove(this, &SetObjectActiveOnBeKilledAndInverseOnResurrect::OnResurrect);
    }
    bound_ = nullptr;
}

void SetObjectActiveOnBeKilledAndInverseOnResurrect::OnBeKilled() {
    SetActive(setActive);
}

void SetObjectActiveOnBeKilledAndInverseOnResurrect::OnResurrect() {
    // With setActive true the object appears at the death and disappears at the return; with false
    // it is the other way round. Nothing is switched at Start, so the object keeps its level state
    // until the first death. For a KillableEnemyAdvanced back from a ragdoll, this comes only
    // after the get-up wait.
    SetActive(!setActive);
}

void SetObjectActiveOnBeKilledAndInverseOnResurrect::SetActive(bool value) {
    if (Engine::SceneObject* object = objectToSetEnable.Get()) {
        object->SetActive(value);
    }
}

void StopSoundsOnEnemyBeKilled::Start() {
    if (KillableEnemy* killable = killableEnemy.Get()) {
        killable->OnBeKilled().Add(this, &StopSoundsOnEnemyBeKilled::OnBeKilled);
        bound_ = killable;
    }
}

void StopSoundsOnEnemyBeKilled::OnDestroy() {
    if (KillableEnemy* killable = bound_.Get()) {
        killable->OnBeKilled().Remove(this, &StopSoundsOnEnemyBeKilled::OnBeKilled);
    }
    bound_ = nullptr;
}

void StopSoundsOnEnemyBeKilled::OnBeKilled() {
    if (audioProvider != nullptr) {
        // Stops the sounds of this component's own transform, not those of the killable's, so it
        // matters which object carries the component.
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
}

void AchieveCheckableEventOnEnemiesAreDead::Start() {
    for (const Engine::Ref<Engine::SceneObject>& ref : enemies) {
        Engine::SceneObject* enemy = ref.Get();
        auto* killable = enemy != nullptr ? enemy->GetComponent<IKillable>() : nullptr;
        // Empty references and objects without an IKillable are skipped and get no handler.
        if (killable == nullptr) {
            continue;
        }
        killable->OnBeKilled().Add(this, &AchieveCheckableEventOnEnemiesAreDead::OnEnemyKilled);
        bound_.emplace_back(killable);
    }
}

void AchieveCheckableEventOnEnemiesAreDead::OnDestroy() {
    for (const Engine::InterfaceRef<IKillable>& ref : bound_) {
        if (IKillable* killable = ref.Get()) {
            killable->OnBeKilled().Remove(this, &AchieveCheckableEventOnEnemiesAreDead::OnEnemyKilled);
        }
    }
    bound_.clear();
}

void AchieveCheckableEventOnEnemiesAreDead::OnEnemyKilled() {
    // Counts death events and is not lowered by a resurrection. With three entries in the list,
    // the first two deaths return below and the third goes on to the event. The count rises before
    // the provider is checked, so it advances without one too.
    ++enemiesKilled_;
    if (enemiesKilled_ < static_cast<int>(enemies.size()) || checkableEventsProvider == nullptr) {
        return;
    }
    const auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCheatName);
    // Deaths after the threshold also get this far; the flag keeps them from achieving the event
    // again.
    if (achieveEventJustOnce && event->Achieved()) {
        return;
    }
    event->Achieve();
}

}  // namespace Zundrel::Game::IA::Enemy
