#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/audio/interface/RandomizableSetOfSounds.h"
#include "game/world/interface/IModificableString.h"

namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
class ICheckableSimpleEvent;
}  // namespace Zundrel::CheckableEvents
namespace Zundrel::Engine {
class Collider;
}

namespace Zundrel::Game::Audio {

class IAudioProvider;

// The handlers a sound component put on checkable events, taken off together; it keeps each event alive
// so they can be removed after the provider forgot the events.
class SoundSubscriptions {
public:
    SoundSubscriptions() = default;
    SoundSubscriptions(const SoundSubscriptions&) = delete;
    SoundSubscriptions& operator=(const SoundSubscriptions&) = delete;
    ~SoundSubscriptions() { Clear(); }

    void OnAchieve(const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& e,
                   std::function<void()> handler);
    void OnFail(const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& e,
                std::function<void()> handler);
    void Clear();

private:
    struct Entry {
        std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> checkableEvent;
        Engine::EventHandle handle;
        bool onAchieve = true;
    };
    std::vector<Entry> entries_;
};

// Base of the sound components that listen to checkable events.
class CheckableSoundReaction : public Engine::Component {
public:
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    IAudioProvider* audioProvider = nullptr;                                       // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CheckableSoundReaction::checkableEventsProvider);
        f.InjectOptional(&CheckableSoundReaction::audioProvider);
    }

    void OnDestroy() override { subscriptions_.Clear(); }

protected:
    // Null (and logged) without a provider or a name.
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> Lookup(const std::string& name) const;

    SoundSubscriptions subscriptions_;
};

// Plays a sound following a transform on an event's achieve and stops it on its fail (the other way round
// with inverseEnabled).
class PlayOrStopSoundOnAchieveOrFailCheckableEvent final : public CheckableSoundReaction {
public:
    std::string soundName;
    std::string eventToCheckName;
    bool playOnStart = false;
    Engine::Ref<Engine::SceneObject> customTransform;  // its transform
    bool inverseEnabled = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlayOrStopSoundOnAchieveOrFailCheckableEvent::soundName);
        f.Field("eventToCheckName", &PlayOrStopSoundOnAchieveOrFailCheckableEvent::eventToCheckName);
        f.Field("playOnStart", &PlayOrStopSoundOnAchieveOrFailCheckableEvent::playOnStart);
        f.Field("customTransform", &PlayOrStopSoundOnAchieveOrFailCheckableEvent::customTransform);
        f.Field("inverseEnabled", &PlayOrStopSoundOnAchieveOrFailCheckableEvent::inverseEnabled);
    }

    void Start() override;

private:
    void Play();
    void Stop();
    Engine::Ref<Engine::SceneObject> transformToPlay_;
};

// Plays a sound at its transform at the first start; disabling stops the sounds there.
class PlaySoundOnEnable final : public Engine::Component {
public:
    std::string soundName;
    bool justOneTime = true;
    IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlaySoundOnEnable::soundName);
        f.Field("justOneTime", &PlaySoundOnEnable::justOneTime);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlaySoundOnEnable::audioProvider);
    }

    void Start() override;
    void OnDisable() override;

private:
    bool soundPlayed_ = false;
};

// Plays a sound following its transform at every enabling; disabling stops it.
class PlaySoundAndFollowOnEnable final : public Engine::Component {
public:
    std::string soundName;
    IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlaySoundAndFollowOnEnable::soundName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlaySoundAndFollowOnEnable::audioProvider);
    }

    void OnEnable() override;
    void OnDisable() override;
};

// Plays a sound where it stands (or in 2D) each time one of the events is achieved.
class PlaySoundOnAchieveCheckableEvents : public CheckableSoundReaction {
public:
    std::string soundName;
    std::vector<std::string> eventsToCheckName;
    bool playIn3D = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlaySoundOnAchieveCheckableEvents::soundName);
        f.Field("eventsToCheckName", &PlaySoundOnAchieveCheckableEvents::eventsToCheckName);
        f.Field("playIn3D", &PlaySoundOnAchieveCheckableEvents::playIn3D);
    }

    void Start() override;

protected:
    void Listen(const std::string& eventName);
    void Play();
};

