#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Game::Player {

// One playable character's traps: its count, its button icons and the laying of one trap.
class ITrapSpawner {
public:
    virtual ~ITrapSpawner() = default;

    virtual int TrapAmount() const = 0;
    virtual void SetTrapAmount(int value) = 0;
    virtual Engine::AssetRef<Engine::Sprite> UseTrapSprite() const = 0;
    virtual Engine::AssetRef<Engine::Sprite> RechargeTrapsSprite() const = 0;
    // Creates one trap at the pose and spends one.
    virtual void PutTrap(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
};

}  // namespace Zundrel::Game::Player
