#pragma once

namespace Zundrel::Game::IA::Enemy {

// A hearing whose reach can be cut to a percentage of its maximum.
class INoiseListener {
public:
    virtual ~INoiseListener() = default;
    virtual void ModifyNoiseDistance(float modifier) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
