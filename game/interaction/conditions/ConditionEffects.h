#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/conditions/ConditionToInteractBasic.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/INoiseManager.h"
#include "ui/framework/interface/ICanvasRoot.h"

// The refusal effects a condition plays from its own object. Each is started with the refusal's token.
namespace Zundrel::Game::Interaction {

// Achieves the named event unless it is achieved already.
class ConditionToInteractAchieveEventEffect : public ConditionToInteractEffect {
public:
    std::string achieveEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("achieveEventName", &ConditionToInteractAchieveEventEffect::achieveEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractAchieveEventEffect::checkableEventsProvider);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Fails the named event when it is achieved.
class ConditionToInteractFailEventEffect : public ConditionToInteractEffect {
public:
    std::string failEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("failEventName", &ConditionToInteractFailEventEffect::failEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractFailEventEffect::checkableEventsProvider);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Switches an object on.
class ConditionToInteractActiveObjectEffect : public ConditionToInteractEffect {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ConditionToInteractActiveObjectEffect::objectToActive);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Enables an interactable.
class ConditionToInteractEnableInteractableEffect : public ConditionToInteractEffect {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &ConditionToInteractEnableInteractableEffect::interactable);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Interacts with another interactable and waits for it; its answer does not matter.
class ConditionToInteractInteractionEffect : public ConditionToInteractEffect {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &ConditionToInteractInteractionEffect::interactable);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Kills the player, when alive.
class ConditionToInteractDieEffect : public ConditionToInteractEffect {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractDieEffect::player);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Flashes a renderer: the light material for 200 ms of game time, then the normal one.
class ConditionToInteractLightEffect : public ConditionToInteractEffect {
public:
    static constexpr int kFlashMilliseconds = 200;

    Engine::Ref<Engine::MeshRenderer> lightObject;
    Engine::AssetRef<Engine::Material> lightMaterial;
    Engine::AssetRef<Engine::Material> normalMaterial;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("lightObject", &ConditionToInteractLightEffect::lightObject);
        f.Field("lightMaterial", &ConditionToInteractLightEffect::lightMaterial);
        f.Field("normalMaterial", &ConditionToInteractLightEffect::normalMaterial);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractLightEffect::timeAdapter);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Moves and turns an object to its final pose over animDuration; the refusal waits for it.
class ConditionToInteractMoveEffect : public ConditionToInteractEffect {
public:
    Engine::Ref<Engine::SceneObject> objectToMoveTransform;
    Engine::Vector3 initialPosition{0.0f};
    Engine::Vector3 initialRotation{0.0f};
    Engine::Vector3 finalPosition{0.0f};
    Engine::Vector3 finalRotation{0.0f};
    // Unset: the body on the effect's own object. Made non-kinematic.
    Engine::Ref<Engine::Rigidbody> rb;
    float animDuration = 2.0f;
    bool localMovement = true;
    Engine::Ease rotateCurve = Engine::Ease::InOutSine;
    Engine::Ease movementCurve = Engine::Ease::InOutSine;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToMoveTransform", &ConditionToInteractMoveEffect::objectToMoveTransform);
        f.Field("initialPosition", &ConditionToInteractMoveEffect::initialPosition);
        f.Field("initialRotation", &ConditionToInteractMoveEffect::initialRotation);
        f.Field("finalPosition", &ConditionToInteractMoveEffect::finalPosition);
        f.Field("finalRotation", &ConditionToInteractMoveEffect::finalRotation);
        f.Field("rb", &ConditionToInteractMoveEffect::rb);
        f.Field("animDuration", &ConditionToInteractMoveEffect::animDuration);
        f.Field("localMovement", &ConditionToInteractMoveEffect::localMovement);
        f.Field("rotateCurve", &ConditionToInteractMoveEffect::rotateCurve);
        f.Field("movementCurve", &ConditionToInteractMoveEffect::movementCurve);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Switches a particle system's object on and plays it unless it plays already.
class ConditionToInteractParticleSystemEffect : public ConditionToInteractEffect {
public:
    Engine::Ref<Engine::ParticleEffect> ps;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &ConditionToInteractParticleSystemEffect::ps);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Shakes a transform's position for half a second, each axis up to its own strength, fading out; the
// shake stops where it stands when the refusal is cancelled.
class ConditionToInteractShakeEffect : public ConditionToInteractEffect {
public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr int kVibrato = 10;

    Engine::Ref<Engine::SceneObject> transformToShake;
    Engine::Vector3 shakeStrengh{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToShake", &ConditionToInteractShakeEffect::transformToShake);
        f.Field("shakeStrengh", &ConditionToInteractShakeEffect::shakeStrengh);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Plays a sound group in 3D at its own transform, then adds its noise there.
class ConditionToInteractSoundEffect : public ConditionToInteractEffect {
public:
    std::string audioName;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &ConditionToInteractSoundEffect::audioName);
        f.Field("noiseIntensity", &ConditionToInteractSoundEffect::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractSoundEffect::audioProvider);
        f.Inject(&ConditionToInteractSoundEffect::noiseManager);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// The same sound at another transform (its own when unset); the noise stays at its own position.
class ConditionToInteractSoundEffectAtCustomTransform : public ConditionToInteractEffect {
public:
    std::string audioName;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    Engine::Ref<Engine::SceneObject> customTransform;
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &ConditionToInteractSoundEffectAtCustomTransform::audioName);
        f.Field("noiseIntensity", &ConditionToInteractSoundEffectAtCustomTransform::noiseIntensity);
        f.Field("customTransform", &ConditionToInteractSoundEffectAtCustomTransform::customTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractSoundEffectAtCustomTransform::audioProvider);
        f.Inject(&ConditionToInteractSoundEffectAtCustomTransform::noiseManager);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Shows a text on the HUD message line and waits for it; with doOnce only on the first refusal.
class ConditionToInteractTextEffect : public ConditionToInteractEffect {
public:
    std::string responseText;  // localisation key
    bool doOnce = false;
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("responseText", &ConditionToInteractTextEffect::responseText);
        f.Field("doOnce", &ConditionToInteractTextEffect::doOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractTextEffect::canvasRoot);
        f.Inject(&ConditionToInteractTextEffect::localizationService);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;

private:
    bool done_ = false;
};

// One message of the text-by-events effect and the events that choose it.
struct ConditionToText {
    std::vector<std::string> achievedCheckableEvents;
    std::string message;  // localisation key

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("achievedCheckableEvents", &ConditionToText::achievedCheckableEvents);
        f.Field("message", &ConditionToText::message);
    }
};

// Shows the message of the first entry whose events are all achieved (an entry without events always
// matches); with doOnce only on the first refusal, whether or not an entry matched.
class ConditionToInteractByCheckableEventTextEffect : public ConditionToInteractEffect {
public:
    std::vector<ConditionToText> conditionsToText;
    bool doOnce = false;
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    Localization::ILocalizationService* localizationService = nullptr;             // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("conditionsToText", &ConditionToInteractByCheckableEventTextEffect::conditionsToText);
        f.Field("doOnce", &ConditionToInteractByCheckableEventTextEffect::doOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractByCheckableEventTextEffect::canvasRoot);
        f.Inject(&ConditionToInteractByCheckableEventTextEffect::localizationService);
        f.Inject(&ConditionToInteractByCheckableEventTextEffect::checkableEventsProvider);
    }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
    // The message the next refusal would show; empty when no entry matches.
    std::string PickMessage() const;

private:
    bool done_ = false;
};

}  // namespace Zundrel::Game::Interaction
