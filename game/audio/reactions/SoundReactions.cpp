/*
 * Turns checkable events, enabling, trigger contacts and direct calls into play and stop requests
 * on an IAudioProvider. The event-driven components look their event up in Start and put handlers
 * on it through SoundSubscriptions, which remembers each handle so that OnDestroy can take them
 * off again. The handlers capture a raw this, so they must be gone before the component is. Sound
 * names and other settings are read when a handler runs, not when it is subscribed. Without an
 * audio provider the play and stop requests are skipped silently.
 */
#include "game/audio/reactions/SoundReactions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"

namespace Zundrel::Game::Audio {

namespace {

// Picks the transform at the moment of the call: if the custom reference no longer resolves, the
// component's own transform is used.
Engine::Transform& CustomOrOwn(const Engine::Ref<Engine::SceneObject>& custom, Engine::Component& self) {
    Engine::SceneObject* object = custom.Get();
    return object != nullptr ? object->transform() : self.transform();
}

}  // namespace

// The event must not be null, since it is dereferenced at once; callers test the result of Lookup
// first. The flag stored with the handle records which of the two events issued it, because Clear
// has to return it to the same one.
void SoundSubscriptions::OnAchieve(const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& e,
                                   std::function<void()> handler) {
    entries_.push_back({e, e->OnAchieve().Add(std::move(handler)), true});
}

void SoundSubscriptions::OnFail(const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& e,
                                std::function<void()> handler) {
    entries_.push_back({e, e->OnFail().Add(std::move(handler)), false});
}

// Emptying the list at the end makes a second call harmless. That matters because both OnDestroy
// and the destructor of SoundSubscriptions call it.
void SoundSubscriptions::Clear() {
    for (Entry& entry : entries_) {
        if (entry.onAchieve) {
            entry.checkableEvent->OnAchieve().Remove(entry.handle);
        } else {
            entry.checkableEvent->OnFail().Remove(entry.handle);
        }
    }
    entries_.clear();
}

// The returned pointer can be null, so each caller tests it before subscribing. A missing provider
// and an empty name give the same warning, which carries the component and object names to help
// find the faulty scene entry.
std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> CheckableSoundReaction::Lookup(
    const std::string& name) const {
    if (checkableEventsProvider == nullptr || name.empty()) {
        // The parameter hides the component's name(), hence the explicit this.
        Engine::Log::Warning(std::string(this->name()) + " on '" + gameObject().name +
                             "': no checkable event to listen to");
        return nullptr;
    }
    return checkableEventsProvider->GetCheckableEvent(name);
}

void PlayOrStopSoundOnAchieveOrFailCheckableEvent::Start() {
    // The target is fixed once here and must be set before playOnStart is handled, as Play does
    // nothing without one. If a custom object disappears later, Play and Stop fall silent instead
    // of moving to the component's own transform.
    transformToPlay_ =
        customTransform.Get() != nullptr ? customTransform : Engine::Ref<Engine::SceneObject>(&gameObject());
    if (auto e = Lookup(eventToCheckName)) {
        // Only the pairing of handlers is swapped: with inverseEnabled, a fail plays and an
        // achieve stops. playOnStart is not affected by it.
        if (inverseEnabled) {
            subscriptions_.OnFail(e, [this] { Play(); });
            subscriptions_.OnAchieve(e, [this] { Stop(); });
        } else {
            subscriptions_.OnAchieve(e, [this] { Play(); });
            subscriptions_.OnFail(e, [this] { Stop(); });
        }
    }
    // Runs even when Lookup found no event, so the component can serve as a plain start sound.
    if (playOnStart) {
        Play();
    }
}

void PlayOrStopSoundOnAchieveOrFailCheckableEvent::Play() {
    Engine::SceneObject* target = transformToPlay_.Get();
    if (audioProvider != nullptr && target != nullptr) {
        audioProvider->Play3DSoundFollowingTransform(soundName, target->transform());
    }
}

// Stops by transform and not by soundName, so sounds that other components started on the same
// transform are included in the request.
void PlayOrStopSoundOnAchieveOrFailCheckableEvent::Stop() {
    Engine::SceneObject* target = transformToPlay_.Get();
    if (audioProvider != nullptr && target != nullptr) {
        audioProvider->StopAll3DSoundOfTransform(target->transform());
    }
}

void PlaySoundOnEnable::Start() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(soundName, transform());
    }
    soundPlayed_ = true;
}

void PlaySoundOnEnable::OnDisable() {
    if (audioProvider != nullptr) {
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
}

void PlaySoundAndFollowOnEnable::OnEnable() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundFollowingTransform(soundName, transform());
    }
}

