/*
 * Three helpers that attach behaviour to a HideOnEnterPlace from outside it. One pushes a starting
 * hidden state into the place; the other two subscribe to its OnBeginHide and OnExit in Start,
 * switch other objects on and off between those events, and unsubscribe in OnDestroy. The enemy
 * helper also listens for the player's death from the start of hiding until the exit, and a kill
 * in that time deactivates the place's object for a while.
 */
#include "game/interaction/reactions/hiding/HidingPlaceCompanions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnemyLookForPlayerBehaviour.h"
#include "game/enemy/ai/interface/IInteractableByEnemy.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

namespace {
constexpr int kHidingPlaceAwayMilliseconds = 8000;
}  // namespace

// --- HiddenStateSetterOnStart

void HiddenStateSetterOnStart::Inject(Player::IPlayer* player) {
    player_ = player;
}

// With state false this only writes the flag. With state true the place also receives the injected
// player, so Inject has to run before Start.
void HiddenStateSetterOnStart::Start() {
    HideOnEnterPlace* place = hidePlace.Get();
    if (place == nullptr) {
        return;
    }
    place->SetHidden(state);
    if (state) {
        place->PlayerStartInside(player_);
    }
}

// --- EnableInteractableWhilePlayerIsHidden

void EnableInteractableWhilePlayerIsHidden::Start() {
    HideOnEnterPlace* place = hideOnEnterPlace.Get();
    if (place == nullptr) {
        return;
    }
    // Remembers which place the handlers were added to, so OnDestroy removes them from that one
    // even if the public field points elsewhere by then.
    subscribed_ = place;
    place->OnBeginHide().Add(this, &EnableInteractableWhilePlayerIsHidden::EnableInteractable);
    place->OnExit().Add(this, &EnableInteractableWhilePlayerIsHidden::DisableInteractable);
}

void EnableInteractableWhilePlayerIsHidden::OnDestroy() {
    if (HideOnEnterPlace* place = subscribed_.Get()) {
        place->OnBeginHide().Remove(this, &EnableInteractableWhilePlayerIsHidden::EnableInteractable);
        place->OnExit().Remove(this, &EnableInteractableWhilePlayerIsHidden::DisableInteractable);
    }
    subscribed_ = nullptr;
}

void EnableInteractableWhilePlayerIsHidden::EnableInteractable() {
    if (Interactable* target = interactable.Get()) {
        target->SetEnabled(true);
    }
}

void EnableInteractableWhilePlayerIsHidden::DisableInteractable() {
    if (Interactable* target = interactable.Get()) {
        target->SetEnabled(false);
    }
}

// --- HidingPlaceEnemyInteractionAllower

void HidingPlaceEnemyInteractionAllower::Inject(Player::IPlayer* player, Utils::ITimeAdapter* timeAdapter) {
    player_ = player;
    timeAdapter_ = timeAdapter;
}

void HidingPlaceEnemyInteractionAllower::Start() {
    interactablesByEnemy_.clear();
    for (auto* interactable :
         gameObject().GetComponentsInChildren<IA::Enemy::Interaction::IInteractableByEnemy>(true)) {
        interactablesByEnemy_.emplace_back(interactable);
    }
    // Interactables and trigger are both switched off before the handlers are added, so the enemy
    // gets no access until Allow grants it.
    SetEnemyInteractables(false);
    hideOnEnterPlace_ = GetComponentInChildren<HideOnEnterPlace>(true);
    SetTriggerActive(false);
    if (HideOnEnterPlace* place = hideOnEnterPlace_.Get()) {
        place->OnBeginHide().Add(this, &HidingPlaceEnemyInteractionAllower::Allow);
        place->OnExit().Add(this, &HidingPlaceEnemyInteractionAllower::Disallow);
    }
}

