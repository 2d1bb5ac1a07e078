/*
 * Keeps an alive flag that changes only when SetIsAlive or the test writes it. Die and
 * BackFromDead neither touch the flag nor raise an event, so a test that needs the effects of a
 * death sets alive and raises killed itself.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game::IA::Testing {

// An enemy's life for tests: alive as the public flag says; deaths and returns end at once.
class FakeKillable final : public Engine::Component, public Enemy::IKillable {
public:
    bool alive = true;
    // Counts every CancelDie call, whether or not a Die came before it.
    int cancelledDeaths = 0;
    bool IsAlive() const override { return alive; }
    void SetIsAlive(bool value) override { alive = value; }
    bool CanBeKilled() const override { return true; }
    void SetCanBeKilled(bool) override {}
    Engine::Event<>& OnBeKilled() override { return killed; }
    Engine::Event<>& OnResurrect() override { return resurrected; }
    void Init(Engine::CancellationToken) override {}
    Engine::Event<float>& OnBeTemporarilyKilled() override { return temporarilyKilled; }
    Engine::Event<>& OnActiveRagdoll() override { return ragdoll; }
    // The same event as OnActiveRagdoll returns, so raising ragdoll once reaches the subscribers
    // of both.
    Engine::Event<>& OnRestoreRagdoll() override { return ragdoll; }
    Engine::Task<> Die(bool, float) override { return Engine::CompletedTask(); }
    void Die(bool) override {}
    Engine::Task<> BackFromDead(bool) override { return Engine::CompletedTask(); }
    void CancelDie() override { ++cancelledDeaths; }
    Engine::Event<> killed;
    Engine::Event<> resurrected;
    Engine::Event<float> temporarilyKilled;
    Engine::Event<> ragdoll;
};

}  // namespace Zundrel::Game::IA::Testing
