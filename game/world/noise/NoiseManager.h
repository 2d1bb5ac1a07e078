#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/ILocationsManager.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Environment::Noise {

// The level's one accumulated noise level. Each noise adds to it at once; a noise is announced to the
// listeners (inside the AddNoise call) only when the level then stands at or above the threshold. The
// level drains by 0.5 a second of game time and is wiped once the erase window passes without a noise.
class NoiseManager final : public Engine::Component, public INoiseManager {
public:
    float noiseThreshold = 10.0f;
    // Seconds of erase window per intensity step.
    float secondsToEraseNoiseLevel = 15.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("noiseThreshold", &NoiseManager::noiseThreshold);
        f.Field("secondsToEraseNoiseLevel", &NoiseManager::secondsToEraseNoiseLevel);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&NoiseManager::locationsManager_);
    }

    bool SilentMode() const override { return silentMode_; }
    void SetSilentMode(bool value) override { silentMode_ = value; }
    void AddNoise(Engine::Vector3 position, NoiseIntensity intensity, float value) override;
    void AddNoise(Engine::Vector3 position, NoiseIntensity intensity) override {
        AddNoise(position, intensity, 0.0f);
    }
    void SetToSilence() override;
    Engine::Event<Engine::Vector3, Scene::Location, NoiseIntensity>& OnNoise() override { return onNoise_; }

    void Update() override;

    float NoiseCurrentLevel() const { return noiseCurrentLevel_; }
    float CurrentSecondsToEraseNoiseLevel() const { return currentSecondsToEraseNoiseLevel_; }
    bool Erasing() const { return eraseNoise_; }
    void SetLocationsManager(IA::ILocationsManager* manager) { locationsManager_ = manager; }

private:
    float AmountOf(NoiseIntensity intensity) const;

    float noiseCurrentLevel_ = 0.0f;
    float currentSecondsToEraseNoiseLevel_ = 0.0f;  // the level is wiped this long after the last noise
    float secondsFromLastNoise_ = 0.0f;             // game time since the last accepted noise
    bool eraseNoise_ = false;                       // the drain and the erase clock run
    bool silentMode_ = false;
    IA::ILocationsManager* locationsManager_ = nullptr;
    Engine::Event<Engine::Vector3, Scene::Location, NoiseIntensity> onNoise_;
};

}  // namespace Zundrel::Game::Environment::Noise
