/*
 * Plays enemy sounds in answer to events. Each component binds its handlers in Start, to a
 * component found in the parents, to the injected player or to a behaviour named in a field, and
 * clears the bindings in OnDestroy. A handler applies its own conditions and then passes the sound
 * list, a transform and a rule to PlayEnemySound. The two rest sounds also keep the returned name
 * so that they can stop the sound later, and PlaySoundOnSleep alone adds a timer that runs in
 * Update.
 */
#include "game/enemy/ai/reactions/EnemySoundReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/enemy/body/interface/EnemySoundRules.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA::Enemy {

// Shared by the fall and stun sounds. The distance is three-dimensional, so height counts: a
// player 1 unit off on both ground axes is about 1.41 away and near, but 1 unit higher as well
// makes it about 1.73 and not near. Exactly 1.5 is not near.
bool PlayerNearKillPoint(const Player::IPlayer& player, const Engine::Transform& killTransform) {
    const Player::IPlayerMovement* movement = player.PlayerMovement();
    const Engine::CharacterController* controller =
        movement != nullptr ? movement->CharacterController() : nullptr;
    // A player without a movement or a controller has no body to measure, so it counts as not near
    // and the callers stay silent.
    if (controller == nullptr) {
        return false;
    }
    return glm::distance(controller->transform().position(), killTransform.position()) < 1.5f;
}

void PlaySoundAfterAttack::Start() {
    // The parents are searched once, here; a killer added to them later is not bound.
    bindings_.Add(GetComponentInParent<IEnemyPlayerKiller>(), &IEnemyPlayerKiller::OnPlayerIsDead, this,
                  &PlaySoundAfterAttack::OnPlayerIsDead);
}

void PlaySoundAfterAttack::OnDestroy() {
    // The bindings name this component as receiver, while the event belongs to another object that
    // may live longer, so they must go before this one does.
    bindings_.Clear();
}

void PlaySoundAfterAttack::OnPlayerIsDead() {
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(),
                   {.probability = probabilityToPlay, .play = EnemySoundPlay::Following});
}

void PlaySoundOnArriveLastSeenPosition::Start() {
    // The lookup asks for the search behaviour, but the event is declared on IEnemyBehaviour.
    // Asking the parents for that wider interface could return a different behaviour.
    bindings_.Add(GetComponentInParent<Behaviour::IEnemyLookForPlayerBehaviour>(),
                  &IEnemyBehaviour::OnTargetNewPositionFound, this,
                  &PlaySoundOnArriveLastSeenPosition::OnTargetNewPositionFound);
}

void PlaySoundOnArriveLastSeenPosition::OnDestroy() {
    bindings_.Clear();
}

// The reported position is ignored: the sound belongs to the enemy, not to the place it is about
// to visit.
void PlaySoundOnArriveLastSeenPosition::OnTargetNewPositionFound(Engine::Vector3) {
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(),
                   {.probability = probabilityToPlay, .aliveGuard = true});
}

void PlaySoundOnFallPlayer::Start() {
    bindings_.Add(player, &Utils::ILiveDead::OnDeadByAccident, this, &PlaySoundOnFallPlayer::OnPlayerEvent);
}

void PlaySoundOnFallPlayer::OnDestroy() {
    bindings_.Clear();
}

// The player's event does not say which enemy is concerned, so each component bound to it is
// called. The distance to its own kill point picks the ones that sound; two kill points within
// reach would both play.
void PlaySoundOnFallPlayer::OnPlayerEvent() {
    Engine::SceneObject* killPoint = killTransform.Get();
    if (killPoint != nullptr && player != nullptr && PlayerNearKillPoint(*player, killPoint->transform())) {
        PlayEnemySound(*this, audioProvider, audioNamesEffect, killPoint->transform(),
                       {.play = EnemySoundPlay::AtTransform});
    }
}

