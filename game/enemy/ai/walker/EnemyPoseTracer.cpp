/*
 * Subscribes to the zone detector and the AI disabler in Start, unsubscribes in OnDestroy, and
 * samples the position from Update by the world clock. The event handlers check for themselves
 * whether tracing is on, so the subscriptions stay in place either way.
 */
#include "game/enemy/ai/walker/EnemyPoseTracer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

constexpr float kMovedMetres = 0.05f;

}  // namespace

void EnemyPoseTracer::Start() {
    detector_ = GetComponent<IZoneDetector>();
    if (detector_ != nullptr) {
        detector_->OnEnterZone().Add(this, &EnemyPoseTracer::OnEnterZone);
    }
    disabler_ = GetComponent<Abilities::EnemyDisabler>();
    if (Abilities::EnemyDisabler* disabler = disabler_.Get()) {
        disabler->OnDisableAI().Add(this, &EnemyPoseTracer::OnDisableAI);
        disabler->OnEnableAI().Add(this, &EnemyPoseTracer::OnEnableAI);
    }
}

void EnemyPoseTracer::OnDestroy() {
    if (detector_ != nullptr) {
        detector_->OnEnterZone().Remove(this, &EnemyPoseTracer::OnEnterZone);
    }
    if (Abilities::EnemyDisabler* disabler = disabler_.Get()) {
        disabler->OnDisableAI().Remove(this, &EnemyPoseTracer::OnDisableAI);
        disabler->OnEnableAI().Remove(this, &EnemyPoseTracer::OnEnableAI);
    }
}

void EnemyPoseTracer::OnDisableAI() {
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("enemy", "AIOff", {{"enemy", gameObject().name}});
    }
}

void EnemyPoseTracer::OnEnableAI() {
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("enemy", "AIOn", {{"enemy", gameObject().name}});
    }
}

void EnemyPoseTracer::OnEnterZone(Scene::ILocationTrigger* zone, Engine::CancellationToken /*ct*/) {
    if (zone != nullptr && Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("enemy", "EnterZone",
                              {{"enemy", gameObject().name}, {"zone", zone->TriggerName()}});
    }
}

void EnemyPoseTracer::Update() {
    // With everySeconds at 0.5 and a last sample at 10.0, frames before 10.5 return here. lastAt_
    // starts far in the past, so the first traced frame passes at once.
    if (!Engine::Trace::IsEnabled() || world().clock.time - lastAt_ < everySeconds) {
        return;
    }
    // Advances even when the pose is then skipped, so a standing enemy is measured once per
    // interval and not on every frame.
    lastAt_ = world().clock.time;
    const Engine::Vector3 position = transform().position();
    // Measured from the last recorded position, not the last sampled one, so slow drift adds up:
    // 0.03 m is skipped, 0.06 m a sample later is written. recorded_ lets the first pose through
    // even at the origin, where lastPosition_ starts.
    if (recorded_ && glm::distance(position, lastPosition_) <= kMovedMetres) {
        return;
    }
    recorded_ = true;
    lastPosition_ = position;
    Engine::Trace::Record("enemy", "pose",
                          {{"enemy", gameObject().name}, {"position", Engine::Trace::Position(position)}});
}

}  // namespace Zundrel::Game::IA::Enemy
