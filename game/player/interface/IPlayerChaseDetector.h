#pragma once

namespace Zundrel::Game::Player {

// Tells when enemies start and stop chasing the player. Declared for the composition root; its area adds the
// operations.
class IPlayerChaseDetector {
public:
    virtual ~IPlayerChaseDetector() = default;
};

}  // namespace Zundrel::Game::Player
