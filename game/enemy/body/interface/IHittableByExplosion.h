#pragma once

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// An enemy's reaction to an explosion near it; a bomb tests every one of these in the scene.
class IHittableByExplosion {
public:
    virtual ~IHittableByExplosion() = default;
    virtual void HitByExplosion() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
