/*
 * Runs a patrol as a loop of arrivals: BeginBehaviour raises a first target, and each
 * DoOnTargetReached waits out an idle, asks GetNewDestination for the next waypoint and raises
 * that through OnTargetNewPositionFound. Update counts down the idle that the waiting coroutine
 * depends on. Noises and location changes redirect the walk through the shared flags changingZone_
 * and forceNextPosition_. The two path providers feed the variant that replaces GetNewDestination
 * with a fixed path.
 */
#include "game/enemy/ai/behaviours/patrol/EnemyPatrolBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/trace/Trace.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// --- path providers

Scene::ZoneWaypointData* WayPointsPathProvider::At(int index) const {
    if (index < 0 || index >= static_cast<int>(waypointsPath.size())) {
        return nullptr;
    }
    return waypointsPath[static_cast<size_t>(index)].Get();
}

Scene::ZoneWaypointData* WayPointsPathProvider::GetNextWayPoint() {
    return goingBack_ ? GoBack() : Go();
}

Scene::ZoneWaypointData* WayPointsPathProvider::Go() {
    ++currentWayPoint_;
    // The direction turns as the last index is handed out, so the end is not repeated: three
    // waypoints give 0, 1, 2, then 1. The size is cast before subtracting, because an unsigned
    // zero minus one would wrap. With a single waypoint the answers alternate between it and null,
    // as GoBack steps to -1.
    if (currentWayPoint_ >= static_cast<int>(waypointsPath.size()) - 1) {
        goingBack_ = true;
    }
    return At(currentWayPoint_);
}

Scene::ZoneWaypointData* WayPointsPathProvider::GoBack() {
    --currentWayPoint_;
    if (currentWayPoint_ <= 0) {
        goingBack_ = false;
    }
    return At(currentWayPoint_);
}

void WayPointsPathProvider::Reset() {
    currentWayPoint_ = -1;
    goingBack_ = false;
}

Scene::ZoneWaypointData* CycleWayPointsPathProvider::GetNextWayPoint() {
    if (waypointsPath.empty()) {
        return nullptr;
    }
    // Reads before advancing, unlike Go, which is why this class's own index starts at 0 and not
    // at -1. It hides the base's private index of the same name, so the base's Go and GoBack play
    // no part here.
    Scene::ZoneWaypointData* waypoint = At(currentWayPoint_);
    currentWayPoint_ = (currentWayPoint_ + 1) % static_cast<int>(waypointsPath.size());
    return waypoint;
}

// --- patrol

void EnemyPatrolBehaviour::Awake() {
    // On the enemy's object, or on the enemy above the behaviour's own object.
    zoneDetector_ = GetComponentInParent<IZoneDetector>();
    locationChanger_ = GetComponentInParent<ILocationChanger>();
    agent_ = GetComponentInParent<Engine::NavMeshAgent>();
    if (locationChanger_ != nullptr) {
        locationChanger_->OnStartInNewLocation().Add(this, &EnemyPatrolBehaviour::OnEnterLocation);
    }
}

Engine::Vector3 EnemyPatrolBehaviour::EnemyPosition() const {
    return transform().position();
}

void EnemyPatrolBehaviour::Update() {
    if (!tcsIdle_ || tcsIdle_->IsCompleted() || !countdownIdle_) {
        return;
    }
    // The idle ends on the first update that finds the time already used up, not on the one that
    // uses it up: 0.5 seconds with steps of 0.2 goes 0.3, 0.1, -0.1 and completes on the fourth
    // update.
    if (secondsIdle_ > 0.0f) {
        secondsIdle_ -= world().clock.deltaTime;
    } else {
        // Cleared before the result is set, so a new idle begun by a continuation inside
        // TrySetResult would not have its countdown switched off.
        countdownIdle_ = false;
        tcsIdle_->TrySetResult(true);
    }
}

