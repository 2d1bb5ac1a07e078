/*
 * Connects scene components to the noise manager from both sides. The two trigger components send
 * it a noise at the position of their source object, and SaveLastAlarmPosition listens to what it
 * announces. The manager is optional throughout: without it nothing is subscribed and no noise is
 * made.
 */
#include "game/world/noise/NoiseProducers.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Environment::Noise {

void SaveLastAlarmPosition::Start() {
    lastAlarmPosition_ = Engine::Vector3(0.0f);
    if (noiseManager != nullptr) {
        subscription_ = noiseManager->OnNoise().Add(this, &SaveLastAlarmPosition::OnNoise);
    }
}

void SaveLastAlarmPosition::OnDestroy() {
    // The handle from Start takes the handler off again, so the manager does not call into a
    // destroyed component.
    if (noiseManager != nullptr) {
        noiseManager->OnNoise().Remove(subscription_);
    }
}

void SaveLastAlarmPosition::OnNoise(Engine::Vector3 position, Scene::Location, NoiseIntensity intensity) {
    if (intensity == NoiseIntensity::Alarm) {
        lastAlarmPosition_ = position;
    }
}

void DoNoiseOnTriggerEnter::OnTriggerEnter(Engine::Collider&) {
    if (done) {
        return;
    }
    Engine::Log::Info("NOISE ON TRIGGER ENTER: " + gameObject().name);
    // The single shot is used up even when the noise object turns out to be off.
    if (doOnce) {
        done = true;
    }
    // The fallback is written into the field, so later entries find this object there as the
    // source.
    if (objectThatDoesNoise.Get() == nullptr) {
        objectThatDoesNoise = &gameObject();
    }
    Engine::SceneObject* source = objectThatDoesNoise.Get();
    if (source->activeInHierarchy() && noiseManager != nullptr) {
        // This overload passes a value of 0, which makes the manager use the amount that belongs
        // to the intensity.
        noiseManager->AddNoise(source->transform().position(), noiseIntensity);
    }
}

void DoNoiseOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // The search goes up from the collider's object, so a collider on a child of the player counts
    // too.
    if (other.gameObject().GetComponentInParent<Player::IPlayer>(true) == nullptr) {
        return;
    }
    Engine::SceneObject* source = objectThatDoesNoise.Get();
    // There is no fallback to the own object here: an empty field logs an error at each player
    // entry.
    if (source == nullptr) {
        Engine::Log::Error("DoNoiseOnPlayerTriggerEnter on '" + gameObject().name +
                           "': field 'objectThatDoesNoise' is empty; no noise");
        return;
    }
    if (source->activeInHierarchy() && noiseManager != nullptr) {
        noiseManager->AddNoise(source->transform().position(), noiseIntensity);
    }
}

}  // namespace Zundrel::Game::Environment::Noise