void PlaySoundAndFollowOnEnable::OnDisable() {
    if (audioProvider != nullptr) {
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
}

// A name without an event is skipped, which leaves the other names of the list working.
void PlaySoundOnAchieveCheckableEvents::Listen(const std::string& eventName) {
    if (auto e = Lookup(eventName)) {
        subscriptions_.OnAchieve(e, [this] { Play(); });
    }
}

// Each entry gets its own subscription, so a name listed twice is subscribed twice and its sound
// is requested twice per achieve. An empty list subscribes to nothing.
void PlaySoundOnAchieveCheckableEvents::Start() {
    for (const std::string& eventName : eventsToCheckName) {
        Listen(eventName);
    }
}

void PlaySoundOnAchieveCheckableEvents::Play() {
    if (audioProvider == nullptr) {
        return;
    }
    if (playIn3D) {
        // Passes the position as it is when the event fires, not the transform.
        audioProvider->Play3DSoundAtPosition(soundName, transform().position());
    } else {
        audioProvider->PlaySound(soundName);
    }
}

// Replaces the base Start, so only the single name is listened to and the inherited
// eventsToCheckName is not read.
void PlaySoundOnAchieveCheckableEvent::Start() {
    Listen(eventToCheckName);
}

void PlaySoundAndFollowOnAchieveCheckableEvent::Start() {
    // Without an event provider nothing happens here, not even playOnStart, and no warning is
    // logged. With a provider but an empty event name, Lookup warns and playOnStart still plays.
    if (checkableEventsProvider == nullptr) {
        return;
    }
    transformToPlay_ =
        customTransform.Get() != nullptr ? customTransform : Engine::Ref<Engine::SceneObject>(&gameObject());
    if (auto e = Lookup(eventToCheckName)) {
        subscriptions_.OnAchieve(e, [this] { Play(); });
        subscriptions_.OnFail(e, [this] { Stop(); });
    }
    if (playOnStart) {
        Play();
    }
}

void PlaySoundAndFollowOnAchieveCheckableEvent::Play() {
    Engine::SceneObject* target = transformToPlay_.Get();
    if (audioProvider == nullptr || target == nullptr) {
        return;
    }
    // The stop has to come before the new play request; in the other order it would also hit the
    // sound just started. With the flag off, sounds on the transform may overlap.
    if (stopSoundsInTheSameTransform) {
        audioProvider->StopAll3DSoundOfTransform(target->transform());
    }
    // soundName is read on each play, so a name given through SetStringValue is used from the next
    // play on and does not touch a sound already running.
    audioProvider->Play3DSoundFollowingTransform(soundName, target->transform());
}

void PlaySoundAndFollowOnAchieveCheckableEvent::Stop() {
    Engine::SceneObject* target = transformToPlay_.Get();
    if (audioProvider != nullptr && target != nullptr) {
        audioProvider->StopAll3DSoundOfTransform(target->transform());
    }
}

void ChangeSoundNameOnAchieveCheckableEvent::Start() {
    if (auto e = Lookup(eventToCheckName)) {
        subscriptions_.OnAchieve(e, [this] {
            // The receiver is searched for when the event fires, so it may be added after Start.
            // If there is none, the event has no effect.
            if (auto* target = gameObject().GetComponent<Environment::IModificableString>()) {
                target->SetStringValue(newAudioName);
            }
        });
    }
}

void StopAllSoundsOnAchieveCheckableEvent::Start() {
    if (auto e = Lookup(eventToCheckName)) {
        subscriptions_.OnAchieve(e, [this] {
            if (audioProvider != nullptr) {
                // The transform is chosen when the event fires, unlike in the components that
                // store transformToPlay_ in Start.
                audioProvider->StopAll3DSoundOfTransform(CustomOrOwn(customTransform, *this));
            }
        });
    }
}

void PlaySoundOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // The tag is tested on the other collider's object, but the sound is played at this
    // component's transform.
    if (audioProvider != nullptr && other.gameObject().CompareTag(otherTag)) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
}

void SoundPlayer::PlaySound(const std::string& audioName) {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
}

// Makes up to three draws: whether to play, which list, and which name in it. The returned pointer
// refers into one of the lists, so it must be used before they change.
const std::string* RandomizableSetOfSoundsBehaviour::Draw() const {
    // The comparison is strict: with probabilityToPlay 0.25, a draw of 0.25 is already silent and
    // 0.24 plays. Written as a negated less-than, it also stays silent for a NaN probability.
    if (!(Engine::Random::value() < probabilityToPlay)) {
        return nullptr;
    }
    const float r = Engine::Random::value();
    // The thresholds are tested from the top: 0.7 picks prevalent, 0.35 fails the first test but
    // passes 0.2 and picks medium, and 0.1 picks rare.
    const std::vector<std::string>& list = r >= 0.5f   ? soundsPrevalent
                                           : r >= 0.2f ? soundsMedium
                                                       : soundsRare;
    // An empty list means silence, with no fallback to another list, so leaving one empty lowers
    // the overall chance of a sound.
    if (list.empty()) {
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: three names need the indices 0 to 2.
    return &list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// This overload goes through the provider's sound barrier check and follows the given transform;
// the one without a parameter plays with no transform at all.
void RandomizableSetOfSoundsBehaviour::PlayRandomSound(Engine::Transform& t) {
    if (audioProvider == nullptr) {
        return;
    }
    if (const std::string* sound = Draw()) {
        audioProvider->CheckSoundBarrierAndPlay3DSoundFollowingTransform(*sound, t);
    }
}

void RandomizableSetOfSoundsBehaviour::PlayRandomSound() {
    if (audioProvider == nullptr) {
        return;
    }
    if (const std::string* sound = Draw()) {
        audioProvider->PlaySound(*sound);
    }
}

}  // namespace Zundrel::Game::Audio
