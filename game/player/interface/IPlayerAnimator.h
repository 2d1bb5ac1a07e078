#pragma once

namespace Zundrel::Engine {
class Animator;
}

namespace Zundrel::Game::Player {

// The player's body animation: walking speed and the climb switch.
class IPlayerAnimator {
public:
    virtual ~IPlayerAnimator() = default;

    // The hands' animator (not the body's); null when there is none.
    virtual Engine::Animator* animator() const = 0;
    virtual void Walk(float walkSpeed) = 0;
    virtual void Idle() = 0;
    virtual void Climb() = 0;
    virtual void EndClimb() = 0;
};

}  // namespace Zundrel::Game::Player
