#pragma once

#include "engine/core/Fields.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyGoToCheckLocationBehaviour.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The walk to where something happened (the destination the walker already has) and a stand of 2 s
// there. A noise in the enemy's own zone location moves the walk to the noise.
class EnemyGoToCheckLocationBehaviour : public EnemyBehaviour, public IEnemyGoToCheckLocationBehaviour {
public:
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F&) {}
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyGoToCheckLocationBehaviour::timeAdapter);
    }

    EnemyGoToCheckLocationBehaviour() { myState_ = State::GoToCheckLocation; }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                      Engine::CancellationToken ct) override;
    // Stands 2 s of game time; leaving the behaviour does not cut the wait short.
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
};

// The same check at a run with the eyes opened: an aggressive behaviour.
class EnemyAggressiveGoToCheckLocationBehaviour : public EnemyBehaviour,
                                                  public IEnemyAggressiveGoToCheckLocationBehaviour {
public:
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F&) {}
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyAggressiveGoToCheckLocationBehaviour::timeAdapter);
    }

    EnemyAggressiveGoToCheckLocationBehaviour() {
        myState_ = State::AggressiveGoToCheckLocation;
        isAgressiveBehaviour_ = true;
    }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                      Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
