#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// What every walker that drives its enemy with a navigation agent shares: the agent and its speeds, the
// readings of the agent, its destination, and direct placement at a transform or position, at once or by a
// short tween. Each walker keeps its own walking (and declares these fields among its own).
class NavAgentWalker : public Engine::Component, public IEnemyWalker {
public:
    Engine::Ref<Engine::CapsuleCollider> capsuleCollider;
    Engine::Ref<Engine::NavMeshAgent> agent;
    float minDistanceToReachTarget = 0.6f;
    float runSpeed = 3.5f;
    float walkSpeed = 1.0f;
    float crouchSlowSpeed = 0.7f;
    float crouchFastSpeed = 0.7f;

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

    Engine::Task<> MoveToTransform(Engine::Transform& transformToMove, Scene::Location location) override;
    void MoveToTransformInstant(Engine::Transform& target) override;
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove) override;
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove, float movementTime) override;
    Engine::Task<> MoveToPosition(Engine::Vector3 position) override;
    void MoveToPositionInstant(Engine::Vector3 position) override;

    void SetDestination(const Engine::NavMeshPath& path, Engine::Vector3 pos) override;
    void SetDestination(Engine::Vector3 targetPos) override;

protected:
    // The agent's speed, announced to the speed listeners.
    void SetSpeed(float value);
    bool AgentReady() const;

    Engine::Event<> onWalkingDestinationReached_;
    Engine::Event<float> onWalkSpeedUpdated_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
