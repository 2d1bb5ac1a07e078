#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/interface/IStatsUpdatable.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Moves an ordinary enemy over the navigation mesh with its agent: speeds from its stats for walking,
// running, crouching and climbing, facing the next corner, an arrival event on every frame within reach,
// and direct placement at a transform or position, at once or by a short tween.
class EnemyWalkerNavigation : public Engine::Component, public IEnemyWalker, public IStatsUpdatable {
public:
    Engine::Ref<Engine::CapsuleCollider> capsuleCollider;
    Engine::Ref<Engine::NavMeshAgent> agent;
    float minDistanceToReachTarget = 0.6f;
    float runSpeed = 3.5f;
    float walkSpeed = 1.0f;
    bool setOnStartLevel = true;
    IGameRestarter* gameRestarter = nullptr;  // injected
    float crouchSlowSpeed = 0.7f;
    float crouchFastSpeed = 0.7f;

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

    Engine::Event<>& OnWalkingDestinationReached() override { return onWalkingDestinationReached_; }
    Engine::Event<float>& OnWalkSpeedUpdated() override { return onWalkSpeedUpdated_; }
    Engine::Vector3 Destination() const override;
    Engine::Vector3 Position() const override;
    float Speed() const override;
    float WalkSpeed() const override { return walkSpeed; }
    void SetWalkSpeed(float value) override { walkSpeed = value; }
    float RunSpeed() const override { return runSpeed; }
    void SetRunSpeed(float value) override { runSpeed = value; }
    float CrouchSlowSpeed() const override { return crouchSlowSpeed; }
    void SetCrouchSlowSpeed(float value) override { crouchSlowSpeed = value; }
    float CrouchFastSpeed() const override { return crouchFastSpeed; }
    void SetCrouchFastSpeed(float value) override { crouchFastSpeed = value; }
    float RemainingDistanceToDestination() const override;
    bool IsRunning() const override { return run_; }

    Engine::Task<> MoveToTransform(Engine::Transform& transformToMove, Scene::Location location) override;
    void MoveToTransformInstant(Engine::Transform& target) override;
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove) override;
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove, float movementTime) override;
    Engine::Task<> MoveToPosition(Engine::Vector3 position) override;
    void MoveToPositionInstant(Engine::Vector3 position) override;

    void BeginAbility() override { BeginAbility(false); }
    void BeginAbility(bool run) override;
    void StopAbility() override;
    void OnStartCrouching() override;
    void OnStopCrouching() override;
    void OnStartClimbing() override;
    void OnStopClimbing() override;
    void OnDie() override;
    void OnResurrect() override;
    void SetDestination(const Engine::NavMeshPath& path, Engine::Vector3 pos) override;
    void SetDestination(Engine::Vector3 targetPos) override;

    void UpdateStats(IEnemyStats& stats) override;
    // Takes the stats of the enemy's properties on this object, when it has them.
    void UpdateProperties();

private:
    void SetSpeed(float value);
    bool AgentReady() const;
    void Face(Engine::NavMeshAgent& navAgent);

    Engine::Event<> onWalkingDestinationReached_;
    Engine::Event<float> onWalkSpeedUpdated_;
    bool crouching_ = false;  // inside a crouch area; kept across StopAbility
    bool run_ = false;        // asked by the last BeginAbility
    bool walking_ = false;    // between BeginAbility and StopAbility
    IEnemyProperties* enemyProperties_ = nullptr;
    bool subscribed_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
