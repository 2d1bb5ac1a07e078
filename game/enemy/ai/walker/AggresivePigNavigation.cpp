/*
 * Moves an enemy in one of two modes, chosen in each Update by walking_ and tackling_. With only
 * walking_ set, the agent follows its path while this code turns the body and reports arrival;
 * with both set, the agent's path following is halted and the body is pushed forward by hand.
 * Without walking_, Update moves nothing, even during a tackle. The tackle events switch the
 * modes, and StopAbility clears both flags. Speeds come from the serialized fields until a level
 * start supplies stats.
 */
#include "game/enemy/ai/walker/AggresivePigNavigation.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/enemy/ai/senses/VisibleFromChecker.h"
#include "game/enemy/ai/walker/WalkerMoves.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

// Braking and avoidance priority while following paths, and while charging.
constexpr int kWalkingPriority = 4;
constexpr int kChargingPriority = 1;

// Shared by the four crouch and climb handlers, which therefore throw on every call. This walker
// must not sit beside an ability that calls them, as ClimbAbility does with the walker it finds.
[[noreturn]] void NotImplemented(const char* what) {
    throw std::logic_error(std::string("AggresivePigNavigation: ") + what +
                           " is not implemented; a charging enemy carries no crouch or climb ability");
}

}  // namespace

void AggresivePigNavigation::Start() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Add(this, &AggresivePigNavigation::OnStartLevel);
        // The restarter is optional, so this records that there is a handler for OnDestroy to
        // remove.
        restarterSubscribed_ = true;
    }
    if (auto* tackle = GetComponent<IEnemyTackleAttack>()) {
        tackle_ = tackle;
        tackle->OnTackle().Add(this, &AggresivePigNavigation::OnStartTackle);
        tackle->OnEndTackle().Add(this, &AggresivePigNavigation::OnEndTackle);
    }
    seeTarget_ = GetComponent<IEnemySeeTarget>();
}

void AggresivePigNavigation::OnDestroy() {
    if (restarterSubscribed_) {
        gameRestarter->OnStartLevel().Remove(this, &AggresivePigNavigation::OnStartLevel);
    }
    if (IEnemyTackleAttack* tackle = tackle_.Get()) {
        tackle->OnTackle().Remove(this, &AggresivePigNavigation::OnStartTackle);
        tackle->OnEndTackle().Remove(this, &AggresivePigNavigation::OnEndTackle);
    }
}

void AggresivePigNavigation::OnStartLevel() {
    auto* properties = GetComponent<IEnemyProperties>();
    if (properties == nullptr) {
        return;
    }
    // Null stats replace the old pointer, but the four speeds then keep their previous values. New
    // speeds are not applied here; BeginAbility passes them to SetSpeed the next time it runs.
    stats_ = properties->CurrentStats();
    if (stats_ != nullptr) {
        runSpeed = stats_->RunSpeed();
        walkSpeed = stats_->Speed();
        crouchSlowSpeed = stats_->CrouchSlowSpeed();
        crouchFastSpeed = stats_->CrouchFastSpeed();
    }
}

void AggresivePigNavigation::SetBrakingAndPriority(bool braking, int priority) {
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->autoBraking = braking;
        navAgent->avoidancePriority = priority;
    }
}

void AggresivePigNavigation::BeginAbility(bool run) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) {
        return;
    }
    // Set even while the agent is disabled, so Update starts steering once it is enabled. Without
    // any agent the method has already returned and the flags stay as they were.
    walking_ = true;
    run_ = run;
    if (navAgent->isActiveAndEnabled()) {
        navAgent->isStopped = false;
        SetBrakingAndPriority(true, kWalkingPriority);
    }
    SetSpeed(run_ ? runSpeed : walkSpeed);
}

void AggresivePigNavigation::StopAbility() {
    walking_ = false;
    tackling_ = false;
    if (AgentReady()) {
        agent->isStopped = true;
        // Stopping alone concerns the path; clearing the velocity as well keeps no leftover speed
        // from the last move.
        agent->SetVelocity(Engine::Vector3(0.0f));
        SetBrakingAndPriority(true, kWalkingPriority);
    }
    SetSpeed(0.0f);
}