void PlaySoundOnStunPlayer::Start() {
    bindings_.Add(player, &Player::IPlayer::OnPlayerStun, this, &PlaySoundOnStunPlayer::OnPlayerEvent);
}

void PlaySoundOnStunPlayer::OnDestroy() {
    bindings_.Clear();
}

// Applies the same distance filter as the fall sound, but to the player's stun.
void PlaySoundOnStunPlayer::OnPlayerEvent() {
    Engine::SceneObject* killPoint = killTransform.Get();
    if (killPoint != nullptr && player != nullptr && PlayerNearKillPoint(*player, killPoint->transform())) {
        PlayEnemySound(*this, audioProvider, audioNamesEffect, killPoint->transform(),
                       {.play = EnemySoundPlay::AtTransform});
    }
}

void PlaySoundOnHearNoise::Start() {
    // Both events come from one hearing component and lead to one handler, so alarms and noises
    // share the same list and probability.
    auto* hearing = GetComponentInParent<IEnemyListenNoiseAbility>();
    bindings_.Add(hearing, &IEnemyListenNoiseAbility::OnHearAlarm, this, &PlaySoundOnHearNoise::OnHear);
    bindings_.Add(hearing, &IEnemyListenNoiseAbility::OnHearNoise, this, &PlaySoundOnHearNoise::OnHear);
}

void PlaySoundOnHearNoise::OnDestroy() {
    bindings_.Clear();
}

void PlaySoundOnHearNoise::OnHear(Engine::Vector3, Scene::Location) {
    // Built once and given to both the guard check and the play call, so the two cannot work from
    // different flags.
    const EnemySoundRule rule{.probability = probabilityToPlay, .aliveGuard = true, .disabledGuard = true};
    if (!EnemySoundGuardsPass(*this, rule)) {
        return;
    }
    // Looked up at each noise because the running state matters only at that moment. With no
    // animator in the parents the enemy counts as not running and the sound may play.
    if (const auto* animator = GetComponentInParent<Abilities::IEnemyAnimator>();
        animator != nullptr && animator->Running()) {
        return;
    }
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(), rule);
}

void PlaySoundOnLeaveMyZone::Start() {
    // The zone behaviour comes from a field, not from the parents, so it may sit on an unrelated
    // object.
    bindings_.Add(playerOnMyZoneBehaviour.Get(), &EnemyPlayerOnMyZoneBehaviour::OnLeaveMyZone, this,
                  &PlaySoundOnLeaveMyZone::OnLeaveMyZone);
}

void PlaySoundOnLeaveMyZone::OnDestroy() {
    bindings_.Clear();
}

void PlaySoundOnLeaveMyZone::OnLeaveMyZone() {
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(), {.probability = probabilityToPlay});
}

void PlaySoundOnSeePlayer::Start() {
    bindings_.Add(GetComponentInParent<Behaviour::IEnemyFollowPlayerBehaviour>(),
                  &Behaviour::IEnemyFollowPlayerBehaviour::OnSeePlayerReaction, this,
                  &PlaySoundOnSeePlayer::OnSeePlayerReaction);
}

void PlaySoundOnSeePlayer::OnDestroy() {
    bindings_.Clear();
}

void PlaySoundOnSeePlayer::OnSeePlayerReaction() {
    // No rule is passed, so the defaults of PlayEnemySound apply; this component has no
    // probability field.
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform());
}

void PlaySoundOnStopFollowingPlayer::Start() {
    bindings_.Add(GetComponentInParent<Behaviour::IEnemyFollowPlayerBehaviour>(),
                  &Behaviour::IEnemyFollowPlayerBehaviour::OnStopFollowingPlayer, this,
                  &PlaySoundOnStopFollowingPlayer::OnStopFollowingPlayer);
}

void PlaySoundOnStopFollowingPlayer::OnDestroy() {
    bindings_.Clear();
}

