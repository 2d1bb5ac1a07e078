#pragma once

#include "engine/async/CancellationToken.h"

namespace Zundrel::Game::IA {
class IZoneDetector;
}

namespace Zundrel::Game::Audio {

class IAudioZone;

// Cross-fades the ambience of the audio zone the player enters.
class IAudioZonesController {
public:
    virtual ~IAudioZonesController() = default;

    // At every game start: forgets the current ambience and listens to the detector until the game ends.
    virtual void OnStartGame(IA::IZoneDetector& zoneDetector) = 0;
    // The same until the level ends.
    virtual void OnStartLevel(IA::IZoneDetector& zoneDetector) = 0;
    virtual void ForceEnterZone(IAudioZone* zone, Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::Audio
