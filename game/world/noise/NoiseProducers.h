#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/world/interface/IDoneSettable.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Engine {
class Collider;
class SceneObject;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Environment::Noise {

// Remembers where the last announced Alarm noise was; scenes may read it.
class SaveLastAlarmPosition final : public Engine::Component {
public:
    INoiseManager* noiseManager = nullptr;

    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&SaveLastAlarmPosition::noiseManager);
    }

    Engine::Vector3 LastAlarmPosition() const { return lastAlarmPosition_; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnNoise(Engine::Vector3 position, Scene::Location location, NoiseIntensity intensity);

    Engine::Vector3 lastAlarmPosition_{0.0f};
    Engine::EventHandle subscription_;
};

// Makes a noise when anything enters its trigger, at its noise object (its own object when none is set).
// With doOnce it fires once until Done is set back to false.
class DoNoiseOnTriggerEnter final : public Engine::Component, public IDoneSettable {
public:
    NoiseIntensity noiseIntensity = NoiseIntensity::Medium;
    Engine::Ref<Engine::SceneObject> objectThatDoesNoise;
    bool doOnce = false;
    bool done = false;
    INoiseManager* noiseManager = nullptr;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("noiseIntensity", &DoNoiseOnTriggerEnter::noiseIntensity);
        f.Field("objectThatDoesNoise", &DoNoiseOnTriggerEnter::objectThatDoesNoise);
        f.Field("doOnce", &DoNoiseOnTriggerEnter::doOnce);
        f.Field("done", &DoNoiseOnTriggerEnter::done);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&DoNoiseOnTriggerEnter::noiseManager);
    }

    bool Done() const override { return done; }
    void SetDone(bool value) override { done = value; }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Makes a noise at its noise object each time the player's body enters its trigger.
class DoNoiseOnPlayerTriggerEnter final : public Engine::Component {
public:
    NoiseIntensity noiseIntensity = NoiseIntensity::Medium;
    Engine::Ref<Engine::SceneObject> objectThatDoesNoise;
    INoiseManager* noiseManager = nullptr;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("noiseIntensity", &DoNoiseOnPlayerTriggerEnter::noiseIntensity);
        f.Field("objectThatDoesNoise", &DoNoiseOnPlayerTriggerEnter::objectThatDoesNoise);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&DoNoiseOnPlayerTriggerEnter::noiseManager);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::Environment::Noise
