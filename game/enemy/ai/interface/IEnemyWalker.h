#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Engine {
class Transform;
class NavMeshPath;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::IA {

// An enemy's movement on the navigation mesh. BeginAbility walks, StopAbility stops.
class IEnemyWalker : public virtual Enemy::IAbility {
public:
    // The enemy stands at its destination.
    virtual Engine::Event<>& OnWalkingDestinationReached() = 0;
    // The agent's new speed in metres per second.
    virtual Engine::Event<float>& OnWalkSpeedUpdated() = 0;
    virtual Engine::Vector3 Destination() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    // The agent's current speed setting; 0 while stopped.
    virtual float Speed() const = 0;
    virtual float WalkSpeed() const = 0;
    virtual void SetWalkSpeed(float value) = 0;
    virtual float RunSpeed() const = 0;
    virtual void SetRunSpeed(float value) = 0;
    virtual float CrouchSlowSpeed() const = 0;
    virtual void SetCrouchSlowSpeed(float value) = 0;
    virtual float CrouchFastSpeed() const = 0;
    virtual void SetCrouchFastSpeed(float value) = 0;
    virtual float RemainingDistanceToDestination() const = 0;
    // The run flag of the last BeginAbility(run).
    virtual bool IsRunning() const = 0;
    // Places the enemy at the transform, then records its location.
    virtual Engine::Task<> MoveToTransform(Engine::Transform& transformToMove, Scene::Location location) = 0;
    // Places the enemy at once at the transform's position and rotation, warping its agent there.
    virtual void MoveToTransformInstant(Engine::Transform& target) = 0;
    // Tweens to the transform at walking pace.
    virtual Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove) = 0;
    virtual Engine::Task<> MoveToPosition(Engine::Vector3 position) = 0;
    virtual void MoveToPositionInstant(Engine::Vector3 position) = 0;
    // Starts walking, or running.
    virtual void BeginAbility(bool run) = 0;
    using Enemy::IAbility::BeginAbility;
    virtual void OnStartCrouching() = 0;
    virtual void OnStopCrouching() = 0;
    virtual void OnStartClimbing() = 0;
    virtual void OnStopClimbing() = 0;
    virtual void OnDie() = 0;
    virtual void OnResurrect() = 0;
    // Follows a computed path toward pos.
    virtual void SetDestination(const Engine::NavMeshPath& path, Engine::Vector3 pos) = 0;
    // Tweens to the transform over movementTime seconds.
    virtual Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove, float movementTime) = 0;
    // Lets the agent plan its own path to targetPos.
    virtual void SetDestination(Engine::Vector3 targetPos) = 0;
};

}  // namespace Zundrel::Game::IA
