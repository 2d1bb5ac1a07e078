#pragma once

namespace Zundrel::Game::IA::Enemy {

// An enemy that a cure takes out of play for good.
class IEnemyCurable {
public:
    virtual ~IEnemyCurable() = default;
    virtual void Cure() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
