#pragma once

namespace Zundrel::Engine {
struct Collision;
}

namespace Zundrel::Game::Interaction {

// A reaction to a body hitting something fast enough while its collision events are on.
class IOnCollision {
public:
    virtual ~IOnCollision() = default;

    virtual void DoOnCollision(const Engine::Collision& collision) = 0;
};

}  // namespace Zundrel::Game::Interaction
