#pragma once

namespace Zundrel::Game::Items {

// An object whose look can be swapped for another one and back.
class IReplaceable {
public:
    virtual ~IReplaceable() = default;
    virtual void Replace() = 0;
    virtual void Restore() = 0;
};

}  // namespace Zundrel::Game::Items
