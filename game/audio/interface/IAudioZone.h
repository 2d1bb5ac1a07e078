#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Zundrel::Engine {
class AudioReverbZone;
class SceneObject;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Audio {

// A room's ambience, reverb and 3D sounds.
class IAudioZone {
public:
    virtual ~IAudioZone() = default;

    // Sound-group name of the zone's looping ambience.
    virtual const std::string& AmbientSound() const = 0;
    // Objects whose 3D sounds belong to the zone.
    virtual const std::vector<Engine::Ref<Engine::SceneObject>>& Zone3DSounds() const = 0;
    virtual bool ReverbActivated() const = 0;
    virtual Engine::AudioReverbZone* ReverbZone() const = 0;
    // The zone's 3D sounds pass a low-pass filter.
    virtual bool Filter3SSounds() const = 0;
    // Hz.
    virtual float LowPassFrequency() const = 0;
    // For later entries; an empty name changes nothing.
    virtual void SetAmbientSound(const std::string& soundName) = 0;
};

}  // namespace Zundrel::Game::Audio
