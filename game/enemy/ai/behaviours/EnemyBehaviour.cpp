/*
 * Keeps one behaviour's transition table and the default answers built on it. SetOnTransition
 * fills the table; the default handlers look up their Transition through GetNextState and only
 * report the resulting State, so the switch itself is up to the caller. An entry does not store
 * the State it leaves, so only rows that start from this behaviour's own State belong in its
 * table.
 */
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

std::string_view StateName(State state) {
    switch (state) {
        case State::Patrol:
            return "Patrol";
        case State::FollowPlayer:
            return "FollowPlayer";
        case State::GoToCheckLocation:
            return "GoToCheckLocation";
        case State::AggressiveGoToCheckLocation:
            return "AggressiveGoToCheckLocation";
        case State::LookForPlayer:
            return "LookForPlayer";
        case State::Rest:
            return "Rest";
        case State::InDrugs:
            return "InDrugs";
    }
    // Reached only by a value outside the enumerators above, such as a bad cast; the log still
    // gets a word to print.
    return "Unknown";
}

std::string_view TransitionName(Transition transition) {
    switch (transition) {
        case Transition::SeePlayer:
            return "SeePlayer";
        case Transition::StopSeeingPlayer:
            return "StopSeeingPlayer";
        case Transition::HearNoise:
            return "HearNoise";
        case Transition::Alarm:
            return "Alarm";
        case Transition::TargetReached:
            return "TargetReached";
        case Transition::EndState:
            return "EndState";
        case Transition::Cure:
            return "Cure";
    }
    return "Unknown";
}

void EnemyBehaviour::SetOnTransition(Transition stateTransition, State nextState) {
    for (const auto& [transition, state] : transitionToState_) {
        if (transition == stateTransition) {
            // The names are views of string literals, copied into std::string so that they can be
            // joined with +.
            Engine::Log::Error(gameObject().name + ": the transition table repeats " +
                               std::string(TransitionName(stateTransition)) + " from " +
                               std::string(StateName(myState_)) + "; " + std::string(StateName(state)) +
                               " is kept, " + std::string(StateName(nextState)) + " is dropped");
            return;
        }
    }
    // Only transitions that passed the loop get here, so none occurs twice and the order of the
    // entries cannot change a lookup.
    transitionToState_.emplace_back(stateTransition, nextState);
}

State EnemyBehaviour::GetNextState(Transition transition) const {
    for (const auto& [entry, state] : transitionToState_) {
        if (entry == transition) {
            return state;
        }
    }
    // A missing row is no error: a Patrol behaviour without a HearNoise row answers Patrol, which
    // a caller cannot tell from a row that leads back to Patrol.
    return myState_;
}

Engine::Task<> EnemyBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                              Engine::CancellationToken) {
    // Kept without ownership and replaced at each begin. An override that uses enemyAnimator_ has
    // to call this one first, and the pointer may be null.
    enemyAnimator_ = enemyAnimator;
    return Engine::CompletedTask();
}

Engine::Task<State> EnemyBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    return Engine::FromResult(GetNextState(Transition::TargetReached));
}

Engine::Task<State> EnemyBehaviour::DoOnSeePlayer(Engine::CancellationToken) {
    return Engine::FromResult(GetNextState(Transition::SeePlayer));
}

Engine::Task<State> EnemyBehaviour::DoOnStopSeeingPlayer(Engine::CancellationToken) {
    return Engine::FromResult(GetNextState(Transition::StopSeeingPlayer));
}

Engine::Task<State> EnemyBehaviour::DoOnAlarm(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                              Engine::CancellationToken ct) {
    // A virtual call, so a behaviour that overrides its reaction to noise reacts to alarms in the
    // same way. If it throws, the Alarm row is never looked up.
    co_await DoOnHearNoise(noisePosition, noiseLocation, ct);
    co_return GetNextState(Transition::Alarm);
}

Engine::Task<State> EnemyBehaviour::DoOnEndState(Engine::CancellationToken) {
    return Engine::FromResult(GetNextState(Transition::EndState));
}

Engine::Task<State> EnemyBehaviour::DoOnHearNoise(Engine::Vector3, Scene::Location,
                                                  Engine::CancellationToken) {
    return Engine::FromResult(GetNextState(Transition::HearNoise));
}

Engine::Task<State> EnemyBehaviour::DoOnCure(Engine::CancellationToken) {
    return Engine::FromResult(GetNextState(Transition::Cure));
}

Engine::Task<> EnemyBehaviour::ForceEndBehaviour() {
    // Only tells the listeners and changes no state here; the returned task does not wait for work
    // they may have started.
    if (onEndBehaviour_.Count() > 0) {
        onEndBehaviour_.Invoke();
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
