#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Environment::Noise::Testing {

// Notes every noise added, with where it was.
class FakeNoiseManager final : public INoiseManager {
public:
    struct Noise {
        Engine::Vector3 position{0.0f};
        NoiseIntensity intensity = NoiseIntensity::Silence;
    };
    void AddNoise(Engine::Vector3 position, NoiseIntensity intensity) override {
        noises.push_back({position, intensity});
    }
    void SetToSilence() override { ++silences; }

    std::vector<Noise> noises;
    int silences = 0;
};

}  // namespace Zundrel::Game::Environment::Noise::Testing
