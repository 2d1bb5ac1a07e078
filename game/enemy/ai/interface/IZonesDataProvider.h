#pragma once

namespace Zundrel::Game::IA {

// The graph of zones of a level, for patrol, search and escape destinations. Declared for the game loop;
// its area adds the operations.
class IZonesDataProvider {
public:
    virtual ~IZonesDataProvider() = default;
    // Collects the zone connectors and triggers of the game scene; once per game.
    virtual void OnStartGame() = 0;
};

}  // namespace Zundrel::Game::IA
