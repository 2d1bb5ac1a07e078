#pragma once

namespace Zundrel::Game::Audio {

// A room's ambience, reverb and 3D sounds. Declared for its callers; its area adds the operations.
class IAudioZone {
public:
    virtual ~IAudioZone() = default;
};

}  // namespace Zundrel::Game::Audio
