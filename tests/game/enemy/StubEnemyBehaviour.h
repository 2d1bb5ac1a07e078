/*
 * Gives fake behaviours do-nothing overrides of the contract, so a test class derives from it and
 * adds just its state and its aggressiveness. The event getters hand out members that listeners
 * can attach to, though nothing here raises them, and the state handlers share one helper that
 * answers without waiting.
 */
#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Testing {

// The behaviour contract with nothing behind it, for fakes that only answer MyState and
// IsAgressiveBehaviour: every handler answers MyState at once.
class StubEnemyBehaviour : public virtual Enemy::IEnemyBehaviour {
public:
    using State = Enemy::Behaviour::State;

    Engine::Event<Engine::Vector3>& OnTargetNewPositionFound() override { return onTargetNewPositionFound_; }
    Engine::Event<>& OnEndBehaviour() override { return onEndBehaviour_; }
    Engine::Event<>& OnOpenEyes() override { return onOpenEyes_; }
    Engine::Event<>& OnCloseEyes() override { return onCloseEyes_; }
    // The table entry is dropped, so no transition a test sets can change an answer.
    void SetOnTransition(Enemy::Behaviour::Transition, State) override {}
    Engine::Task<> BeginBehaviour(Enemy::Abilities::IEnemyAnimator*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void SetBehaviourFinished() override {}
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken) override { return Stay(); }
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken) override { return Stay(); }
    Engine::Task<State> DoOnStopSeeingPlayer(Engine::CancellationToken) override { return Stay(); }
    Engine::Task<State> DoOnAlarm(Engine::Vector3, Scene::Location, Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<State> DoOnEndState(Engine::CancellationToken) override { return Stay(); }
    Engine::Task<State> DoOnHearNoise(Engine::Vector3, Scene::Location, Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<State> DoOnCure(Engine::CancellationToken) override { return Stay(); }
    Engine::Task<> ForceEndBehaviour() override { return Engine::CompletedTask(); }

private:
    // MyState is asked again at each call, so a fake that changes its state between two calls
    // gives the new one in the second answer. FromResult wraps the value in a task that is already
    // complete.
    Engine::Task<State> Stay() { return Engine::FromResult(MyState()); }

    Engine::Event<Engine::Vector3> onTargetNewPositionFound_;
    Engine::Event<> onEndBehaviour_;
    Engine::Event<> onOpenEyes_;
    Engine::Event<> onCloseEyes_;
};

}  // namespace Zundrel::Game::IA::Testing
