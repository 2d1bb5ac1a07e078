#include "game/interaction/reactions/audiovisual/AudiovisualReactions.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/vibration/VibrationDevice.h"
#include "game/audio/interface/IAudioZone.h"
#include "game/audio/interface/IAudioZonesController.h"

namespace Zundrel::Game::Interaction {

namespace {
std::exception_ptr Unset(const Engine::Component& reaction, const char* type, const char* field) {
    return std::make_exception_ptr(std::runtime_error(
        std::string(type) + " on '" + reaction.gameObject().name + "': field '" + field + "' is not set"));
}
}  // namespace

void PlaySoundOnInteract::PlayNow() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
}

Engine::Task<> PlaySoundOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (delay > 0.0f && timeAdapter != nullptr) {
        co_await timeAdapter->Delay(static_cast<int>(std::lround(delay * 1000.0f)), cancellationToken);
    }
    PlayNow();
}

Engine::Task<> PlaySoundOnInteractOnce::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (done_) {
        co_return;
    }
    co_await PlaySoundOnInteract::DoOnInteract(cancellationToken);
    done_ = true;
}

Engine::Task<> PlaySoundInTransformOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* target = place.Get();
    if (target == nullptr) {
        return Engine::FromException(Unset(*this, "PlaySoundInTransformOnInteract", "place"));
    }
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, target->transform());
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(target->transform().position(), noiseIntensity);
    }
    return Engine::CompletedTask();
}

Engine::Task<> StopSoundsAtTransformOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (audioProvider != nullptr) {
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
    return Engine::CompletedTask();
}

Engine::Task<> StopSoundsAtCustomTransformOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* target = customTransform.Get();
    if (audioProvider != nullptr && target != nullptr) {
        audioProvider->StopAll3DSoundOfTransform(target->transform());
    }
    return Engine::CompletedTask();
}

Engine::Task<> ChangeAmbientSoundOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    auto* controller = world().FindObjectOfType<Audio::IAudioZonesController>();
    if (controller != nullptr) {
        Engine::SceneObject* zoneObject = audioZone.Get();
        controller->ForceEnterZone(
            zoneObject != nullptr ? zoneObject->GetComponent<Audio::IAudioZone>() : nullptr,
            cancellationToken);
    }
    return Engine::CompletedTask();
}

Engine::Task<> PlayParticleSystemOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (auto* particles = GetComponentInChildren<Engine::ParticleEffect>()) {
        if (!particles->isPlaying()) {
            particles->Play();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> PlayTweensOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (auto* animation = GetComponent<Engine::TweenAnimation>()) {
        animation->DORestart();
    }
    return Engine::CompletedTask();
}

void AnimatorParameterOnInteract::Start() {
    parameterValueController_ = !parameterValue;
}

void AnimatorParameterOnInteract::OnEnable() {
    if (Engine::Animator* target = animator.Get()) {
        target->SetBool(parameterName, parameterValueController_);
    }
}

Engine::Task<> AnimatorParameterOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::Animator* target = animator.Get();
    if (target == nullptr) {
        return Engine::FromException(Unset(*this, "AnimatorParameterOnInteract", "animator"));
    }
    target->SetBool(parameterName, parameterValue);
    parameterValueController_ = parameterValue;
    return Engine::CompletedTask();
}

Engine::Task<> NoiseOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
    return Engine::CompletedTask();
}

Engine::Task<> VibrateOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (settings != nullptr && settings->Vibration()) {
        if (Engine::IVibrationDevice* device = world().Get<Engine::IVibrationDevice>()) {
            device->Vibrate();
        }
    }
    return Engine::CompletedTask();
}

void RegisterAudiovisualReactionTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<PlaySoundOnInteract>(registry, "PlaySoundOnInteract");
    RegisterInjectableComponent<PlaySoundOnInteractOnce>(registry, "PlaySoundOnInteractOnce");
    RegisterInjectableComponent<PlaySoundInTransformOnInteract>(registry, "PlaySoundInTransformOnInteract");
    RegisterInjectableComponent<StopSoundsAtTransformOnInteract>(registry, "StopSoundsAtTransformOnInteract");
    RegisterInjectableComponent<StopSoundsAtCustomTransformOnInteract>(
        registry, "StopSoundsAtCustomTransformOnInteract");
    registry.RegisterComponent<ChangeAmbientSoundOnInteract>("ChangeAmbientSoundOnInteract");
    registry.RegisterComponent<PlayParticleSystemOnInteract>("PlayParticleSystemOnInteract");
    registry.RegisterComponent<PlayTweensOnInteract>("PlayTweensOnInteract");
    registry.RegisterComponent<AnimatorParameterOnInteract>("AnimatorParameterOnInteract");
    RegisterInjectableComponent<NoiseOnInteract>(registry, "NoiseOnInteract");
    RegisterInjectableComponent<VibrateOnInteract>(registry, "VibrateOnInteract");
}

}  // namespace Zundrel::Game::Interaction
