#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/enemy/ai/interface/IEnemyStats.h"
#include "game/enemy/ai/interface/ILocationChanger.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

constexpr float kClimbSpeed = 0.4f;
constexpr float kInstantPlacementDistance = 2.0f;

}  // namespace

void EnemyWalkerNavigation::Start() {
    if (setOnStartLevel && gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Add(this, &EnemyWalkerNavigation::UpdateProperties);
        subscribed_ = true;
    }
}

void EnemyWalkerNavigation::OnDestroy() {
    if (subscribed_ && gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(this, &EnemyWalkerNavigation::UpdateProperties);
    }
}

void EnemyWalkerNavigation::UpdateProperties() {
    enemyProperties_ = GetComponent<IEnemyProperties>();
    if (enemyProperties_ == nullptr) {
        return;
    }
    if (IEnemyStats* stats = enemyProperties_->CurrentStats()) {
        UpdateStats(*stats);
    }
}

void EnemyWalkerNavigation::UpdateStats(IEnemyStats& stats) {
    runSpeed = stats.RunSpeed();
    walkSpeed = stats.Speed();
    crouchSlowSpeed = stats.CrouchSlowSpeed();
    crouchFastSpeed = stats.CrouchFastSpeed();
}

bool EnemyWalkerNavigation::AgentReady() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr && navAgent->isActiveAndEnabled();
}

void EnemyWalkerNavigation::SetSpeed(float value) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) {
        return;
    }
    navAgent->speed = value;
    if (onWalkSpeedUpdated_.Count() > 0) {
        onWalkSpeedUpdated_.Invoke(navAgent->speed);
    }
}

Engine::Vector3 EnemyWalkerNavigation::Destination() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr ? navAgent->destination() : Engine::Vector3(0.0f);
}

Engine::Vector3 EnemyWalkerNavigation::Position() const {
    return transform().position();
}

float EnemyWalkerNavigation::Speed() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr ? navAgent->speed : 0.0f;
}

float EnemyWalkerNavigation::RemainingDistanceToDestination() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr ? navAgent->remainingDistance() : 0.0f;
}

void EnemyWalkerNavigation::BeginAbility(bool run) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) {
        return;
    }
    walking_ = true;
    run_ = run;
    if (navAgent->isActiveAndEnabled()) {
        navAgent->isStopped = false;
    }
    if (run_) {
        SetSpeed(crouching_ ? crouchFastSpeed : runSpeed);
    } else {
        SetSpeed(crouching_ ? crouchSlowSpeed : walkSpeed);
    }
}

void EnemyWalkerNavigation::StopAbility() {
    walking_ = false;
    if (AgentReady()) {
        agent->isStopped = true;
        agent->SetVelocity(Engine::Vector3(0.0f));
    }
    SetSpeed(0.0f);
}

void EnemyWalkerNavigation::OnStartCrouching() {
    crouching_ = true;
    if (Speed() > 0.0f) {
        SetSpeed(run_ ? crouchFastSpeed : crouchSlowSpeed);
    }
}

void EnemyWalkerNavigation::OnStopCrouching() {
    crouching_ = false;
    if (walking_) {
        SetSpeed(run_ ? runSpeed : walkSpeed);
    }
}

void EnemyWalkerNavigation::OnStartClimbing() {
    if (Speed() > 0.0f) {
        SetSpeed(kClimbSpeed);
    }
}

void EnemyWalkerNavigation::OnStopClimbing() {
    if (walking_) {
        SetSpeed(run_ ? runSpeed : walkSpeed);
    }
}

void EnemyWalkerNavigation::OnDie() {
    if (Engine::CapsuleCollider* collider = capsuleCollider.Get()) {
        collider->SetEnabled(false);
    }
}

void EnemyWalkerNavigation::OnResurrect() {
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->SetEnabled(true);
    }
    if (Engine::CapsuleCollider* collider = capsuleCollider.Get()) {
        collider->SetEnabled(true);
    }
}

void EnemyWalkerNavigation::Update() {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (!walking_ || navAgent == nullptr || !navAgent->isActiveAndEnabled()) {
        return;
    }
    Face(*navAgent);
    if (navAgent->isOnNavMesh() && navAgent->remainingDistance() <= minDistanceToReachTarget &&
        glm::distance(transform().position(), navAgent->destination()) < minDistanceToReachTarget) {
        onWalkingDestinationReached_.Invoke();
    }
}

