#pragma once

namespace Zundrel::Game::Interaction {

// A reaction to an item being used up.
class IOnConsume {
public:
    virtual ~IOnConsume() = default;

    virtual void DoOnConsume() = 0;
};

}  // namespace Zundrel::Game::Interaction
