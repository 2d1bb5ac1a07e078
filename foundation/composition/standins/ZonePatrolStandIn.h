#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"

namespace Zundrel::Composition {

// The patrol until its behaviour is built: the enemy walks from waypoint to waypoint of the zone graph,
// asking the graph for the next one each time it arrives.
class ZonePatrolStandIn final : public Game::IA::Enemy::Behaviour::EnemyBehaviour {
public:
    Game::IA::IZonesDataProvider* zonesDataProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&ZonePatrolStandIn::zonesDataProvider);
    }

    ZonePatrolStandIn() { myState_ = Game::IA::Enemy::Behaviour::State::Patrol; }

    Engine::Task<> BeginBehaviour(Game::IA::Enemy::Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    void SetBehaviourFinished() override { patrolling_ = false; }
    Engine::Task<Game::IA::Enemy::Behaviour::State> DoOnTargetReached(Engine::CancellationToken ct) override;
    // Logs each noise the enemy hears and answers as the behaviour base does.
    Engine::Task<Game::IA::Enemy::Behaviour::State> DoOnHearNoise(Engine::Vector3 noisePosition,
                                                                  Game::Scene::Location noiseLocation,
                                                                  Engine::CancellationToken ct) override;

private:
    void GoToNextWaypoint();

    bool patrolling_ = false;
};

}  // namespace Zundrel::Composition
