#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Engine {
class Transform;
}
namespace Zundrel::Game::Scene {
class ILocationTrigger;
}
namespace Zundrel::Game::IA::Enemy::Abilities {
class IEnemyAnimator;
}

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The behaviour an enemy is in; one behaviour component serves each.
enum class State : int {
    Patrol = 0,
    FollowPlayer = 1,
    GoToCheckLocation = 2,
    AggressiveGoToCheckLocation = 3,
    LookForPlayer = 4,
    Rest = 5,
    InDrugs = 6,
};

// What happened to an enemy; its transition table says which State each leads to.
enum class Transition : int {
    SeePlayer = 0,
    StopSeeingPlayer = 1,
    HearNoise = 2,
    Alarm = 3,
    TargetReached = 4,
    EndState = 5,
    Cure = 6,
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour

namespace Zundrel::Game::IA::Enemy {

// A start state with the transform to begin at.
class IEnemyStatePosition {
public:
    virtual ~IEnemyStatePosition() = default;
    virtual Behaviour::State State() const = 0;
    virtual void SetState(Behaviour::State value) = 0;
    // May draw a random start point at each read.
    virtual Engine::Transform* BeginInTransform() const = 0;
    virtual void SetBeginInTransform(Engine::Transform* value) = 0;
};

// A start state and transform recorded at run time (before a cutscene hides an enemy).
class EnemyStatePosition final : public IEnemyStatePosition {
public:
    EnemyStatePosition(Behaviour::State state, Engine::Transform* transform)
        : state_(state), beginInTransform_(transform) {}
    Behaviour::State State() const override { return state_; }
    void SetState(Behaviour::State value) override { state_ = value; }
    Engine::Transform* BeginInTransform() const override { return beginInTransform_; }
    void SetBeginInTransform(Engine::Transform* value) override { beginInTransform_ = value; }

private:
    Behaviour::State state_;
    Engine::Transform* beginInTransform_;
};

// One behaviour of an enemy, as its orchestrator drives it: begun, asked one handler per event, finished.
// Each handler answers the State the enemy should be in next.
class IEnemyBehaviour {
public:
    virtual ~IEnemyBehaviour() = default;
    virtual Behaviour::State MyState() const = 0;
    // True for the chasing behaviours.
    virtual bool IsAgressiveBehaviour() const = 0;

    // Asks the orchestrator to walk to the position.
    virtual Engine::Event<Engine::Vector3>& OnTargetNewPositionFound() = 0;
    // The behaviour is over; the orchestrator asks DoOnEndState.
    virtual Engine::Event<>& OnEndBehaviour() = 0;
    // Sight, catcher and tackle on.
    virtual Engine::Event<>& OnOpenEyes() = 0;
    // Sight, catcher and tackle off.
    virtual Engine::Event<>& OnCloseEyes() = 0;

    // One entry of the enemy's transition table; a second entry for the same transition is refused.
    virtual void SetOnTransition(Behaviour::Transition stateTransition, Behaviour::State nextState) = 0;
    virtual Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                          Engine::CancellationToken cancellationToken) = 0;
    // The orchestrator leaves the behaviour: its loops and timers stop.
    virtual void SetBehaviourFinished() = 0;
    virtual Engine::Task<Behaviour::State> DoOnTargetReached(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<Behaviour::State> DoOnSeePlayer(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<Behaviour::State> DoOnStopSeeingPlayer(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<Behaviour::State> DoOnAlarm(Engine::Vector3 noisePosition,
                                                     Scene::Location noiseLocation,
                                                     Engine::CancellationToken ct) = 0;
    virtual Engine::Task<Behaviour::State> DoOnEndState(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<Behaviour::State> DoOnHearNoise(Engine::Vector3 noisePosition,
                                                         Scene::Location noiseLocation,
                                                         Engine::CancellationToken ct) = 0;
    virtual Engine::Task<Behaviour::State> DoOnCure(Engine::CancellationToken ct) = 0;
    virtual Engine::Task<> ForceEndBehaviour() = 0;
};

// The on/off pair of every enemy ability; both may be called repeatedly.
class IAbility {
public:
    virtual ~IAbility() = default;
    virtual void BeginAbility() = 0;
    virtual void StopAbility() = 0;
};

// One enemy's AI: started each day, stopped at its end and around kills and cutscenes.
class IAI {
public:
    virtual ~IAI() = default;

    // Raised with the enemy and the position of its eyes when it sees the player.
    virtual Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() = 0;
    virtual Engine::Vector3 Position() const = 0;
    // True while a sighting is being handled.
    virtual bool SeePlayer() const = 0;
    // The current behaviour; null before the first start.
    virtual IEnemyBehaviour* EnemyBehaviour() const = 0;
    // Starts in the enemy's default state.
    virtual Engine::Task<> StartAI(Engine::CancellationToken ct) = 0;
    // Starts in the given state at the given transform (resuming after a cutscene).
    virtual Engine::Task<> StartAI(IEnemyStatePosition* initialStateAndPosition,
                                   Engine::CancellationToken ct) = 0;
    virtual void StopAI() = 0;
    // Closes the eyes and goes back to Patrol.
    virtual void GoBlind() = 0;
    // Forces the enemy's zone detector into the zone (a zone trigger, or null for none).
    virtual void SetZone(Scene::ILocationTrigger* zone) = 0;
    // Starts the AI again from its initial state; the basic AI overrides it, simpler bodies have no restart.
    virtual void RestartAI() {}
};

}  // namespace Zundrel::Game::IA::Enemy