void AggresivePigNavigation::OnStartTackle() {
    tackling_ = true;
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        // Path following must rest while Charge moves the enemy by hand, or the two would compete;
        // OnEndTackle lets it go on.
        navAgent->isStopped = true;
    }
    SetBrakingAndPriority(false, kChargingPriority);
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtPosition(startTackleSoundName, transform().position());
    }
}

// Also called by OnDie, so an enemy that dies in mid-charge does not keep tackling_ set.
void AggresivePigNavigation::OnEndTackle() {
    tackling_ = false;
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->isStopped = false;
    }
    SetBrakingAndPriority(true, kWalkingPriority);
}

void AggresivePigNavigation::OnStartCrouching() {
    NotImplemented("crouching");
}

void AggresivePigNavigation::OnStopCrouching() {
    NotImplemented("crouching");
}

void AggresivePigNavigation::OnStartClimbing() {
    NotImplemented("climbing");
}

void AggresivePigNavigation::OnStopClimbing() {
    NotImplemented("climbing");
}

void AggresivePigNavigation::OnDie() {
    if (Engine::CapsuleCollider* collider = capsuleCollider.Get()) {
        collider->SetEnabled(false);
    }
    OnEndTackle();
}

void AggresivePigNavigation::OnResurrect() {
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->SetEnabled(true);
    }
    if (Engine::CapsuleCollider* collider = capsuleCollider.Get()) {
        collider->SetEnabled(true);
    }
}

void AggresivePigNavigation::Update() {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (walking_ && !tackling_) {
        if (navAgent != nullptr && navAgent->isActiveAndEnabled()) {
            FaceAndArrive(*navAgent);
        }
        return;
    }
    if (walking_ && navAgent != nullptr) {
        Charge(*navAgent);
    }
}

void AggresivePigNavigation::FaceAndArrive(Engine::NavMeshAgent& navAgent) {
    const Engine::Vector3 steering = navAgent.steeringTarget();
    // A steering point equal to the enemy's own position gives no direction to turn to. Elsewhere
    // the turn is limited per frame: an angularSpeed of 120 over 0.02 s allows 2.4.
    if (steering != transform().position() && !navAgent.isOnOffMeshLink() && navAgent.isOnNavMesh()) {
        WalkerMoves::TurnToward(transform(), steering, navAgent.angularSpeed * world().clock.deltaTime);
    }
    // Both distances must be short: a destination just behind a wall but a long walk away does not
    // count. The event fires again in every frame in which this holds, so listeners must bear
    // repeats.
    if (navAgent.isOnNavMesh() && navAgent.remainingDistance() <= minDistanceToReachTarget &&
        glm::distance(transform().position(), navAgent.destination()) < minDistanceToReachTarget) {
        onWalkingDestinationReached_.Invoke();
    }
}

void AggresivePigNavigation::Charge(Engine::NavMeshAgent& navAgent) {
    const float dt = world().clock.deltaTime;
    // Done before looking for a target, so the charge goes on straight ahead when there is none.
    // At 3 m/s a frame of 0.02 s moves the enemy 0.06 m.
    navAgent.Move(transform().forward() * dt * kChargeSpeed);
    const IEnemySeeTarget* sight = seeTarget_.Get();
    ITarget* target = sight != nullptr ? sight->CurrentTarget() : nullptr;
    if (target == nullptr) {
        return;
    }
    const Engine::Collider* collider = target->Collider();
    const Engine::Transform* check = target->CheckPosition();
    const Engine::Transform* origin = sight->OriginPoint();
    if (collider == nullptr || check == nullptr || origin == nullptr) {
        return;
    }
    const bool ahead = VisibleFromChecker::FlatConeReachAndRay(
        world(), *collider, *check, *origin, kChargeReach, kChargeConeDegrees, layersToCheckVisibleToTackle);
    // A target straight ahead needs no correction. Otherwise the turn is a quarter of the walking
    // one: an angularSpeed of 120 over 0.02 s gives 0.6 instead of 2.4, which lets a target
    // sidestep the charge.
    if (!ahead) {
        WalkerMoves::TurnToward(transform(), check->position(),
                                navAgent.angularSpeed * kChargeTurnShare * dt);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
