#pragma once

namespace Zundrel::Game::Interaction {

// A reaction to an item being crafted.
class IOnCraft {
public:
    virtual ~IOnCraft() = default;

    virtual void DoOnCraft() = 0;
};

}  // namespace Zundrel::Game::Interaction
