/*
 * Sets the agent's speed from whether the enemy is walking, running or crouching. BeginAbility and
 * StopAbility open and close a walk, the crouch and climb calls change the pace within it, and
 * SetSpeed carries each change to the agent and the speed listeners. While a walk is on, Update
 * turns the enemy and raises the arrival event. New stats only overwrite the speed fields; the
 * agent gets them at the next pace change.
 */
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyStats.h"
#include "game/enemy/ai/walker/WalkerMoves.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

constexpr float kClimbSpeed = 0.4f;

}  // namespace

void EnemyWalkerNavigation::Start() {
    // The restarter is an optional injection and may be null. subscribed_ remembers that Add
    // really ran, so OnDestroy doesn't depend on setOnStartLevel still having the same value.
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
    // crouching_ can be set before the walk begins, so a run started inside a crouch area goes
    // straight to crouchFastSpeed: with the default fields 0.7 instead of 3.5.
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
        // Clears the motion the agent still has, on top of telling it to stop.
        agent->SetVelocity(Engine::Vector3(0.0f));
    }
    SetSpeed(0.0f);
}

void EnemyWalkerNavigation::OnStartCrouching() {
    crouching_ = true;
    // A stopped walker has speed 0 and must stay so; then only the flag changes, and the next
    // BeginAbility picks the crouch speed.
    if (Speed() > 0.0f) {
        SetSpeed(run_ ? crouchFastSpeed : crouchSlowSpeed);
    }
}

void EnemyWalkerNavigation::OnStopCrouching() {
    crouching_ = false;
    // Tests walking_ so that standing up, which CrouchAbility also asks for at every AI start,
    // never sets a stopped enemy moving.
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
    // OnDie leaves the agent alone, but it is enabled here too, so one switched off elsewhere
    // comes back with the collider.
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
    // Both the path distance and the straight-line distance must be within reach: at 0.6, a path
    // reading of 0.5 doesn't count while the enemy is 2 m from its destination. The event doesn't
    // end the walk; a listener must call StopAbility for that.
    if (navAgent->isOnNavMesh() && navAgent->remainingDistance() <= minDistanceToReachTarget &&
        glm::distance(transform().position(), navAgent->destination()) < minDistanceToReachTarget) {
        onWalkingDestinationReached_.Invoke();
    }
}

// Turns toward the next corner about the vertical only.
void EnemyWalkerNavigation::Face(Engine::NavMeshAgent& navAgent) {
    const Engine::Vector3 steering = navAgent.steeringTarget();
    if (steering == transform().position() || navAgent.isOnOffMeshLink() || !navAgent.isOnNavMesh()) {
        return;
    }
    // Scaled by the frame time so the turn rate doesn't hang on the frame rate: an angularSpeed of
    // 120 over 0.02 s allows 2.4.
    WalkerMoves::TurnToward(transform(), steering, navAgent.angularSpeed * world().clock.deltaTime);
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
