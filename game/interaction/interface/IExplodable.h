#pragma once

namespace Zundrel::Game::Interaction {

// An item the player can set off from the hand (the bomb, the gas bottle).
class IExplodable {
public:
    virtual ~IExplodable() = default;
    // Starts the item's own sequence; the caller does not wait for it.
    virtual void Explode() = 0;
};

}  // namespace Zundrel::Game::Interaction