void PlaySoundOnStopFollowingPlayer::OnStopFollowingPlayer() {
    // Only a player that exists and cannot move silences the sound. With no player the check is
    // skipped and the sound goes ahead.
    if (player != nullptr && !player->CanMove()) {
        return;
    }
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(),
                   {.probability = probToPlay, .play = EnemySoundPlay::AtTransform});
}

void PlaySoundOnRestingCloseEyes::Start() {
    auto* rest = GetComponentInParent<Behaviour::IEnemyRestBehaviour>();
    bindings_.Add(rest, &IEnemyBehaviour::OnCloseEyes, this, &PlaySoundOnRestingCloseEyes::OnCloseEyes);
    bindings_.Add(rest, &Behaviour::IEnemyRestBehaviour::OnStopResting, this,
                  &PlaySoundOnRestingCloseEyes::OnStopResting);
}

void PlaySoundOnRestingCloseEyes::OnDestroy() {
    bindings_.Clear();
}

void PlaySoundOnRestingCloseEyes::OnCloseEyes() {
    // The name is copied into the member because the list may hold several sounds and the stop
    // call needs the one that was picked.
    if (const std::string* name = PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(),
                                                 {.probability = probabilityToPlay})) {
        currentlyPlayingSound = *name;
    }
}

void PlaySoundOnRestingCloseEyes::OnStopResting() {
    // An empty name means no sound has been stored yet. The stop uses the same transform that was
    // passed when playing, since name and transform together identify the sound.
    if (audioProvider != nullptr && !currentlyPlayingSound.empty()) {
        audioProvider->Stop3DSoundOfTransform(currentlyPlayingSound, transform());
    }
}

void PlaySoundOnSleep::Start() {
    Behaviour::EnemyRestBehaviour* behaviour = rest.Get();
    // Two events end the sleep through the same handler. If both arrive for one rest, the second
    // finds the name already cleared and stops nothing.
    bindings_.Add(behaviour, &Behaviour::IEnemyRestBehaviour::OnStartResting, this,
                  &PlaySoundOnSleep::OnStartResting);
    bindings_.Add(behaviour, &Behaviour::IEnemyRestBehaviour::OnStopResting, this,
                  &PlaySoundOnSleep::EndSleep);
    bindings_.Add(behaviour, &IEnemyBehaviour::OnEndBehaviour, this, &PlaySoundOnSleep::EndSleep);
}

void PlaySoundOnSleep::OnDestroy() {
    bindings_.Clear();
}

void PlaySoundOnSleep::OnStartResting() {
    playSound = true;
    // Starts with a full interval, so the first snore is delayed. With 5 seconds and frames of
    // 0.5, the tenth Update brings the time to 0 and plays.
    currentTime = timeBetweenSounds;
}

void PlaySoundOnSleep::Update() {
    const Behaviour::EnemyRestBehaviour* behaviour = rest.Get();
    // Checked before playSound, so a rest object that has gone inactive silences the snore in the
    // same frame. After that only a new OnStartResting starts the timer again. An empty rest
    // reference skips the check.
    if (behaviour != nullptr && !behaviour->gameObject().activeInHierarchy()) {
        EndSleep();
    }
    if (!playSound) {
        return;
    }
    currentTime -= world().clock.deltaTime;
    if (currentTime > 0.0f) {
        return;
    }
    if (const std::string* name = PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(),
                                                 {.play = EnemySoundPlay::Following})) {
        playingSound = *name;
    }
    // Reset whether or not a name came back, so a try without a sound waits a full interval
    // instead of repeating each frame. Overshoot is dropped: from -0.02 the time returns to 5, not
    // 4.98.
    currentTime = timeBetweenSounds;
}

// The snore is stopped once; an inactive rest object ends the sleep every frame without stopping it again.
void PlaySoundOnSleep::EndSleep() {
    playSound = false;
    if (audioProvider != nullptr && !playingSound.empty()) {
        audioProvider->Stop3DSoundOfTransform(playingSound, transform());
    }
    playingSound.clear();
}

}  // namespace Zundrel::Game::IA::Enemy
