/*
 * Leads an enemy from waypoint to waypoint: beginning the behaviour announces the first
 * destination, and each target reached while patrolling announces the next. Destinations go out
 * through the new-position event; this code does not move the enemy itself. A noise is logged and
 * left to the base behaviour.
 */
#include "foundation/composition/standins/ZonePatrolStandIn.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Composition {

using Game::IA::Enemy::Behaviour::State;

Engine::Task<> ZonePatrolStandIn::BeginBehaviour(Game::IA::Enemy::Abilities::IEnemyAnimator* enemyAnimator,
                                                 Engine::CancellationToken /*cancellationToken*/) {
    enemyAnimator_ = enemyAnimator;
    // Set before the first waypoint is announced, so that a target reached in answer to it already
    // counts as patrolling.
    patrolling_ = true;
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(false);
    }
    GoToNextWaypoint();
    co_return;
}

Engine::Task<State> ZonePatrolStandIn::DoOnTargetReached(Engine::CancellationToken /*ct*/) {
    if (patrolling_) {
        GoToNextWaypoint();
    }
    // The transition is asked for even when not patrolling; the flag only decides whether a new
    // waypoint is picked.
    co_return GetNextState(Game::IA::Enemy::Behaviour::Transition::TargetReached);
}

Engine::Task<State> ZonePatrolStandIn::DoOnHearNoise(Engine::Vector3 noisePosition,
                                                     Game::Scene::Location noiseLocation,
                                                     Engine::CancellationToken ct) {
    Engine::Log::Info("ZonePatrolStandIn: '" + gameObject().name + "' hears a noise from location " +
                      std::to_string(static_cast<int>(noiseLocation)) + " at " + std::to_string(noisePosition.x) +
                      ", " + std::to_string(noisePosition.z));
    return EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, std::move(ct));
}

void ZonePatrolStandIn::GoToNextWaypoint() {
    auto* detector = GetComponentInParent<Game::IA::IEnemyZoneDetector>();
    Engine::Component* body = Engine::ComponentOf(detector);
    if (zonesDataProvider == nullptr || body == nullptr) {
        Engine::Log::Warning(gameObject().name + ": the patrol has no zone graph or zone detector");
        return;
    }
    // The detector may sit on a parent, so the start position and the traced name are taken from
    // its object, not from this one.
    Engine::SceneObject& enemy = body->gameObject();
    Game::Scene::ZoneWaypointData* waypoint =
        zonesDataProvider->GetDestinationToPatrol(*detector, enemy.transform().position());
    // No event is raised here, and nothing retries: the next attempt comes with another target
    // reached or a new start of the behaviour.
    if (waypoint == nullptr) {
        return;
    }
    const Engine::Vector3 position = waypoint->Position();
    // The check saves looking up the zone and building the values when tracing is off. The zone is
    // the waypoint's parent object, and its name is left empty when there is no parent.
    if (Engine::Trace::IsEnabled()) {
        Engine::SceneObject* zone = waypoint->gameObject().ParentObject();
        Engine::Trace::Record("enemy", "PatrolTo",
                              {{"enemy", enemy.name},
                               {"zone", zone != nullptr ? zone->name : std::string()},
                               {"position", Engine::Trace::Position(position)}});
    }
    OnTargetNewPositionFound().Invoke(position);
}

}  // namespace Zundrel::Composition
