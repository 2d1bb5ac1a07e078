/*
 * Turns what an enemy's behaviours report into sounds, level events and objects switched on or
 * off. The three base components look their behaviour up among the parents, subscribe in Start and
 * keep a reference, so that OnDestroy can unsubscribe from the same source. The handlers they
 * subscribe are virtual, so an event runs straight into the override of the concrete reaction,
 * which passes its configured fields on to a provider or a referenced object. The voice reactions
 * add one more step and end in PlayVoice. ActiveObjectOnFollowPlayer differs by taking its
 * behaviour from a field instead of from the parents.
 */
#include "game/enemy/ai/reactions/FollowPlayerReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/enemy/body/interface/EnemySoundRules.h"

namespace Zundrel::Game::IA::Enemy {

void OnFollowPlayer::Start() {
    auto* behaviour = GetComponentInParent<Behaviour::IEnemyFollowPlayerBehaviour>();
    if (behaviour == nullptr) {
        return;
    }
    // Stored only once a behaviour is found, so a component that never bound has nothing to remove
    // in OnDestroy.
    followPlayerBehaviour = behaviour;
    // The address names the pure virtual of this class, yet a call through it dispatches to the
    // override of the derived reaction.
    behaviour->OnStartFollowingPlayer().Add(this, &OnFollowPlayer::DoOnFollowPlayer);
}

void OnFollowPlayer::OnDestroy() {
    // Get yields null once the behaviour is gone, and its event went with it, so there is nothing
    // left to unsubscribe from.
    if (auto* behaviour = followPlayerBehaviour.Get()) {
        behaviour->OnStartFollowingPlayer().Remove(this, &OnFollowPlayer::DoOnFollowPlayer);
    }
    followPlayerBehaviour = nullptr;
}

void WhileFollowPlayer::Start() {
    auto* behaviour = GetComponentInParent<Behaviour::IEnemyFollowPlayerBehaviour>();
    if (behaviour == nullptr) {
        return;
    }
    followPlayerBehaviour = behaviour;
    behaviour->OnStartFollowingPlayer().Add(this, &WhileFollowPlayer::DoOnFollowPlayer);
    behaviour->OnStopFollowingPlayer().Add(this, &WhileFollowPlayer::DoOnStopFollowPlayer);
}

void WhileFollowPlayer::OnDestroy() {
    if (auto* behaviour = followPlayerBehaviour.Get()) {
        // Both handlers added in Start have to be removed here; one left behind would be called on
        // a destroyed component.
        behaviour->OnStartFollowingPlayer().Remove(this, &WhileFollowPlayer::DoOnFollowPlayer);
        behaviour->OnStopFollowingPlayer().Remove(this, &WhileFollowPlayer::DoOnStopFollowPlayer);
    }
    followPlayerBehaviour = nullptr;
}

void OnReachPatrolPoint::Start() {
    auto* behaviour = GetComponentInParent<Behaviour::IEnemyPatrolBehaviour>();
    if (behaviour == nullptr) {
        return;
    }
    patrolBehaviour = behaviour;
    behaviour->OnReachPatrolWaypoint().Add(this, &OnReachPatrolPoint::DoOnReachPatrolPoint);
}

void OnReachPatrolPoint::OnDestroy() {
    if (auto* behaviour = patrolBehaviour.Get()) {
        behaviour->OnReachPatrolWaypoint().Remove(this, &OnReachPatrolPoint::DoOnReachPatrolPoint);
    }
    patrolBehaviour = nullptr;
}

void PlayRandomizableVoicesOnFollowPlayer::PlayVoice() {
    if (Audio::RandomizableSetOfSounds* sounds = randomizableSetOfSounds.Get()) {
        sounds->PlayRandomSound(transform());
    }
}

void PlaySoundOnFollowPlayer::PlayVoice() {
    // A single shot leaves the guard and the choice of name to PlayEnemySound. The timed sound
    // below has to be stopped by name later, so it draws the name itself.
    if (!playLoopSound) {
        PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(), {.aliveGuard = true});
        return;
    }
    // The coroutine plays by name and hands over no guards, so the alive guard is asked here,
    // before anything starts.
    if (EnemySoundGuardsPass(*this, {.aliveGuard = true})) {
        // Nobody awaits the task: PlayVoice returns to the event while the sound's time is still
        // running.
        PlayLoopSound().Forget();
    }
}

// A member coroutine: a component destroyed during the wait is never touched again.
Engine::Task<> PlaySoundOnFollowPlayer::PlayLoopSound() {
    const std::string* drawn = RandomSoundName(audioNamesEffect);
    if (drawn == nullptr || audioProvider == nullptr) {
        co_return;
    }
    // Copied before the wait, so the stop at the end names the very sound that was started,
    // whatever becomes of the list meanwhile.
    const std::string name = *drawn;
    PlayEnemySoundName(*audioProvider, name, transform(), EnemySoundPlay::WithBarrier);
    // With the default duration of 5 the stop follows five seconds after the start; without a time
    // adapter it follows at once.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(duration));
    }
    audioProvider->Stop3DSoundOfTransform(name, transform());
}

