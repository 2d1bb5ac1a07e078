#pragma once

#include <optional>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyPatrolBehaviour.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"

namespace Zundrel::Engine {
class NavMeshAgent;
}

namespace Zundrel::Game::IA::Enemy::Behaviour {

// A fixed path of waypoints walked back and forth: 0, 1, 2, 1, 0, 1, ...
class WayPointsPathProvider : public Engine::Component {
public:
    std::vector<Engine::Ref<Scene::ZoneWaypointData>> waypointsPath;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("waypointsPath", &WayPointsPathProvider::waypointsPath);
    }

    // Null for an empty path (and past the end of a one-waypoint path).
    virtual Scene::ZoneWaypointData* GetNextWayPoint();
    // The next request answers the first waypoint, going forward.
    virtual void Reset();

protected:
    Scene::ZoneWaypointData* At(int index) const;

private:
    Scene::ZoneWaypointData* Go();
    Scene::ZoneWaypointData* GoBack();

    int currentWayPoint_ = -1;
    bool goingBack_ = false;
};

// The same path walked in a cycle: 0, 1, 2, 0, 1, ...
class CycleWayPointsPathProvider : public WayPointsPathProvider {
public:
    template <class F>
    static void DeclareFields(F& f) {
        WayPointsPathProvider::DeclareFields(f);
    }

    Scene::ZoneWaypointData* GetNextWayPoint() override;
    void Reset() override { currentWayPoint_ = 0; }

private:
    int currentWayPoint_ = 0;
};

// The patrol: destination after destination inside the zones of the enemy's location, a random idle at
// each arrival, and after a number of destinations an escape waypoint to another location. A noise pulls
// the walk towards it, across locations when the patrol may change zone.
class EnemyPatrolBehaviour : public EnemyBehaviour, public IEnemyPatrolBehaviour {
public:
    bool canChangeZone = false;
    float minIdleTime = 2.0f;
    float maxIdleTime = 10.0f;
    int patrolZonesCounterMax = 7;

    IZonesDataProvider* zonesDataProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("canChangeZone", &EnemyPatrolBehaviour::canChangeZone);
        f.Field("minIdleTime", &EnemyPatrolBehaviour::minIdleTime);
        f.Field("maxIdleTime", &EnemyPatrolBehaviour::maxIdleTime);
        f.Field("patrolZonesCounterMax", &EnemyPatrolBehaviour::patrolZonesCounterMax);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyPatrolBehaviour::zonesDataProvider);
    }

    void Awake() override;
    // The idle countdown, in scaled time.
    void Update() override;

    Engine::Event<float>& OnPatrolHearNoise() override { return onPatrolHearNoise_; }
    Engine::Event<>& OnBeginPatrol() override { return onBeginPatrol_; }
    Engine::Event<>& OnReachPatrolWaypoint() override { return onReachPatrolWaypoint_; }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                      Engine::CancellationToken ct) override;
    void SetBehaviourFinished() override { CutIdle(); }

    bool ShouldChangeZone();
    int PatrolZonesCounter() const { return patrolZonesCounter_; }
    bool ChangingZone() const { return changingZone_; }
    bool Idle() const { return tcsIdle_.has_value() && !tcsIdle_->IsCompleted(); }
    float SecondsIdle() const { return secondsIdle_; }

protected:
    // Counts destinations and, past the maximum, answers an escape waypoint.
    virtual Scene::ZoneWaypointData* GetNewDestination();
    Engine::Vector3 EnemyPosition() const;

private:
    void OnEnterLocation(Scene::Location location);
    Engine::Task<> WaitInIdleRandomTime();
    void CutIdle();
    // Asks to walk to the waypoint; a missing waypoint leaves the enemy standing.
    void GoTo(const Scene::ZoneWaypointData* waypoint);

    Engine::Event<float> onPatrolHearNoise_;
    Engine::Event<> onBeginPatrol_;
    Engine::Event<> onReachPatrolWaypoint_;
    IZoneDetector* zoneDetector_ = nullptr;
    ILocationChanger* locationChanger_ = nullptr;
    Engine::NavMeshAgent* agent_ = nullptr;
    int patrolZonesCounter_ = 0;
    bool changingZone_ = false;
    bool forceNextPosition_ = false;
    Engine::Vector3 nextPositionForced_{0.0f};
    Engine::Ref<Scene::ZoneWaypointData> currentWP_;
    std::optional<Engine::TaskCompletionSource<bool>> tcsIdle_;
    bool countdownIdle_ = false;
    float secondsIdle_ = 0.0f;
};

// A patrol along a fixed path of waypoints; it neither counts destinations nor changes zones by count.
class EnemyPatrolPathBehaviour : public EnemyPatrolBehaviour {
public:
    Engine::Ref<WayPointsPathProvider> wpPathProvider;

    template <class F>
    static void DeclareFields(F& f) {
        EnemyPatrolBehaviour::DeclareFields(f);
        f.Field("wpPathProvider", &EnemyPatrolPathBehaviour::wpPathProvider);
    }

protected:
    Scene::ZoneWaypointData* GetNewDestination() override;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