void HidingPlaceEnemyInteractionAllower::OnDestroy() {
    if (HideOnEnterPlace* place = hideOnEnterPlace_.Get()) {
        place->OnBeginHide().Remove(this, &HidingPlaceEnemyInteractionAllower::Allow);
        place->OnExit().Remove(this, &HidingPlaceEnemyInteractionAllower::Disallow);
    }
    ListenToDeath(false);
}

void HidingPlaceEnemyInteractionAllower::SetEnemyInteractables(bool enabled) {
    for (const auto& interactable : interactablesByEnemy_) {
        // The list is filled once in Start, so an entry whose object has gone since is skipped
        // here.
        if (auto* live = interactable.Get()) {
            live->SetEnabled(enabled);
        }
    }
}

void HidingPlaceEnemyInteractionAllower::SetTriggerActive(bool active) {
    if (Engine::SceneObject* trigger = triggerToPositionEnemy.Get()) {
        trigger->SetActive(active);
    }
}

void HidingPlaceEnemyInteractionAllower::ListenToDeath(bool listen) {
    // The flag makes repeated calls harmless: a second Allow does not add the handler twice, and
    // OnDestroy after Disallow has nothing left to remove.
    if (player_ == nullptr || listen == listening_) {
        return;
    }
    if (listen) {
        player_->OnKilledByEnemy().Add(this, &HidingPlaceEnemyInteractionAllower::OnPlayerKilled);
    } else {
        player_->OnKilledByEnemy().Remove(this, &HidingPlaceEnemyInteractionAllower::OnPlayerKilled);
    }
    listening_ = listen;
}

void HidingPlaceEnemyInteractionAllower::Allow() {
    // Comes before the early returns below, so a kill takes the place away even when this enemy
    // was not let in.
    ListenToDeath(true);
    Engine::SceneObject* enemyObject = enemy.Get();
    auto* ai = enemyObject != nullptr ? enemyObject->GetComponent<IA::Enemy::IAI>() : nullptr;
    IA::Enemy::IEnemyBehaviour* behaviour = ai != nullptr ? ai->EnemyBehaviour() : nullptr;
    // A missing enemy, IAI or behaviour also arrives here as null and counts as not aggressive;
    // the interactables and the trigger keep their current state.
    if (behaviour == nullptr || !behaviour->IsAgressiveBehaviour()) {
        return;
    }
    // An enemy with no search behaviour, or one not looking for the player, skips the random roll
    // and is let in for certain.
    auto* search =
        enemyObject->GetComponentInChildren<IA::Enemy::Behaviour::IEnemyLookForPlayerBehaviour>(true);
    // A searching enemy is let in one time in ten.
    if (search != nullptr && search->LookingForPlayer() && Engine::Random::Range(0, 10) < 9) {
        return;
    }
    SetEnemyInteractables(true);
    SetTriggerActive(true);
}

void HidingPlaceEnemyInteractionAllower::Disallow() {
    SetEnemyInteractables(false);
    SetTriggerActive(false);
    ListenToDeath(false);
}

void HidingPlaceEnemyInteractionAllower::OnPlayerKilled() {
    // Forget lets the death event return without waiting for the delay inside the task.
    TakeHidingPlaceAway().Forget();
}

Engine::Task<> HidingPlaceEnemyInteractionAllower::TakeHidingPlaceAway() {
    Engine::Ref<HideOnEnterPlace> place = GetComponentInChildren<HideOnEnterPlace>(true);
    if (HideOnEnterPlace* live = place.Get()) {
        live->gameObject().SetActive(false);
    }
    SetTriggerActive(false);
    // With no time adapter there is no wait, and the place is activated again straight away.
    if (timeAdapter_ != nullptr) {
        co_await timeAdapter_->Delay(kHidingPlaceAwayMilliseconds);
    }
    // The reference is resolved again because the place may have been destroyed during the wait.
    // The trigger stays off until the next Allow.
    if (HideOnEnterPlace* live = place.Get()) {
        live->gameObject().SetActive(true);
    }
}

}  // namespace Zundrel::Game::Interaction
