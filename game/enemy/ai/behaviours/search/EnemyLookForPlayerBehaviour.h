#pragma once

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyLookForPlayerBehaviour.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// After a chase: the enemy walks, eyes open, to a search destination the zone graph picks near the
// walker's last destination (the last aim at the player). A noise sends it to the noise instead.
class EnemyLookForPlayerBehaviour : public EnemyBehaviour, public IEnemyLookForPlayerBehaviour {
public:
    IZonesDataProvider* zonesDataProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F&) {}
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyLookForPlayerBehaviour::zonesDataProvider);
    }

    EnemyLookForPlayerBehaviour() {
        myState_ = State::LookForPlayer;
        isAgressiveBehaviour_ = true;
    }

    void Awake() override;

    bool LookingForPlayer() const override { return lookingForPlayer_; }
    Engine::Vector3 PlayerLastSeenPosition() const { return playerLastSeenPosition_; }

    // A search with no destination to go to leaves the enemy standing.
    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override;
    // The noise becomes the walk's target whatever its location, before the answer is acted on.
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                      Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
    void SetBehaviourFinished() override { lookingForPlayer_ = false; }

private:
    Engine::InterfaceRef<IZoneDetector> zoneDetector_;
    Engine::Vector3 playerLastSeenPosition_{0.0f};
    bool lookingForPlayer_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
