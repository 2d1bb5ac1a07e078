#pragma once

#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// Something a projectile can hit, for good or for a time.
class IHittableByProjectil {
public:
    virtual ~IHittableByProjectil() = default;
    virtual bool IsHit() const = 0;
    // Raised with the disable time in seconds.
    virtual Engine::Event<float>& OnTemporarilyHit() = 0;
    virtual Engine::Event<>& OnRestoreFromHit() = 0;
    virtual Engine::Event<>& OnHit() = 0;
    virtual Engine::Task<> Hit(float time) = 0;
    virtual Engine::Task<> Hit() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
