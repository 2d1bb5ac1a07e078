#pragma once

namespace Zundrel::Game::Interaction {

// A reaction to an item being released into the world.
class IOnDrop {
public:
    virtual ~IOnDrop() = default;

    virtual void DoOnDrop() = 0;
};

}  // namespace Zundrel::Game::Interaction
