#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/world/interface/INoiseManager.h"

// Interact reactions that give an interaction its sound, noise, particles, tweens, animator state and
// vibration. Sounds are sound groups played in 3D; the noise reaches the enemies' hearing.
namespace Zundrel::Game::Interaction {

// After delay seconds of game time, plays its sound at its own transform and adds its noise there; the
// sound is not awaited. A cancelled wait plays nothing.
class PlaySoundOnInteract : public OnInteract {
public:
    std::string audioName;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    float delay = 0.0f;
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                 // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnInteract::audioName);
        f.Field("noiseIntensity", &PlaySoundOnInteract::noiseIntensity);
        f.Field("delay", &PlaySoundOnInteract::delay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnInteract::audioProvider);
        f.Inject(&PlaySoundOnInteract::noiseManager);
        f.Inject(&PlaySoundOnInteract::timeAdapter);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

protected:
    // The sound and the noise, without the wait.
    void PlayNow();
};

// The same, once: an interaction cancelled during its wait leaves it armed.
class PlaySoundOnInteractOnce : public PlaySoundOnInteract {
public:
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    bool done_ = false;
};

// Plays its sound at another transform and adds the noise there, at once.
class PlaySoundInTransformOnInteract : public OnInteract {
public:
    std::string audioName;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    Engine::Ref<Engine::SceneObject> place;                     // required
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundInTransformOnInteract::audioName);
        f.Field("noiseIntensity", &PlaySoundInTransformOnInteract::noiseIntensity);
        f.Field("place", &PlaySoundInTransformOnInteract::place);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundInTransformOnInteract::audioProvider);
        f.Inject(&PlaySoundInTransformOnInteract::noiseManager);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Stops every 3D sound playing at its own transform.
class StopSoundsAtTransformOnInteract : public OnInteract {
public:
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StopSoundsAtTransformOnInteract::audioProvider);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Stops every 3D sound playing at another transform.
class StopSoundsAtCustomTransformOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> customTransform;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("customTransform", &StopSoundsAtCustomTransformOnInteract::customTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StopSoundsAtCustomTransformOnInteract::audioProvider);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Makes an audio zone the current one, as if the player walked into it (needs the scene's audio-zone
// controller; without one nothing happens).
class ChangeAmbientSoundOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> audioZone;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioZone", &ChangeAmbientSoundOnInteract::audioZone);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Plays the first particle system on its object or its active children, unless it plays already.
class PlayParticleSystemOnInteract : public OnInteract {
public:
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Restarts the first authored tween of its own object from the beginning, without waiting.
class PlayTweensOnInteract : public OnInteract {
public:
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Sets a bool animator parameter and keeps it so across re-enabling (before any interaction the
// remembered value is the opposite of parameterValue, though the first enabling writes false).
class AnimatorParameterOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::Animator> animator;  // required
    std::string parameterName;
    bool parameterValue = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &AnimatorParameterOnInteract::animator);
        f.Field("parameterName", &AnimatorParameterOnInteract::parameterName);
        f.Field("parameterValue", &AnimatorParameterOnInteract::parameterValue);
    }

    void Start() override;
    void OnEnable() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    bool parameterValueController_ = false;  // the value written on each enabling
};

// Adds noise at its own position.
class NoiseOnInteract : public Engine::Component, public IOnInteract {
public:
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("noiseIntensity", &NoiseOnInteract::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&NoiseOnInteract::noiseManager);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Buzzes the device once, when the vibration setting is on.
class VibrateOnInteract : public OnInteract {
public:
    Data::ISettings* settings = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VibrateOnInteract::settings);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Registers the audiovisual reactions for scene files.
void RegisterAudiovisualReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
