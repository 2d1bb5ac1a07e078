#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

std::string_view StateName(State state);
std::string_view TransitionName(Transition transition);

// One row of an enemy's transition table: in FromState, Transition leads to ToState.
struct StateTransitionState {
    State FromState = State::Patrol;
    Behaviour::Transition Transition = Behaviour::Transition::SeePlayer;
    State ToState = State::Patrol;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("FromState", &StateTransitionState::FromState);
        f.Field("Transition", &StateTransitionState::Transition);
        f.Field("ToState", &StateTransitionState::ToState);
    }
};

// The base of every enemy behaviour: each handler answers the table's State for its Transition (its own
// State when the table has none) and completes at once. Behaviours override the handlers they need.
class EnemyBehaviour : public Engine::Component, public virtual IEnemyBehaviour {
public:
    State MyState() const override { return myState_; }
    bool IsAgressiveBehaviour() const override { return isAgressiveBehaviour_; }

    Engine::Event<Engine::Vector3>& OnTargetNewPositionFound() override { return onTargetNewPositionFound_; }
    Engine::Event<>& OnEndBehaviour() override { return onEndBehaviour_; }
    Engine::Event<>& OnOpenEyes() override { return onOpenEyes_; }
    Engine::Event<>& OnCloseEyes() override { return onCloseEyes_; }

    // A second entry for a transition already in the table is logged and dropped: the first stays.
    void SetOnTransition(Transition stateTransition, State nextState) override;
    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    void SetBehaviourFinished() override {}
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnStopSeeingPlayer(Engine::CancellationToken ct) override;
    // Runs this behaviour's own DoOnHearNoise first and ignores its answer; then answers the Alarm entry.
    Engine::Task<State> DoOnAlarm(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                  Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnEndState(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                      Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnCure(Engine::CancellationToken ct) override;
    // Raises OnEndBehaviour when it has listeners.
    Engine::Task<> ForceEndBehaviour() override;

    // The table's State for the transition; MyState when there is none.
    State GetNextState(Transition transition) const;

protected:
    // Behaviours set these when they are constructed.
    State myState_ = State::Patrol;
    bool isAgressiveBehaviour_ = false;
    // The animator facade handed to the last BeginBehaviour.
    Abilities::IEnemyAnimator* enemyAnimator_ = nullptr;

private:
    Engine::Event<Engine::Vector3> onTargetNewPositionFound_;
    Engine::Event<> onEndBehaviour_;
    Engine::Event<> onOpenEyes_;
    Engine::Event<> onCloseEyes_;
    // At most seven entries, in the order they were set.
    std::vector<std::pair<Transition, State>> transitionToState_;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
