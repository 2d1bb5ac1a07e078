#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/interface/IStatsUpdatable.h"
#include "game/enemy/ai/walker/NavAgentWalker.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Moves an ordinary enemy over the navigation mesh with its agent: speeds from its stats for walking,
// running, crouching and climbing, facing the next corner, an arrival event on every frame within reach,
// and direct placement at a transform or position, at once or by a short tween.
class EnemyWalkerNavigation : public NavAgentWalker, public IStatsUpdatable {
public:
    bool setOnStartLevel = true;
    IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("capsuleCollider", &EnemyWalkerNavigation::capsuleCollider);
        f.Field("agent", &EnemyWalkerNavigation::agent);
        f.Field("minDistanceToReachTarget", &EnemyWalkerNavigation::minDistanceToReachTarget);
        f.Field("runSpeed", &EnemyWalkerNavigation::runSpeed);
        f.Field("walkSpeed", &EnemyWalkerNavigation::walkSpeed);
        f.Field("setOnStartLevel", &EnemyWalkerNavigation::setOnStartLevel);
        f.Field("crouchSlowSpeed", &EnemyWalkerNavigation::crouchSlowSpeed);
        f.Field("crouchFastSpeed", &EnemyWalkerNavigation::crouchFastSpeed);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&EnemyWalkerNavigation::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool IsRunning() const override { return run_; }

    void BeginAbility() override { BeginAbility(false); }
    void BeginAbility(bool run) override;
    void StopAbility() override;
    void OnStartCrouching() override;
    void OnStopCrouching() override;
    void OnStartClimbing() override;
    void OnStopClimbing() override;
    void OnDie() override;
    void OnResurrect() override;

    void UpdateStats(IEnemyStats& stats) override;
    // Takes the stats of the enemy's properties on this object, when it has them.
    void UpdateProperties();

private:
    void Face(Engine::NavMeshAgent& navAgent);

    bool crouching_ = false;  // inside a crouch area; kept across StopAbility
    bool run_ = false;        // asked by the last BeginAbility
    bool walking_ = false;    // between BeginAbility and StopAbility
    IEnemyProperties* enemyProperties_ = nullptr;
    bool subscribed_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
