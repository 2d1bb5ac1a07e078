#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

// Stand-ins of the enemy's behaviours and attacks that are not built yet (the chase, the catch and the kill),
// so that a real orchestrator with its sight and hearing can run the demo's guard. Registered only where the
// data names them.
namespace Zundrel::Composition {

// The chase: an aggressive behaviour that ends chaseSeconds after it begins.
class FollowPlayerStandIn final : public Game::IA::Enemy::Behaviour::EnemyBehaviour {
public:
    float chaseSeconds = 3.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("chaseSeconds", &FollowPlayerStandIn::chaseSeconds, Engine::kNotNegative);
    }

    FollowPlayerStandIn() {
        myState_ = Game::IA::Enemy::Behaviour::State::FollowPlayer;
        isAgressiveBehaviour_ = true;
    }
    Engine::Task<> BeginBehaviour(Game::IA::Enemy::Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    void SetBehaviourFinished() override { ++run_; }
    // Logs each noise the enemy hears and answers as the behaviour base does.
    Engine::Task<Game::IA::Enemy::Behaviour::State> DoOnHearNoise(Engine::Vector3 noisePosition,
                                                                  Game::Scene::Location noiseLocation,
                                                                  Engine::CancellationToken ct) override;

private:
    Engine::Task<> EndAfterChase(uint32_t run, Engine::CancellationToken cancellationToken);

    uint32_t run_ = 0;  // each begin and finish starts a new run; an older run's end is dropped
};

// The catch and the kill: each day the catcher catches the player killAfterSeconds after the AI started
// (0: never) or on the kill key, and the kill takes killSeconds from its begin to the player's death.
class EnemyKillerStandIn final : public Engine::Component,
                                 public Game::IA::Enemy::IEnemyPlayerCatcher,
                                 public Game::IA::Enemy::IEnemyPlayerKiller,
                                 public Game::IA::Enemy::IKillable {
public:
    float killAfterSeconds = 0.0f;
    float killSeconds = 1.0f;
    std::string killKey = "k";

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killAfterSeconds", &EnemyKillerStandIn::killAfterSeconds, Engine::kNotNegative);
        f.Field("killSeconds", &EnemyKillerStandIn::killSeconds, Engine::kNotNegative);
        f.Field("killKey", &EnemyKillerStandIn::killKey);
    }

    void Update() override;

    Engine::Event<Engine::Transform*>& OnCatchTarget() override { return onCatchTarget_; }
    void DisableAbility() override { armed_ = false; }
    void BeginAbility() override { catching_ = true; }
    void StopAbility() override { catching_ = false; }

    Engine::Event<>& OnKillPlayerBegin() override { return onKillPlayerBegin_; }
    Engine::Event<>& OnPlayerIsDead() override { return onPlayerIsDead_; }
    Game::IA::ITarget* LastTargetKilled() const override { return nullptr; }
    Engine::Task<> Kill(Game::IA::Enemy::Abilities::IEnemyAnimator* animator, Engine::Vector3 originPosition,
                        Engine::CancellationToken ct) override;

    // The AI starts its day here: the countdown to the catch begins.
    void Init(Engine::CancellationToken cancellationToken) override;
    bool IsAlive() const override { return true; }
    void SetIsAlive(bool) override {}
    bool CanBeKilled() const override { return false; }
    void SetCanBeKilled(bool) override {}
    Engine::Event<>& OnBeKilled() override { return onBeKilled_; }
    Engine::Event<>& OnResurrect() override { return onResurrect_; }
    Engine::Event<float>& OnBeTemporarilyKilled() override { return onBeTemporarilyKilled_; }
    Engine::Event<>& OnActiveRagdoll() override { return onActiveRagdoll_; }
    Engine::Event<>& OnRestoreRagdoll() override { return onRestoreRagdoll_; }
    // The stand-in guard cannot be killed.
    Engine::Task<> Die(bool activeRagdoll, float diedTime) override;
    void Die(bool) override {}
    Engine::Task<> BackFromDead(bool ragdoll) override;

private:
    Engine::Event<Engine::Transform*> onCatchTarget_;
    Engine::Event<> onKillPlayerBegin_;
    Engine::Event<> onPlayerIsDead_;
    Engine::Event<> onBeKilled_;
    Engine::Event<> onResurrect_;
    Engine::Event<float> onBeTemporarilyKilled_;
    Engine::Event<> onActiveRagdoll_;
    Engine::Event<> onRestoreRagdoll_;
    bool armed_ = false;
    bool catching_ = false;
    double startedAt_ = 0.0;
};

}  // namespace Zundrel::Composition