// Turns toward the next corner about the vertical only: x and z of the rotation are kept.
void EnemyWalkerNavigation::Face(Engine::NavMeshAgent& navAgent) {
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 steering = navAgent.steeringTarget();
    if (steering == position || navAgent.isOnOffMeshLink() || !navAgent.isOnNavMesh()) {
        return;
    }
    const Engine::Quaternion current = transform().rotation();
    const Engine::Quaternion look = Engine::Math::LookRotation(steering - position);
    const Engine::Quaternion target(look.w, current.x, look.y, current.z);
    const float factor = std::min(1.0f, navAgent.angularSpeed * world().clock.deltaTime);
    transform().SetRotation(glm::normalize(glm::lerp(current, target, factor)));
}

void EnemyWalkerNavigation::SetDestination(const Engine::NavMeshPath& path, Engine::Vector3 pos) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr || !navAgent->isActiveAndEnabled() || !navAgent->isOnNavMesh()) {
        Engine::Log::Info("MAL: no se ha podido asignar el path");
        return;
    }
    navAgent->SetDestination(pos);
    navAgent->SetPath(path);
}

void EnemyWalkerNavigation::SetDestination(Engine::Vector3 targetPos) {
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->SetDestination(targetPos);
    }
}

void EnemyWalkerNavigation::MoveToTransformInstant(Engine::Transform& target) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) {
        transform().SetPositionAndRotation(target.position(), target.rotation());
        return;
    }
    // The agent snaps its object back to where it stands when updating comes on, so it is warped first.
    navAgent->SetUpdatePosition(false);
    navAgent->transform().SetPositionAndRotation(target.position(), target.rotation());
    if (navAgent->isActiveAndEnabled()) {
        navAgent->Warp(transform().position());
    }
    navAgent->SetUpdatePosition(true);
}

Engine::Task<> EnemyWalkerNavigation::MoveToTransformSmooth(Engine::Transform& transformToMove) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    const Engine::Transform& moved = navAgent != nullptr ? navAgent->transform() : transform();
    const float distance = glm::distance(moved.position(), transformToMove.position());
    const float seconds = walkSpeed > 0.0f ? distance / walkSpeed : 0.0f;
    co_await MoveToTransformSmooth(transformToMove, seconds);
}

Engine::Task<> EnemyWalkerNavigation::MoveToTransformSmooth(Engine::Transform& transformToMove,
                                                            float movementTime) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (navAgent == nullptr || tweens == nullptr || &transformToMove == &navAgent->transform()) {
        co_return;
    }
    const Engine::Ref<EnemyWalkerNavigation> self(this);
    const Engine::Ref<Engine::NavMeshAgent> agentRef(navAgent);
    Engine::Transform& moved = navAgent->transform();
    navAgent->SetUpdatePosition(false);
    // Tied to the enemy's object: a destroyed enemy kills the tween and is not touched after it.
    Engine::Tween sequence = tweens->Sequence();
    sequence.Append(tweens->Move(moved, transformToMove.position(), movementTime))
        .Join(tweens->LocalRotate(moved, transformToMove.localEulerAngles(), movementTime))
        .SetTarget(&moved.Owner());
    co_await Utils::Extensions::DOAsync(std::move(sequence), Engine::CancellationToken::None());
    if (!self) {
        co_return;
    }
    if (Engine::NavMeshAgent* still = agentRef.Get()) {
        if (still->isActiveAndEnabled()) {
            still->Warp(transform().position());
        }
        still->SetUpdatePosition(true);
    }
}

Engine::Task<> EnemyWalkerNavigation::MoveToTransform(Engine::Transform& transformToMove,
                                                      Scene::Location location) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    const Engine::Transform& moved = navAgent != nullptr ? navAgent->transform() : transform();
    const Engine::Ref<EnemyWalkerNavigation> self(this);
    if (glm::distance(moved.position(), transformToMove.position()) > kInstantPlacementDistance) {
        MoveToTransformInstant(transformToMove);
    } else {
        co_await MoveToTransformSmooth(transformToMove);
    }
    if (!self) {
        co_return;
    }
    if (auto* changer = GetComponent<ILocationChanger>()) {
        changer->SetLocation(location);
    }
}

Engine::Task<> EnemyWalkerNavigation::MoveToPosition(Engine::Vector3 position) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        co_return;
    }
    Engine::Transform& moved = navAgent != nullptr ? navAgent->transform() : transform();
    const float distance = glm::distance(moved.position(), position);
    const float seconds = walkSpeed > 0.0f ? distance / walkSpeed : 0.0f;
    co_await Utils::Extensions::DOAsync(tweens->Move(moved, position, seconds),
                                        Engine::CancellationToken::None());
}

void EnemyWalkerNavigation::MoveToPositionInstant(Engine::Vector3 position) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        tweens->Move(navAgent != nullptr ? navAgent->transform() : transform(), position, 0.0f);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
