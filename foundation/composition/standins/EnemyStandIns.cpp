/*
 * Plays the enemy's chase, catch and kill with timers and a key. The chase ends itself through a
 * delayed task tied to a run number. The catcher is armed by Init, switched on by BeginAbility and
 * polled in Update; Kill is a separate call that raises its begin and death events.
 */
#include "foundation/composition/standins/EnemyStandIns.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Zundrel::Composition {

Engine::Task<> FollowPlayerStandIn::BeginBehaviour(Game::IA::Enemy::Abilities::IEnemyAnimator* enemyAnimator,
                                                   Engine::CancellationToken cancellationToken) {
    EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken).Forget();
    // The first chase is run 1; if SetBehaviourFinished makes run_ 2 during the delay, run 1
    // wakes, finds 1 != 2 and raises nothing.
    EndAfterChase(++run_, cancellationToken).Forget();
    return Engine::CompletedTask();
}

Engine::Task<Game::IA::Enemy::Behaviour::State> FollowPlayerStandIn::DoOnHearNoise(
    Engine::Vector3 noisePosition, Game::Scene::Location noiseLocation, Engine::CancellationToken ct) {
    Engine::Log::Info("FollowPlayerStandIn: '" + gameObject().name + "' hears a noise from location " +
                      std::to_string(static_cast<int>(noiseLocation)) + " at " + std::to_string(noisePosition.x) +
                      ", " + std::to_string(noisePosition.z));
    return EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, std::move(ct));
}

Engine::Task<> FollowPlayerStandIn::EndAfterChase(uint32_t run, Engine::CancellationToken cancellationToken) {
    co_await Engine::Delay(Engine::Seconds(chaseSeconds), cancellationToken);
    if (run == run_) {
        Engine::Log::Info("StandIn: " + gameObject().name + " gives up the chase");
        OnEndBehaviour().Invoke();
    }
}

Engine::Task<> EnemyKillerStandIn::Die(bool, float) {
    return Engine::CompletedTask();
}

Engine::Task<> EnemyKillerStandIn::BackFromDead(bool) {
    return Engine::CompletedTask();
}

void EnemyKillerStandIn::Init(Engine::CancellationToken) {
    armed_ = true;
    startedAt_ = world().clock.time;
    Engine::Log::Info("StandIn: enemy '" + gameObject().name + "' starts");
}

void EnemyKillerStandIn::Update() {
    if (!armed_ || !catching_) {
        return;
    }
    // Time counts from Init, not from BeginAbility: with Init at 12 and killAfterSeconds 5,
    // catching switched on at 20 succeeds on the next Update.
    const bool timeUp = killAfterSeconds > 0.0f && world().clock.time - startedAt_ >= killAfterSeconds;
    const bool key = !killKey.empty() && Engine::Input::Of(world()).GetKeyDown(killKey);
    if (timeUp || key) {
        // Disarmed before the event, so one Init gives at most one catch and a handler that calls
        // Init again keeps its new arming.
        armed_ = false;
        onCatchTarget_.Invoke(&transform());
    }
}

Engine::Task<> EnemyKillerStandIn::Kill(Game::IA::Enemy::Abilities::IEnemyAnimator*, Engine::Vector3,
                                        Engine::CancellationToken) {
    Engine::Log::Info("StandIn: enemy '" + gameObject().name + "' kills the player");
    onKillPlayerBegin_.Invoke();
    // The delay takes no token, so cancelling does not shorten the kill.
    co_await Engine::Delay(Engine::Seconds(killSeconds));
    onPlayerIsDead_.Invoke();
}

}  // namespace Zundrel::Composition
