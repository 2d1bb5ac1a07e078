/*
 * Forwards animation events and interactions to sound, object, event, door and animator calls. The
 * event receivers act at once and do nothing when their service or target is absent. The
 * interaction players look up an animator at Start if none was set, then cross-fade to a state
 * when DoOnInteract runs. PlayAnimationOnInteract instead listens to the enemy's animator
 * interface from Start until OnDestroy.
 */
#include "game/enemy/body/animation/AnimationEventBridges.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/enemy/body/interface/EnemySoundRules.h"
#include "game/interaction/interface/IOpenClose.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

// Fixed-time fading takes seconds, so the blend lasts equally long whatever the length of the
// state.
constexpr float kStateFadeSeconds = 0.2f;

void CrossFade(Engine::Animator* animator, const std::string& state) {
    if (animator != nullptr) {
        animator->CrossFadeInFixedTime(state, kStateFadeSeconds);
    }
}

// A name drawn uniformly from the list; the level data must give at least one.
void CrossFadeToRandom(Engine::Animator* animator, const std::vector<std::string>& names) {
    if (!names.empty()) {
        CrossFade(animator,
                  names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))]);
    }
}

// An animator set in the level data wins. If the search finds none either, the reference stays
// empty and CrossFade does nothing.
void FindAnimatorIfEmpty(const Engine::Component& owner, Engine::Ref<Engine::Animator>& animator) {
    if (animator.Get() == nullptr) {
        animator = owner.GetComponentInParent<Engine::Animator>();
    }
}

}  // namespace

void SoundPlayerFromAnimationEvent::PlaySoundFromAnimationEvent(const std::string& soundName) {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundFollowingTransform(soundName, transform());
    }
}

void SoundPlayerFromAnimationEvent::PlaySoundFromAnimationEventSometimes(const std::string& soundName) {
    // The chance is drawn per event, so a repeating clip sounds at some passes and not at others.
    if (audioProvider != nullptr && PassesProbability(probToPlay)) {
        audioProvider->CheckSoundBarrierAndPlay3DSoundFollowingTransform(soundName, transform());
    }
}

void ActiveObjectFromAnimationEvent::ActiveObject() {
    if (Engine::SceneObject* object = objToActive.Get()) {
        object->SetActive(true);
    }
}

void ActiveObjectFromAnimationEvent::DisableObject() {
    if (Engine::SceneObject* object = objToActive.Get()) {
        object->SetActive(false);
    }
}

void AchieveCheckableEventFromAnimationEvent::AchieveEvent(const std::string& eventName) {
    if (checkableEventsProvider != nullptr) {
        // The prefix and the event's name are joined as they are: "Door" and "Open" ask for
        // "DoorOpen".
        checkableEventsProvider->GetCheckableEvent(eventNameCode + eventName)->Achieve();
    }
}

void OpenDoorFromAnimationEvent::OpenDoor() {
    Engine::SceneObject* object = door.Get();
    auto* openClose = object != nullptr ? object->GetComponent<Interaction::IOpenClose>() : nullptr;
    if (openClose != nullptr) {
        // The task is not awaited: the animation event returns while the door may still be moving.
        openClose->SetOpen(updateMotion, doAnimation).Forget();
    }
}

void PlayAnimationClipOnInteract::Start() {
    FindAnimatorIfEmpty(*this, animator);
}

Engine::Task<> PlayAnimationClipOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (clip == nullptr) {
        co_return;
    }
    // The clip's name serves as the state name, so the animator needs a state called like the
    // clip.
    CrossFade(animator.Get(), clip->name);
    // The wait does not depend on the animator: a 2-second clip holds the interaction for 2
    // seconds even when nothing was played. Without a time adapter it ends at once.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(clip->length), std::move(cancellationToken));
    }
}

void PlayAnimatorOnInteract::Start() {
    FindAnimatorIfEmpty(*this, animator);
}

Engine::Task<> PlayAnimatorOnInteract::DoOnInteract(Engine::CancellationToken) {
    CrossFade(animator.Get(), animName);
    return Engine::CompletedTask();
}

void PlayRandomAnimationOnInteract::Start() {
    FindAnimatorIfEmpty(*this, animator);
}

Engine::Task<> PlayRandomAnimationOnInteract::DoOnInteract(Engine::CancellationToken) {
    CrossFadeToRandom(animator.Get(), animNames);
    return Engine::CompletedTask();
}

void PlayAnimationOnInteract::Start() {
    auto* facade = GetComponentInParent<Abilities::IEnemyAnimator>();
    if (facade == nullptr) {
        return;
    }
    facade->OnStopToInteract().Add(this, &PlayAnimationOnInteract::OnStopToInteract);
    // Kept so that OnDestroy unsubscribes from the same object that Start subscribed to, without
    // searching the parents again.
    facade_ = facade;
}

void PlayAnimationOnInteract::OnDestroy() {
    if (Abilities::IEnemyAnimator* facade = facade_.Get()) {
        facade->OnStopToInteract().Remove(this, &PlayAnimationOnInteract::OnStopToInteract);
    }
    facade_ = nullptr;
}

void PlayAnimationOnInteract::OnStopToInteract() {
    if (Abilities::IEnemyAnimator* facade = facade_.Get()) {
        // The animator is asked for at each stop rather than stored, and CrossFade accepts a null
        // one.
        CrossFadeToRandom(facade->Animator(), animationNames);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
