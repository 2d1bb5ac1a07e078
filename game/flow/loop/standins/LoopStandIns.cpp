/*
 * Implements the scripted input and enemy and registers both under their type names. The per-frame
 * updates turn a key press, or for the enemy also elapsed world time, into the events that the day
 * listens to. Most asynchronous calls return finished tasks, so callers go straight on.
 */
#include "game/flow/loop/standins/LoopStandIns.h"

#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::StandIns {

namespace {

// An empty key name counts as not pressed, which lets a scene switch a trigger off.
bool KeyDown(const Engine::World& world, const std::string& key) {
    return !key.empty() && Engine::Input::Of(world).GetKeyDown(key);
}

}  // namespace

void StandInPlayerInput::Update() {
    if (KeyDown(world(), backKey)) {
        Engine::Log::Info("StandIn: back to the main menu");
        onBackToMainMenu_.Invoke();
    }
}

Engine::Task<> StandInPlayerInput::InitPlayerInput(Engine::CancellationToken) {
    return Engine::CompletedTask();
}

// The stand-up flag is ignored. Without an injected player the call is only logged and counts as
// done.
Engine::Task<> StandInPlayerInput::SpawnPlayer(Engine::Transform& transform, bool, bool playerVisible,
                                               Engine::CancellationToken token) {
    Engine::Log::Info("StandIn: spawn the player at '" + transform.Owner().name + "'");
    if (player != nullptr) {
        return player->Spawn(transform, playerVisible, token);
    }
    return Engine::CompletedTask();
}

Engine::Task<> StandInPlayerInput::StopPlayerInput(Engine::CancellationToken) {
    return Engine::CompletedTask();
}

Engine::Vector3 StandInEnemy::Position() const {
    return transform().position();
}

Engine::Task<> StandInEnemy::StartAI(Engine::CancellationToken) {
    running_ = true;
    killing_ = false;
    startedAt_ = world().clock.time;
    Engine::Log::Info("StandIn: enemy '" + gameObject().name + "' starts");
    return Engine::CompletedTask();
}

// The starting state and position are ignored.
Engine::Task<> StandInEnemy::StartAI(IA::Enemy::IEnemyStatePosition*, Engine::CancellationToken ct) {
    return StartAI(ct);
}

void StandInEnemy::StopAI() {
    running_ = false;
}

// The time limit counts from StartAI: started at 10 with a limit of 5, the enemy kills in the
// first update at 15 or later. A limit of 0 leaves only the key. While a kill is running, further
// triggers are ignored.
void StandInEnemy::Update() {
    if (!running_ || killing_) {
        return;
    }
    const bool timeUp = killAfterSeconds > 0.0f && world().clock.time - startedAt_ >= killAfterSeconds;
    if (timeUp || KeyDown(world(), killKey)) {
        // Set before the kill starts, so the next frame cannot start a second one during the wait.
        killing_ = true;
        KillPlayer().Forget();
    }
}

Engine::Task<> StandInEnemy::KillPlayer() {
    Engine::Log::Info("StandIn: enemy '" + gameObject().name + "' kills the player");
    onKillPlayerBegin_.Invoke();
    co_await Engine::Delay(Engine::Seconds(killSeconds));
    // Cleared before the event, so listeners find the kill finished.
    killing_ = false;
    onPlayerIsDead_.Invoke();
}

std::span<const StandInType> GameFlowLoopStandInTypes() {
    // Static, because the returned span only points at the array. The input needs the injectable
    // form, as it declares an injection.
    static const StandInType types[] = {
        {"StandInPlayerInput", &RegisterInjectableStandIn<StandInPlayerInput>},
        {"StandInEnemy", &RegisterStandIn<StandInEnemy>},
    };
    return types;
}

void RegisterGameFlowLoopStandInTypes(Engine::TypeRegistry& registry) {
    for (const StandInType& type : GameFlowLoopStandInTypes()) {
        type.registerType(registry, type.name);
    }
}

}  // namespace Zundrel::Game::StandIns
