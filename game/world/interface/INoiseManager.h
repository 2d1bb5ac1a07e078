#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/Location.h"
#include "game/world/interface/NoiseIntensity.h"

namespace Zundrel::Game::Environment::Noise {

// Noise of the world that reaches the enemies' hearing.
class INoiseManager {
public:
    virtual ~INoiseManager() = default;

    // While on, every noise is ignored.
    virtual bool SilentMode() const = 0;
    virtual void SetSilentMode(bool value) = 0;
    // Adds noise with an explicit level amount; a value of 0 stands for the amount the intensity gives.
    virtual void AddNoise(Engine::Vector3 position, NoiseIntensity intensity, float value) = 0;

    // Adds noise at a position; Silence adds nothing.
    virtual void AddNoise(Engine::Vector3 position, NoiseIntensity intensity) = 0;
    // Sets the current noise level and its erase timer to 0.
    virtual void SetToSilence() = 0;
    // Raised by AddNoise with the noise's position, the location of that position and its intensity, when
    // the noise is not Silence, the service is not silent and the level reaches the threshold. The
    // enemies' hearing listens to it.
    virtual Engine::Event<Engine::Vector3, Scene::Location, NoiseIntensity>& OnNoise() = 0;
};

}  // namespace Zundrel::Game::Environment::Noise