void PlayRandomizableVoicesOnReachPatrolPoint::PlayVoice() {
    if (Audio::RandomizableSetOfSounds* sounds = randomizableSetOfSounds.Get()) {
        sounds->PlayRandomSound(transform());
    }
}

void PlaySoundOnReachPatrolPoint::PlayVoice() {
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform(),
                   {.probability = probabilityToPlay, .aliveGuard = true});
}

void ResetPathProviderOnFollowPlayer::DoOnFollowPlayer() {
    if (Behaviour::WayPointsPathProvider* provider = wayPointsPathProvider.Get()) {
        provider->Reset();
    }
}

void PlaySoundWhileFollowPlayer::DoOnFollowPlayer() {
    PlayEnemySound(*this, audioProvider, audioNamesEffect, transform());
}

void PlaySoundWhileFollowPlayer::DoOnStopFollowPlayer() {
    if (audioProvider != nullptr) {
        // The name drawn when the chase started is not kept, so the stop goes by transform instead
        // of by name.
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
}

void CheckableEventWhileFollowPlayer::DoOnFollowPlayer() {
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(checkableEventName)->Achieve();
    }
}

void CheckableEventWhileFollowPlayer::DoOnStopFollowPlayer() {
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(checkableEventName)->Fail();
    }
}

void DisableSceneObjectWhileEnemyIsFollowingPlayer::DoOnStartFollowing() {
    SetActive(false);
}

void DisableSceneObjectWhileEnemyIsFollowingPlayer::DoOnEndFollowing() {
    SetActive(true);
}

// Ends of chases come in pairs: only a change of the object is traced.
void DisableSceneObjectWhileEnemyIsFollowingPlayer::SetActive(bool value) {
    // Read before the switch, since afterwards the two values would agree and no change would
    // show. Two ends in a row give one record: the first finds the object off, the second finds it
    // already on.
    const bool changed = gameObject().activeSelf() != value;
    gameObject().SetActive(value);
    if (changed && Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("reactions", value ? "ObjectOn" : "ObjectOff", {{"object", gameObject().name}});
    }
}

void DisableInteractableWhileEnemyIsFollowingPlayer::Start() {
    // Looked up before the base Start runs, so the reference is already filled for whichever
    // following call comes first.
    interactable_ = gameObject().GetComponent<Game::Interaction::IInteractable>();
    // A missing interactable is reported once and the base still starts; both handlers then find
    // null and do nothing.
    if (!interactable_) {
        Engine::Log::Error("DisableInteractableWhileEnemyIsFollowingPlayer on '" + gameObject().name +
                           "': field 'interactable' finds no interactable on its object");
    }
    WhileEnemyIsFollowingPlayer::Start();
}

void DisableInteractableWhileEnemyIsFollowingPlayer::DoOnStartFollowing() {
    if (Game::Interaction::IInteractable* interactable = interactable_.Get()) {
        interactable->SetEnabled(false);
    }
}

void DisableInteractableWhileEnemyIsFollowingPlayer::DoOnEndFollowing() {
    if (Game::Interaction::IInteractable* interactable = interactable_.Get()) {
        interactable->SetEnabled(true);
    }
}

void ActiveObjectOnFollowPlayer::Start() {
    if (Behaviour::EnemyFollowPlayerBehaviour* behaviour = followPlayerBehaviour.Get()) {
        behaviour->OnStartFollowingPlayer().Add(this, &ActiveObjectOnFollowPlayer::OnStartFollowingPlayer);
        // Remembers the behaviour actually subscribed to, so OnDestroy unsubscribes from that one
        // even if the public field has been pointed elsewhere since.
        bound_ = behaviour;
    }
}

void ActiveObjectOnFollowPlayer::OnDestroy() {
    if (Behaviour::EnemyFollowPlayerBehaviour* behaviour = bound_.Get()) {
        behaviour->OnStartFollowingPlayer().Remove(this, &ActiveObjectOnFollowPlayer::OnStartFollowingPlayer);
    }
    bound_ = nullptr;
}

void ActiveObjectOnFollowPlayer::OnStartFollowingPlayer() {
    if (Engine::SceneObject* object = objectToActive.Get()) {
        // The field gives the state to set, so one component can switch on or off. It listens to
        // no stop event, so the state stays when the chase ends.
        object->SetActive(setActive);
    }
}

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Behaviour {

void HideObjectOnFollowPlayer::DoOnFollowPlayer() {
    if (EnemyObjectShower* shower = enemyObjectShower.Get()) {
        shower->HideObject();
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
