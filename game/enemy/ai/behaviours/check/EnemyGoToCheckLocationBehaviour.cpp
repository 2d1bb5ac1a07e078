/*
 * Runs the calm and the aggressive check of a place: a walk there, a timed stand, then the
 * question of which state comes next. Both classes share the helpers below and differ in pace, in
 * opening the eyes and in logging. A noise can redirect the walk through OnTargetNewPositionFound,
 * but the next state is asked for whether or not it did. Reaching the target starts the stand, and
 * the answer comes only when the stand is over.
 */
#include "game/enemy/ai/behaviours/check/EnemyGoToCheckLocationBehaviour.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

// Length of the stand in milliseconds, the unit Delay takes here: 2000 is 2 s.
constexpr int kCheckMilliseconds = 2000;

// Looked up at each noise: the detector may come and go with the enemy's parts.
bool InMyZoneLocation(const Engine::Component& behaviour, Scene::Location noiseLocation) {
    IZoneDetector* detector = behaviour.GetComponentInParent<IZoneDetector>();
    // Without a detector, or while the detector reports no current zone, no noise counts as near,
    // so the walk keeps its destination.
    if (detector == nullptr) {
        return false;
    }
    const Scene::ZoneTrigger* zone = detector->CurrentZone();
    return zone != nullptr && zone->location == noiseLocation;
}

// The stand at the checked place. Owned by the behaviour (its first parameter), so it never resumes into a
// destroyed enemy; no token: leaving the behaviour does not cut it short.
Engine::Task<State> StandThenAnswer(EnemyBehaviour& behaviour, Utils::ITimeAdapter* timeAdapter,
                                    Abilities::IEnemyAnimator* enemyAnimator) {
    if (enemyAnimator != nullptr) {
        enemyAnimator->StopWalking();
    }
    // With no time adapter there is no stand and the answer follows at once.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(kCheckMilliseconds);
    }
    // Asked after the wait, so the transition is looked up when the stand ends and not when the
    // target was reached.
    co_return behaviour.GetNextState(Transition::TargetReached);
}

std::string Coordinates(Engine::Vector3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

Engine::Task<> EnemyGoToCheckLocationBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                               Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(false);
    }
}

// Not a coroutine: listeners of OnTargetNewPositionFound are called before this returns, and the
// state comes back in an already finished task. The token is not used because nothing here waits.
Engine::Task<State> EnemyGoToCheckLocationBehaviour::DoOnHearNoise(Engine::Vector3 noisePosition,
                                                                   Scene::Location noiseLocation,
                                                                   Engine::CancellationToken) {
    if (InMyZoneLocation(*this, noiseLocation)) {
        OnTargetNewPositionFound().Invoke(noisePosition);
    }
    return Engine::FromResult(GetNextState(Transition::HearNoise));
}

// Hands back the helper's task directly. It gets the animator as it is at the arrival, so a later
// change of enemyAnimator_ does not reach a stand already under way.
Engine::Task<State> EnemyGoToCheckLocationBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    return StandThenAnswer(*this, timeAdapter, enemyAnimator_);
}

Engine::Task<> EnemyAggressiveGoToCheckLocationBehaviour::BeginBehaviour(
    Abilities::IEnemyAnimator* enemyAnimator, Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(true);
    }
    // Raised after the run has started, and also when there is no animator.
    OnOpenEyes().Invoke();
}

Engine::Task<State> EnemyAggressiveGoToCheckLocationBehaviour::DoOnHearNoise(Engine::Vector3 noisePosition,
                                                                             Scene::Location noiseLocation,
                                                                             Engine::CancellationToken) {
    if (InMyZoneLocation(*this, noiseLocation)) {
        Engine::Log::Debug(gameObject().name + " checks a noise of its location at " +
                           Coordinates(noisePosition));
        OnTargetNewPositionFound().Invoke(noisePosition);
    } else {
        // The destination is kept simply by raising nothing; the HearNoise transition below is
        // still answered.
        Engine::Log::Debug(gameObject().name + " keeps its destination: the noise is in another location");
    }
    return Engine::FromResult(GetNextState(Transition::HearNoise));
}

Engine::Task<State> EnemyAggressiveGoToCheckLocationBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    return StandThenAnswer(*this, timeAdapter, enemyAnimator_);
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
