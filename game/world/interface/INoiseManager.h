#pragma once

namespace Zundrel::Game::Environment::Noise {

// Noise of the world that reaches the enemies' hearing. Declared for the composition root; its area adds the
// operations.
class INoiseManager {
public:
    virtual ~INoiseManager() = default;
};

}  // namespace Zundrel::Game::Environment::Noise
