#pragma once

#include "engine/core/Math.h"
#include "game/world/interface/NoiseIntensity.h"

namespace Zundrel::Game::Environment::Noise {

// Noise of the world that reaches the enemies' hearing.
class INoiseManager {
public:
    virtual ~INoiseManager() = default;

    // Adds noise at a position; Silence adds nothing.
    virtual void AddNoise(Engine::Vector3 position, NoiseIntensity intensity) = 0;
    // Sets the current noise level and its erase timer to 0.
    virtual void SetToSilence() = 0;
};

}  // namespace Zundrel::Game::Environment::Noise
