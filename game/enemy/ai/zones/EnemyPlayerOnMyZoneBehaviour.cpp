/*
 * Switches an enemy's hearing and sight according to the zones that it and the player enter. Start
 * caches the sibling components and listens for the level's start and end; the zone events are
 * subscribed to only between those two. Both zone handlers ask ActiveAndAlive and IsMyZone before
 * acting. The player's zone turns hearing on or off, while the enemy's own straying stops hearing,
 * blinds it and raises the leave event.
 */
#include "game/enemy/ai/zones/EnemyPlayerOnMyZoneBehaviour.h"

#include "engine/core/SceneObject.h"
#include "game/enemy/body/interface/IDeactivatable.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA::Enemy {

void EnemyPlayerOnMyZoneBehaviour::Start() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Add(this, &EnemyPlayerOnMyZoneBehaviour::OnGameStart);
        gameRestarter->OnEndGame().Add(this, &EnemyPlayerOnMyZoneBehaviour::OnGameEnd);
    }
    listenNoiseAbility_ = GetComponent<IEnemyListenNoiseAbility>();
    myZoneDetector_ = GetComponent<IEnemyZoneDetector>();
    ia_ = GetComponent<IAI>();
}

void EnemyPlayerOnMyZoneBehaviour::OnDestroy() {
    // The zone events go first, then the restarter's, so no handler on this object stays
    // registered after it is gone.
    Unsubscribe();
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(this, &EnemyPlayerOnMyZoneBehaviour::OnGameStart);
        gameRestarter->OnEndGame().Remove(this, &EnemyPlayerOnMyZoneBehaviour::OnGameEnd);
    }
}

void EnemyPlayerOnMyZoneBehaviour::OnGameStart() {
    Player::IPlayerMovement* movement = player != nullptr ? player->PlayerMovement() : nullptr;
    if (IZoneDetector* detector = movement != nullptr ? movement->ZoneDetector() : nullptr) {
        detector->OnEnterZone().Add(this, &EnemyPlayerOnMyZoneBehaviour::OnPlayerEnterZone);
        // Remembers the very detector subscribed to, so that Unsubscribe reaches the same one even
        // if the player returns another later.
        playerDetector_.Reset(detector);
    }
    if (myZoneDetector_ != nullptr) {
        myZoneDetector_->OnEnterZone().Add(this, &EnemyPlayerOnMyZoneBehaviour::OnEnemyEnterZone);
        subscribedToMine_ = true;
    }
    // No zone event has arrived yet, so this flag stands in for the player's first zone: when
    // false, the enemy starts deaf and blind.
    if (!playerBeginsInMyZone) {
        if (listenNoiseAbility_ != nullptr) {
            listenNoiseAbility_->StopAbility();
        }
        if (ia_ != nullptr) {
            ia_->GoBlind();
        }
    }
}

void EnemyPlayerOnMyZoneBehaviour::OnGameEnd() {
    Unsubscribe();
}

// Can be called repeatedly: the reference and the flag are cleared, so a destroy after the game's
// end finds nothing left to remove.
void EnemyPlayerOnMyZoneBehaviour::Unsubscribe() {
    if (IZoneDetector* detector = playerDetector_.Get()) {
        detector->OnEnterZone().Remove(this, &EnemyPlayerOnMyZoneBehaviour::OnPlayerEnterZone);
    }
    playerDetector_.Reset();
    if (subscribedToMine_ && myZoneDetector_ != nullptr) {
        myZoneDetector_->OnEnterZone().Remove(this, &EnemyPlayerOnMyZoneBehaviour::OnEnemyEnterZone);
    }
    subscribedToMine_ = false;
}

// A null zone or unset limits give false, so every zone then counts as foreign. Empty entries in
// the list are skipped.
bool EnemyPlayerOnMyZoneBehaviour::IsMyZone(const Scene::ILocationTrigger* zone) const {
    const AIZoneLimits* limits = myZoneLimits.Get();
    if (zone == nullptr || limits == nullptr) {
        return false;
    }
    // Names are compared, not objects.
    for (const auto& ref : limits->walkableZones) {
        // Two zone objects with the same name count as the same zone, so names must be distinct
        // where zones are to be told apart.
        if (const Scene::ZoneTrigger* mine = ref.Get();
            mine != nullptr && mine->gameObject().name == zone->TriggerName()) {
            return true;
        }
    }
    return false;
}

// Either component may be absent: without IDeactivatable the enemy counts as active, and without
// IKillable as alive.
bool EnemyPlayerOnMyZoneBehaviour::ActiveAndAlive() const {
    if (const auto* deactivatable = GetComponent<IDeactivatable>();
        deactivatable != nullptr && deactivatable->Disabled()) {
        return false;
    }
    const auto* killable = GetComponent<IKillable>();
    return killable == nullptr || killable->IsAlive();
}

void EnemyPlayerOnMyZoneBehaviour::OnPlayerEnterZone(Scene::ILocationTrigger* zone,
                                                     Engine::CancellationToken /*ct*/) {
    if (!ActiveAndAlive() || listenNoiseAbility_ == nullptr) {
        return;
    }
    // Only hearing changes here. The player's return to the zone does not undo an earlier GoBlind.
    if (IsMyZone(zone)) {
        listenNoiseAbility_->BeginAbility();
    } else {
        listenNoiseAbility_->StopAbility();
    }
}

void EnemyPlayerOnMyZoneBehaviour::OnEnemyEnterZone(Scene::ILocationTrigger* zone,
                                                    Engine::CancellationToken /*ct*/) {
    // Entering one of its own zones does nothing, so hearing stopped by straying resumes only when
    // the player next enters one of the enemy's zones.
    if (!ActiveAndAlive() || IsMyZone(zone)) {
        return;
    }
    if (listenNoiseAbility_ != nullptr) {
        listenNoiseAbility_->StopAbility();
    }
    if (ia_ != nullptr) {
        ia_->GoBlind();
    }
    // Raised last, so listeners find the enemy already deaf and blind. It fires again for each
    // further foreign zone.
    onLeaveMyZone_.Invoke();
}

}  // namespace Zundrel::Game::IA::Enemy
