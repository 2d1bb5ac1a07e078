#pragma once

#include "engine/async/Task.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Player {

// Marks the scripted animations that carry the camera on an animated double of the player's view.
class IDummyAnimation {
public:
    virtual ~IDummyAnimation() = default;
};

// A side effect during a dummy's clip, started by the clip's action events.
class IDummyAnimationAction {
public:
    virtual ~IDummyAnimationAction() = default;

    virtual Engine::Task<> DOStartAction() = 0;
    virtual Engine::Task<> DOEndAction() = 0;
    virtual void PlayStartSound(Engine::Transform& t) = 0;
    virtual void PlayEndSound(Engine::Transform& t) = 0;
};

}  // namespace Zundrel::Game::Player
