#pragma once

#include "engine/core/Math.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// An enemy that can be shut in and called out again. Nothing implements it yet.
class IEnclosableEnemy {
public:
    virtual ~IEnclosableEnemy() = default;
    virtual void Enclose() = 0;
    virtual void CallToPosition(Engine::Vector3 goToPosition) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