void EnemyPatrolBehaviour::GoTo(const Scene::ZoneWaypointData* waypoint) {
    if (waypoint == nullptr) {
        return;
    }
    if (Engine::Trace::IsEnabled()) {
        const Engine::Component* body = Engine::ComponentOf(zoneDetector_);
        const Engine::SceneObject* zone = waypoint->gameObject().ParentObject();
        Engine::Trace::Record("enemy", "PatrolTo",
                              {{"enemy", (body != nullptr ? body->gameObject() : gameObject()).name},
                               {"zone", zone != nullptr ? zone->name : std::string()},
                               {"position", Engine::Trace::Position(waypoint->Position())}});
    }
    OnTargetNewPositionFound().Invoke(waypoint->Position());
}

Engine::Task<> EnemyPatrolBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                    Engine::CancellationToken cancellationToken) {
    changingZone_ = false;
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    onBeginPatrol_.Invoke();
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(false);
    }
    OnOpenEyes().Invoke();
    GoTo(GetNewDestination());
    // Zeroed after the first destination, which therefore does not count. With a maximum of 7, the
    // next seven requests count 1 to 7 and the eighth, at 8, answers an escape waypoint.
    patrolZonesCounter_ = 0;
}

Scene::ZoneWaypointData* EnemyPatrolBehaviour::GetNewDestination() {
    if (zonesDataProvider == nullptr || zoneDetector_ == nullptr) {
        return nullptr;
    }
    if (canChangeZone) {
        ++patrolZonesCounter_;
        // The counter is not reset here, so further requests keep answering escape waypoints until
        // the enemy has left or entered a location or the behaviour begins again.
        if (patrolZonesCounter_ > patrolZonesCounterMax) {
            changingZone_ = true;
            currentWP_ = zonesDataProvider->GetWaypointToEscapeFromCurrentLocation(*zoneDetector_);
            return currentWP_.Get();
        }
    }
    currentWP_ = nullptr;
    changingZone_ = false;
    return zonesDataProvider->GetDestinationToPatrol(*zoneDetector_, EnemyPosition());
}

bool EnemyPatrolBehaviour::ShouldChangeZone() {
    if (!canChangeZone) {
        return false;
    }
    // Asking has a side effect: it advances the same counter as GetNewDestination, so each call
    // uses up one destination of the allowance.
    ++patrolZonesCounter_;
    return patrolZonesCounter_ > patrolZonesCounterMax;
}

Engine::Task<State> EnemyPatrolBehaviour::DoOnTargetReached(Engine::CancellationToken ct) {
    // A pending zone change is carried out only on arrival inside the escape zone; any other
    // arrival falls through to the choice of the next target.
    if (zonesDataProvider != nullptr && zoneDetector_ != nullptr && changingZone_ &&
        locationChanger_ != nullptr && zonesDataProvider->IsInEscapeZone(*zoneDetector_, EnemyPosition())) {
        if (enemyAnimator_ != nullptr) {
            enemyAnimator_->StopWalking();
        }
        co_await locationChanger_->LeaveLocation(ct);
        changingZone_ = false;
        patrolZonesCounter_ = 0;
    }
    // A position kept from a noise in another location is used once and without an idle, so the
    // enemy goes straight on to the noise.
    if (forceNextPosition_) {
        forceNextPosition_ = false;
        OnTargetNewPositionFound().Invoke(nextPositionForced_);
    } else {
        co_await WaitInIdleRandomTime();
        GoTo(GetNewDestination());
    }
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking();
    }
    co_return GetNextState(Transition::TargetReached);
}

Engine::Task<> EnemyPatrolBehaviour::WaitInIdleRandomTime() {
    onReachPatrolWaypoint_.Invoke();
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StopWalking();
    }
    // Each idle needs a fresh source, since a completed one cannot be completed again.
    tcsIdle_.emplace();
    secondsIdle_ = Engine::Random::Range(minIdleTime, maxIdleTime);
    countdownIdle_ = true;
    const Engine::Task<bool> idle = tcsIdle_->GetTask();
    co_await idle;
}

