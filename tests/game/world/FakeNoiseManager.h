#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Environment::Noise::Testing {

// One noise that was added.
struct NoiseCall {
    Engine::Vector3 position{0.0f};
    NoiseIntensity intensity = NoiseIntensity::Silence;
};

// Records every noise in order; silencing is counted.
class FakeNoiseManager final : public INoiseManager {
public:
    std::vector<NoiseCall> noises;
    int silenced = 0;

    void AddNoise(Engine::Vector3 position, NoiseIntensity intensity) override {
        noises.push_back({position, intensity});
    }
    void SetToSilence() override { ++silenced; }
};

}  // namespace Zundrel::Game::Environment::Noise::Testing
