#pragma once

namespace Zundrel::Game::Player {

// The player's trap gadget, as the character swap reaches it.
class IPlayerTrapMaker {
public:
    virtual ~IPlayerTrapMaker() = default;

    // Switches to the trap spawner of that character, with its button icons.
    virtual void SwapTrapSpawner(int playerID) = 0;
};

}  // namespace Zundrel::Game::Player
