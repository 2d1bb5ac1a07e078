#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/flow/interface/GameScore.h"
#include "game/flow/interface/GameTimer.h"
#include "game/flow/interface/IGameScoreWinCondition.h"

namespace Zundrel::Game::Score {

// The scene component behind every win condition.
class GameScoreWinCondition : public Engine::Component, public IGameScoreWinCondition {
public:
    Engine::Event<>& OnWin() override = 0;
};

// Won whenever the score is updated to the target or beyond, again at every such update.
class MaxScoreWinCondition final : public GameScoreWinCondition {
public:
    Engine::Ref<GameScore> gameScore;
    int maxScore = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameScore", &MaxScoreWinCondition::gameScore);
        f.Field("maxScore", &MaxScoreWinCondition::maxScore);
    }

    Engine::Event<>& OnWin() override { return onWin_; }
    void Start() override;
    void OnDestroy() override;
    void CheckMaxScore(int currentScore);

private:
    Engine::Event<> onWin_;
    Engine::Ref<GameScore> subscribed_;
};

// The base of the reactions to the win condition on the same object. Delayed reactions wait
// delaySeconds of game time under the app-wide token (a cancelled token ends the wait at once) and
// then act; nothing waits for them.
class OnWinCondition : public Engine::Component {
public:
    float delaySeconds = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("delaySeconds", &OnWinCondition::delaySeconds);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&OnWinCondition::timeAdapter);
        f.Inject(&OnWinCondition::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;
    virtual void DoOnWinCondition() {}

    IGameScoreWinCondition* winCondition = nullptr;           // found on the object at start
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

protected:
    // Waits delaySeconds, then runs Act.
    void RunDelayed();
    virtual void Act() {}

private:
    Engine::Task<> DelayThenAct();

    Engine::Ref<Engine::Component> winConditionOwner_;  // the component behind winCondition
};

// Pushes a body once the challenge is won, waking a kinematic one first.
class AddForceToRigibodyOnWinCondition final : public OnWinCondition {
public:
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Vector3 force{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        OnWinCondition::DeclareFields(f);
        f.Field("rb", &AddForceToRigibodyOnWinCondition::rb);
        f.Field("force", &AddForceToRigibodyOnWinCondition::force);
    }

    void DoOnWinCondition() override { RunDelayed(); }

protected:
    void Act() override;
};

class CancelGameTimerOnWinCondition final : public OnWinCondition {
public:
    Engine::Ref<Timer::GameTimer> gameTimer;

    template <class F>
    static void DeclareFields(F& f) {
        OnWinCondition::DeclareFields(f);
        f.Field("gameTimer", &CancelGameTimerOnWinCondition::gameTimer);
    }

    void DoOnWinCondition() override { RunDelayed(); }

protected:
    void Act() override;
};

class DisableInteractableOnWinCondition final : public OnWinCondition {
public:
    // The object carrying the interactable.
    Engine::Ref<Engine::SceneObject> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        OnWinCondition::DeclareFields(f);
        f.Field("interactable", &DisableInteractableOnWinCondition::interactable);
    }

    void DoOnWinCondition() override { RunDelayed(); }

protected:
    void Act() override;
};

// Switches a collider on at once.
class EnableColliderOnWinCondition final : public OnWinCondition {
public:
    Engine::Ref<Engine::Collider> colliderToEnable;

    template <class F>
    static void DeclareFields(F& f) {
        OnWinCondition::DeclareFields(f);
        f.Field("colliderToEnable", &EnableColliderOnWinCondition::colliderToEnable);
    }

    void DoOnWinCondition() override;
};

// Achieves a checkable event at once; with achieveEventJustOnce, only while it is not achieved.
class AchieveCheckableEventOnWinCondition final : public OnWinCondition {
public:
    std::string eventToAchieveOnCheatName;
    bool achieveEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        OnWinCondition::DeclareFields(f);
        f.Field("eventToAchieveOnCheatName", &AchieveCheckableEventOnWinCondition::eventToAchieveOnCheatName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnWinCondition::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        OnWinCondition::DeclareInjections(f);
        f.Inject(&AchieveCheckableEventOnWinCondition::checkableEventsProvider);
    }

    void DoOnWinCondition() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

}  // namespace Zundrel::Game::Score
