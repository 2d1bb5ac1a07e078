/*
 * Declares two scene components that take the place of the player's input and of an enemy, so that
 * the game loop can run from scripted keys and timings. The input raises the back-to-menu event
 * and passes spawning on to the player. The enemy implements four interfaces in one object and
 * really acts in only one way: it starts, waits for a trigger and reports a kill in two events.
 * Its remaining members give fixed answers that satisfy the interfaces without changing any state.
 * Both types are listed with their names for registration.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/loop/standins/StandInType.h"
#include "game/input/interface/IPlayerInputController.h"
#include "game/player/interface/IPlayer.h"

// Scripted stand-ins of the game loop's neighbours for headless runs, until their areas are built: each is
// driven by a key of the input script or by a time in its fields, and logs what it does.
namespace Zundrel::Game::StandIns {

// On the game loop's object: spawns the player at once and asks to go back to the menu on the back key.
class StandInPlayerInput final : public Engine::Component, public Input::IPlayerInputController {
public:
    // Compared with the keys pressed in each update; an empty name turns the trigger off.
    std::string backKey = "escape";

    template <class F>
    static void DeclareFields(F& f) {
        // Exposed as a field, so a scene can choose another key without a code change.
        f.Field("backKey", &StandInPlayerInput::backKey);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Optional, so the component also works in a container without a player; the pointer then
        // stays null and SpawnPlayer only logs.
        f.InjectOptional(&StandInPlayerInput::player);
    }

    void Update() override;
    // Returned by reference, so handlers are added to and removed from the very event that Update
    // raises.
    Engine::Event<>& OnBackToMainMenu() override { return onBackToMainMenu_; }
    Engine::Task<> InitPlayerInput(Engine::CancellationToken token) override;
    Engine::Task<> SpawnPlayer(Engine::Transform& transform, bool standUp, bool playerVisible,
                               Engine::CancellationToken token) override;
    Engine::Task<> StopPlayerInput(Engine::CancellationToken token) override;

    Player::IPlayer* player = nullptr;  // injected when bound

private:
    Engine::Event<> onBackToMainMenu_;
};

// An enemy that kills the player killAfterSeconds after it starts (0: never) or on the kill key; the kill
// takes killSeconds from its begin to the player's death.
class StandInEnemy final : public Engine::Component,
                           public IA::Enemy::IAI,
                           public IA::Enemy::IEnemyPlayerKiller,
                           public IA::Enemy::IKillable,
                           public IA::Enemy::IEnemyBehaviour {
public:
    // Counted in world time from the latest StartAI, not from the creation of the object.
    float killAfterSeconds = 0.0f;
    // The gap between the two kill events. With 1.0, the death is reported about one second after
    // the kill begins.
    float killSeconds = 1.0f;
    std::string killKey = "k";

    template <class F>
    static void DeclareFields(F& f) {
        // Both durations are declared as not negative. Zero is allowed and has a meaning of its
        // own for killAfterSeconds, where it disables the timer.
        f.Field("killAfterSeconds", &StandInEnemy::killAfterSeconds, Engine::kNotNegative);
        f.Field("killSeconds", &StandInEnemy::killSeconds, Engine::kNotNegative);
        f.Field("killKey", &StandInEnemy::killKey);
    }

    void Update() override;

    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return onPlayerSeen_; }
    Engine::Vector3 Position() const override;
    // This enemy does not see the player, so onPlayerSeen_ is not raised and a kill does not
    // depend on sight.
    bool SeePlayer() const override { return false; }
    // The object is its own behaviour. The cast is needed because a const getter has to hand out a
    // non-const pointer to this same object.
    IA::Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return const_cast<StandInEnemy*>(this); }
    Engine::Task<> StartAI(Engine::CancellationToken ct) override;
    Engine::Task<> StartAI(IA::Enemy::IEnemyStatePosition* initialStateAndPosition,
                           Engine::CancellationToken ct) override;
    // Ends the triggers in Update only; a kill that has already begun still runs to its death
    // event.
    void StopAI() override;
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}

    Engine::Event<>& OnKillPlayerBegin() override { return onKillPlayerBegin_; }
    Engine::Event<>& OnPlayerIsDead() override { return onPlayerIsDead_; }

    IA::ITarget* LastTargetKilled() const override { return nullptr; }
    // Takes the same path as the timer and the key, so listeners get the same two events in the
    // same order. The arguments are ignored.
    Engine::Task<> Kill(IA::Enemy::Abilities::IEnemyAnimator*, Engine::Vector3,
                        Engine::CancellationToken) override {
        return KillPlayer();
    }

    // Changes only through SetIsAlive. The death and resurrection calls below return without
    // touching it.
    bool IsAlive() const override { return alive_; }
    void SetIsAlive(bool value) override { alive_ = value; }
    // Fixed at false, and the setter next to it drops its value, so callers cannot make this enemy
    // killable.
    bool CanBeKilled() const override { return false; }
    void SetCanBeKilled(bool) override {}
    Engine::Event<>& OnBeKilled() override { return onBeKilled_; }
    Engine::Event<>& OnResurrect() override { return onResurrect_; }
    void Init(Engine::CancellationToken) override {}
    Engine::Event<float>& OnBeTemporarilyKilled() override { return onBeTemporarilyKilled_; }
    Engine::Event<>& OnActiveRagdoll() override { return onActiveRagdoll_; }
    Engine::Event<>& OnRestoreRagdoll() override { return onRestoreRagdoll_; }
    // Returns a finished task, so a caller that awaits the death goes on at once, and no event is
    // raised.
    Engine::Task<> Die(bool, float) override { return Engine::CompletedTask(); }
    void Die(bool) override {}
    Engine::Task<> BackFromDead(bool) override { return Engine::CompletedTask(); }

    // A behaviour that stays in Patrol whatever happens.
    IA::Enemy::Behaviour::State MyState() const override { return IA::Enemy::Behaviour::State::Patrol; }
    bool IsAgressiveBehaviour() const override { return false; }
    Engine::Event<Engine::Vector3>& OnTargetNewPositionFound() override { return onTargetNewPositionFound_; }
    Engine::Event<>& OnEndBehaviour() override { return onEndBehaviour_; }
    Engine::Event<>& OnOpenEyes() override { return onOpenEyes_; }
    Engine::Event<>& OnCloseEyes() override { return onCloseEyes_; }
    // Transitions are dropped, because no reaction here leads to another state.
    void SetOnTransition(IA::Enemy::Behaviour::Transition, IA::Enemy::Behaviour::State) override {}
    Engine::Task<> BeginBehaviour(IA::Enemy::Abilities::IEnemyAnimator*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void SetBehaviourFinished() override {}
    // This and the other reactions ignore their arguments and answer Patrol, so whatever the
    // caller reports, the state it gets back agrees with MyState.
    Engine::Task<IA::Enemy::Behaviour::State> DoOnTargetReached(Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<IA::Enemy::Behaviour::State> DoOnSeePlayer(Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<IA::Enemy::Behaviour::State> DoOnStopSeeingPlayer(Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<IA::Enemy::Behaviour::State> DoOnAlarm(Engine::Vector3, Scene::Location,
                                                        Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<IA::Enemy::Behaviour::State> DoOnEndState(Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<IA::Enemy::Behaviour::State> DoOnHearNoise(Engine::Vector3, Scene::Location,
                                                            Engine::CancellationToken) override {
        return Stay();
    }
    Engine::Task<IA::Enemy::Behaviour::State> DoOnCure(Engine::CancellationToken) override { return Stay(); }
    Engine::Task<> ForceEndBehaviour() override { return Engine::CompletedTask(); }

private:
    // The task is already completed when it is returned, so awaiting a reaction costs no frame. It
    // needs no object state and is therefore static.
    static Engine::Task<IA::Enemy::Behaviour::State> Stay() {
        return Engine::FromResult(IA::Enemy::Behaviour::State::Patrol);
    }
    // Shared by Update and Kill. The task lasts until the death event has been raised, so a caller
    // of Kill can await the whole kill.
    Engine::Task<> KillPlayer();

    // Each event exists because its getter must return a reference to something. Only
    // onKillPlayerBegin_ and onPlayerIsDead_ are raised; handlers on the others can be attached
    // but are not called.
    Engine::Event<IAI*, Engine::Vector3> onPlayerSeen_;
    Engine::Event<> onKillPlayerBegin_;
    Engine::Event<> onPlayerIsDead_;
    Engine::Event<> onBeKilled_;
    Engine::Event<> onResurrect_;
    Engine::Event<float> onBeTemporarilyKilled_;
    Engine::Event<> onActiveRagdoll_;
    Engine::Event<> onRestoreRagdoll_;
    Engine::Event<Engine::Vector3> onTargetNewPositionFound_;
    Engine::Event<> onEndBehaviour_;
    Engine::Event<> onOpenEyes_;
    Engine::Event<> onCloseEyes_;
    // True from StartAI until StopAI; Update does nothing outside that span.
    bool running_ = false;
    // True from the trigger in Update until just before the death event. StartAI also clears it,
    // so a restarted enemy can be triggered again.
    bool killing_ = false;
    bool alive_ = true;
    // World time of the latest start, subtracted from the current time to test killAfterSeconds.
    double startedAt_ = 0.0;
};

// The stand-ins above by the names scene files give them.
std::span<const StandInType> GameFlowLoopStandInTypes();
// Registers every one of them (tests that build scenes from them).
void RegisterGameFlowLoopStandInTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::StandIns