void EnemyPatrolBehaviour::CutIdle() {
    // Does nothing without a pending idle, so it can be called at any moment. The countdown flag
    // may stay set; Update ignores it once the source is completed.
    if (tcsIdle_ && !tcsIdle_->IsCompleted()) {
        tcsIdle_->TrySetResult(true);
    }
}

Engine::Task<State> EnemyPatrolBehaviour::DoOnSeePlayer(Engine::CancellationToken) {
    CutIdle();
    return Engine::FromResult(GetNextState(Transition::SeePlayer));
}

Engine::Task<State> EnemyPatrolBehaviour::DoOnHearNoise(Engine::Vector3 noisePosition,
                                                        Scene::Location noiseLocation,
                                                        Engine::CancellationToken) {
    // Comes before any new target is raised: should the waiting coroutine resume at once and raise
    // its own patrol destination, the noise position still follows as the later target.
    CutIdle();
    if (noiseLocation == Scene::Location::SilentLocation) {
        return Engine::FromResult(GetNextState(Transition::HearNoise));
    }
    onPatrolHearNoise_.Invoke(glm::distance(noisePosition, EnemyPosition()));
    OnTargetNewPositionFound().Invoke(noisePosition);
    // A noise in the enemy's own location keeps the target just raised and drops a pending zone
    // change. For another location the escape waypoint replaces that target, and the noise
    // position waits in nextPositionForced_ until the next arrival.
    if (locationChanger_ != nullptr && noiseLocation == locationChanger_->Location()) {
        changingZone_ = false;
    } else if (canChangeZone && locationChanger_ != nullptr) {
        changingZone_ = true;
        locationChanger_->ForceNextLocation(noiseLocation);
        forceNextPosition_ = true;
        nextPositionForced_ = noisePosition;
        currentWP_ = zonesDataProvider != nullptr && zoneDetector_ != nullptr
                         ? zonesDataProvider->GetWaypointToEscapeFromCurrentLocation(*zoneDetector_)
                         : nullptr;
        GoTo(currentWP_.Get());
        if (enemyAnimator_ != nullptr) {
            enemyAnimator_->StartWalking();
        }
    }
    return Engine::FromResult(GetNextState(Transition::HearNoise));
}

void EnemyPatrolBehaviour::OnEnterLocation(Scene::Location location) {
    if (zonesDataProvider == nullptr || zoneDetector_ == nullptr) {
        return;
    }
    if (Scene::ZoneTrigger* zone = zonesDataProvider->GetStartZoneForLocation(*zoneDetector_, location)) {
        Scene::ZoneWaypointData* start = zone->GetRandomWaypoint();
        if (start != nullptr && agent_ != nullptr) {
            agent_->Warp(start->Position());
        }
        // The warp and the forced zone both come before the destination request below, which is
        // answered from the detector and the enemy's position.
        zoneDetector_->ForceZone(zone);
    }
    changingZone_ = false;
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(false);
    }
    OnOpenEyes().Invoke();
    // Asks the data provider directly, so an overridden GetNewDestination has no say in the first
    // destination after entering a location.
    GoTo(zonesDataProvider->GetDestinationToPatrol(*zoneDetector_, EnemyPosition()));
    patrolZonesCounter_ = 0;
}

Scene::ZoneWaypointData* EnemyPatrolPathBehaviour::GetNewDestination() {
    WayPointsPathProvider* provider = wpPathProvider.Get();
    if (provider == nullptr) {
        Engine::Log::Error("AI " + gameObject().name + " Patrol path error!");
        return nullptr;
    }
    // The provider holds the place on the path, so a patrol begun again carries on from there
    // unless the provider is reset, and behaviours sharing one provider advance each other.
    return provider->GetNextWayPoint();
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
