/*
 * Takes the place of the noise service and turns calls into data a test can read. Both AddNoise
 * forms end in one list, and requests for silence only raise a counter. The event is handed out
 * for subscribers, but adding a noise does not raise it.
 */
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Environment::Noise::Testing {

// The noise service for tests: remembers every noise added, in order, and how often silence was asked.
class FakeNoiseManager final : public INoiseManager {
public:
    struct Noise {
        Engine::Vector3 position;
        NoiseIntensity intensity;
    };
    std::vector<Noise> noises;
    int silences = 0;

    bool SilentMode() const override { return false; }
    void SetSilentMode(bool) override {}
    // Drops the float and forwards, so either overload leaves exactly one entry in noises.
    void AddNoise(Engine::Vector3 position, Environment::Noise::NoiseIntensity intensity, float) override {
        AddNoise(position, intensity);
    }
    void AddNoise(Engine::Vector3 position, NoiseIntensity intensity) override {
        noises.push_back({position, intensity});
    }
    void SetToSilence() override { ++silences; }
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity>& OnNoise() override {
        return onNoise;
    }
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity> onNoise;
};

}  // namespace Zundrel::Game::Environment::Noise::Testing
