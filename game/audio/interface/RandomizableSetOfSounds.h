#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Audio {

// A weighted set of sound groups (prevalent, medium, rare) of which one random sound plays, with the set's
// probability. Its area gives the implementation.
class RandomizableSetOfSounds : public Engine::Component {
public:
    // Plays the drawn sound following the transform, with the sound-barrier check.
    virtual void PlayRandomSound(Engine::Transform& t) = 0;
    // Plays the drawn sound in 2D.
    virtual void PlayRandomSound() = 0;
};

}  // namespace Zundrel::Game::Audio
