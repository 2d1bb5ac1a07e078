/*
 * Turns score updates into a win event, and win events into scene effects. The score condition
 * fires its event from the score's update handler; a reaction finds the condition on its own
 * object in Start, and a win then reaches it through DoOnWinCondition. Some reactions act inside
 * that call, others start a coroutine that ends in Act. Both sides subscribe in Start and
 * unsubscribe in OnDestroy.
 */
#include "game/flow/minigames/WinConditions.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Score {

namespace {

void ReportUnset(const Engine::Component& component, const char* type, const char* field) {
    Engine::Log::Error(std::string(type) + " on '" + component.gameObject().name + "': field '" + field +
                       "' is not set");
}

}  // namespace

void MaxScoreWinCondition::Start() {
    GameScore* score = gameScore.Get();
    if (score == nullptr) {
        ReportUnset(*this, "MaxScoreWinCondition", "gameScore");
        return;
    }
    score->OnUpdateScore.Add(this, &MaxScoreWinCondition::CheckMaxScore);
    // Remembers the score actually subscribed to, so that OnDestroy unsubscribes from that one
    // even if the public gameScore field has changed since.
    subscribed_ = score;
}

void MaxScoreWinCondition::OnDestroy() {
    if (GameScore* score = subscribed_.Get()) {
        score->OnUpdateScore.Remove(this, &MaxScoreWinCondition::CheckMaxScore);
    }
}

// With maxScore 10, the updates 9, 10 and 12 fire nothing, one win and a second win.
void MaxScoreWinCondition::CheckMaxScore(int currentScore) {
    if (currentScore >= maxScore) {
        onWin_.Invoke();
    }
}

void OnWinCondition::Start() {
    winCondition = GetComponent<IGameScoreWinCondition>();
    if (winCondition == nullptr) {
        Engine::Log::Error("OnWinCondition on '" + gameObject().name + "': the object has no win condition");
        return;
    }
    // The interface pointer cannot tell whether its component still exists; this reference can,
    // and OnDestroy tests it before using the pointer. It also stays unset when no condition was
    // found.
    winConditionOwner_ = Engine::ComponentOf(winCondition);
    winCondition->OnWin().Add(this, &OnWinCondition::DoOnWinCondition);
}

void OnWinCondition::OnDestroy() {
    if (winConditionOwner_) {
        winCondition->OnWin().Remove(this, &OnWinCondition::DoOnWinCondition);
    }
}

void OnWinCondition::RunDelayed() {
    DelayThenAct().Forget();
}

Engine::Task<> OnWinCondition::DelayThenAct() {
    if (timeAdapter != nullptr && ctProvider != nullptr) {
        // The time-span wait ends normally when the token is cancelled: the effect still happens.
        co_await timeAdapter->Delay(Utils::TimeSpan(delaySeconds), ctProvider->GetToken());
    } else {
        Engine::Log::Error("OnWinCondition on '" + gameObject().name +
                           "': its time services were not injected; it acts without waiting");
    }
    // Reached on both paths: missing services remove the wait, not the effect.
    Act();
}

void AddForceToRigibodyOnWinCondition::Act() {
    Engine::Rigidbody* body = rb.Get();
    if (body == nullptr) {
        ReportUnset(*this, "AddForceToRigibodyOnWinCondition", "rb");
        return;
    }
    // Forces do not move a kinematic body, so the flag is cleared before the push.
    body->isKinematic = false;
    body->AddForce(force, Engine::ForceMode::Force);
}

void CancelGameTimerOnWinCondition::Act() {
    if (Timer::GameTimer* timer = gameTimer.Get()) {
        timer->StopTimer();
    } else {
        ReportUnset(*this, "CancelGameTimerOnWinCondition", "gameTimer");
    }
}

void DisableInteractableOnWinCondition::Act() {
    Engine::SceneObject* object = interactable.Get();
    // An unset object and an object without an interactable both end in the same report.
    auto* target = object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr;
    if (target == nullptr) {
        ReportUnset(*this, "DisableInteractableOnWinCondition", "interactable");
        return;
    }
    target->SetEnabled(false);
}

void EnableColliderOnWinCondition::DoOnWinCondition() {
    if (Engine::Collider* collider = colliderToEnable.Get()) {
        collider->SetEnabled(true);
    } else {
        ReportUnset(*this, "EnableColliderOnWinCondition", "colliderToEnable");
    }
}

void AchieveCheckableEventOnWinCondition::DoOnWinCondition() {
    if (checkableEventsProvider == nullptr) {
        ReportUnset(*this, "AchieveCheckableEventOnWinCondition", "checkableEventsProvider");
        return;
    }
    const auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCheatName);
    // With achieveEventJustOnce off, the event's state is not looked at and each win achieves it
    // again.
    if (achieveEventJustOnce && event->Achieved()) {
        return;
    }
    event->Achieve();
}

}  // namespace Zundrel::Game::Score
