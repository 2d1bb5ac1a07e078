#pragma once

namespace Zundrel::Game::Interaction {

// A reaction to a collectable being collected.
class IOnCollect {
public:
    virtual ~IOnCollect() = default;

    virtual void OnCollect() = 0;
};

}  // namespace Zundrel::Game::Interaction
