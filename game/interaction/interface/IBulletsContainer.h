#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::Interaction {

// A store of bullets placed in the world.
class IBulletsContainer {
public:
    virtual ~IBulletsContainer() = default;
    virtual int StartBulletsAmount() const = 0;
    // The objects that show the stored bullets.
    virtual const std::vector<Engine::Ref<Engine::SceneObject>>& BulletGraphics() const = 0;
    virtual int BulletAmount() const = 0;
    virtual void Deposit(int amount) = 0;
    // Takes every bullet out and gives how many there were; the store is empty afterwards.
    virtual int Withdraw() = 0;
};

}  // namespace Zundrel::Game::Interaction