class PlaySoundOnAchieveCheckableEvent final : public PlaySoundOnAchieveCheckableEvents {
public:
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlaySoundOnAchieveCheckableEvent::soundName);
        f.Field("eventToCheckName", &PlaySoundOnAchieveCheckableEvent::eventToCheckName);
        f.Field("playIn3D", &PlaySoundOnAchieveCheckableEvent::playIn3D);
    }

    void Start() override;
};

// On achieve plays a sound following a transform (after stopping what plays there); on fail stops it.
class PlaySoundAndFollowOnAchieveCheckableEvent final : public CheckableSoundReaction,
                                                        public Environment::IModificableString {
public:
    std::string soundName;
    std::string eventToCheckName;
    bool playOnStart = false;
    Engine::Ref<Engine::SceneObject> customTransform;  // its transform
    bool stopSoundsInTheSameTransform = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlaySoundAndFollowOnAchieveCheckableEvent::soundName);
        f.Field("eventToCheckName", &PlaySoundAndFollowOnAchieveCheckableEvent::eventToCheckName);
        f.Field("playOnStart", &PlaySoundAndFollowOnAchieveCheckableEvent::playOnStart);
        f.Field("customTransform", &PlaySoundAndFollowOnAchieveCheckableEvent::customTransform);
        f.Field("stopSoundsInTheSameTransform",
                &PlaySoundAndFollowOnAchieveCheckableEvent::stopSoundsInTheSameTransform);
    }

    void Start() override;
    void SetStringValue(const std::string& value) override { soundName = value; }

private:
    void Play();
    void Stop();
    Engine::Ref<Engine::SceneObject> transformToPlay_;
};

// On achieve gives the first IModificableString of its object a new sound name.
class ChangeSoundNameOnAchieveCheckableEvent final : public CheckableSoundReaction {
public:
    std::string newAudioName;
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("newAudioName", &ChangeSoundNameOnAchieveCheckableEvent::newAudioName);
        f.Field("eventToCheckName", &ChangeSoundNameOnAchieveCheckableEvent::eventToCheckName);
    }

    void Start() override;
};

// On achieve stops every sound of its (or the custom) transform.
class StopAllSoundsOnAchieveCheckableEvent final : public CheckableSoundReaction {
public:
    std::string eventToCheckName;
    Engine::Ref<Engine::SceneObject> customTransform;  // its transform

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &StopAllSoundsOnAchieveCheckableEvent::eventToCheckName);
        f.Field("customTransform", &StopAllSoundsOnAchieveCheckableEvent::customTransform);
    }

    void Start() override;
};

// Plays a sound at its transform when a collider of the tag enters its trigger.
class PlaySoundOnTriggerEnter final : public Engine::Component {
public:
    std::string otherTag;
    std::string audioName;
    IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("otherTag", &PlaySoundOnTriggerEnter::otherTag);
        f.Field("audioName", &PlaySoundOnTriggerEnter::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlaySoundOnTriggerEnter::audioProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Plays a sound named by scene data or an animation event at its transform.
class SoundPlayer final : public Engine::Component, public Engine::MethodTarget<SoundPlayer> {
public:
    IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&SoundPlayer::audioProvider);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("PlaySound", &SoundPlayer::PlaySound);
    }

    void PlaySound(const std::string& audioName);
};

// One random sound of a weighted set: prevalent 50 %, medium 30 %, rare 20 %, with the set's probability.
class RandomizableSetOfSoundsBehaviour final : public RandomizableSetOfSounds {
public:
    std::vector<std::string> soundsPrevalent;
    std::vector<std::string> soundsMedium;
    std::vector<std::string> soundsRare;
    float probabilityToPlay = 1.0f;
    IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundsPrevalent", &RandomizableSetOfSoundsBehaviour::soundsPrevalent);
        f.Field("soundsMedium", &RandomizableSetOfSoundsBehaviour::soundsMedium);
        f.Field("soundsRare", &RandomizableSetOfSoundsBehaviour::soundsRare);
        f.Field("probabilityToPlay", &RandomizableSetOfSoundsBehaviour::probabilityToPlay,
                Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&RandomizableSetOfSoundsBehaviour::audioProvider);
    }

    void PlayRandomSound(Engine::Transform& t) override;
    void PlayRandomSound() override;

private:
    // The drawn sound, or null when nothing plays.
    const std::string* Draw() const;
};

}  // namespace Zundrel::Game::Audio
