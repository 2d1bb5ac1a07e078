#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Zundrel::Game::Interaction {

// Bullets stored in the world (a box of ammunition), shown by one graphic per bullet.
class IBulletsContainer {
public:
    virtual ~IBulletsContainer() = default;

    virtual int StartBulletsAmount() const = 0;
    virtual const std::vector<Engine::Ref<Engine::SceneObject>>& BulletGraphics() const = 0;
    virtual int BulletAmount() const = 0;
    // Replaces the stored amount (it does not add).
    virtual void Deposit(int amount) = 0;
    // Takes every stored bullet: returns the amount and leaves none.
    virtual int Withdraw() = 0;
};

}  // namespace Zundrel::Game::Interaction
