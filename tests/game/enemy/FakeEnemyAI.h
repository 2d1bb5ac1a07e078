/*
 * Gives an object an IAI component whose StartAI coroutines finish without doing any work and
 * whose answers are fixed, apart from Position, which reads the transform of its own object.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Testing {

// An enemy's AI that does nothing: it marks an object as an enemy.
class FakeEnemyAI : public Engine::Component, public Enemy::IAI {
public:
    // The event itself is private, so a test raises it through this reference; nothing in the
    // class does.
    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen_; }
    Engine::Vector3 Position() const override { return transform().position(); }
    bool SeePlayer() const override { return false; }
    Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return nullptr; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { co_return; }
    Engine::Task<> StartAI(Enemy::IEnemyStatePosition*, Engine::CancellationToken) override { co_return; }
    void StopAI() override {}
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}

private:
    Engine::Event<IAI*, Engine::Vector3> seen_;
};

}  // namespace Zundrel::Game::IA::Testing
