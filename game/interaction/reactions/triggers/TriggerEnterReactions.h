#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"
#include "game/world/interface/INoiseManager.h"
#include "game/world/interface/NoiseIntensity.h"

// Trigger volumes that react to a body walking in: a tagged body, the player, an enemy.
namespace Zundrel::Game::Interaction {

// A sound and a noise when a body of the tag enters; with playOnce only the first time.
class PlaySoundByTagOnTriggerEnter : public Engine::Component {
public:
    std::string audioName;
    bool playOnce = false;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    bool played = false;
    std::string tagToDetect;
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundByTagOnTriggerEnter::audioName);
        f.Field("playOnce", &PlaySoundByTagOnTriggerEnter::playOnce);
        f.Field("noiseIntensity", &PlaySoundByTagOnTriggerEnter::noiseIntensity);
        f.Field("tagToDetect", &PlaySoundByTagOnTriggerEnter::tagToDetect);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundByTagOnTriggerEnter::audioProvider);
        f.Inject(&PlaySoundByTagOnTriggerEnter::noiseManager);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// The player walking in loses the item in the hand: it is dropped and switched off.
class DropAndDeactivateOnPlayerTriggerEnter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// The player walking in drops the item in the hand, with the drop's animation.
class DropOnPlayerTriggerEnter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// The player walking in uses an interactable, its conditions included.
class InteractOnPlayerTriggerEnter : public Engine::Component {
public:
    Engine::Ref<Interactable> interactable;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &InteractOnPlayerTriggerEnter::interactable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractOnPlayerTriggerEnter::ctProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// An enemy walking in closes the door while it is open, whoever opened it.
class CloseOnEnemyTriggerEnter : public Engine::Component {
public:
    Engine::Ref<InteractableOpenClose> closable;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("closable", &CloseOnEnemyTriggerEnter::closable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CloseOnEnemyTriggerEnter::ctProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::Interaction
