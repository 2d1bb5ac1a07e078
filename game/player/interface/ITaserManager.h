#pragma once

namespace Zundrel::Game::Player {

// The taser gadget among the player's children, as the game loop starts it.
class ITaserManager {
public:
    virtual ~ITaserManager() = default;
    // Gives the taser its charges at the start of a game and of its first day.
    virtual void OnStartGame(int charges) = 0;
};

}  // namespace Zundrel::Game::Player
