/*
 * Carries out the reactions declared in the header once their checkable event notifies them. Each
 * Bind or Start hands the provider, the event name and a private or virtual handler to the
 * binding; the handler then resolves its target afresh or from a reference taken at start, and
 * leaves quietly if there is none. Only the forced behaviour change can take time, as it may wait
 * before it acts.
 */
#include "game/enemy/ai/reactions/CheckableEventReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::IA::Enemy {

void ForceEndBehaviourOnCheckableEvent::Bind(CheckableEventBinding::On on) {
    binding_.Bind(checkableEventsProvider, eventToCheckName, on, this,
                  &ForceEndBehaviourOnCheckableEvent::OnNotified);
}

void ForceEndBehaviourOnCheckableEvent::OnNotified() {
    // The event's caller does not wait for the delay, and each notification starts a wait of its
    // own: none replaces an earlier one.
    ChangeBehaviourAfterDelay().Forget();
}

// A member coroutine: it never resumes into a destroyed component.
Engine::Task<> ForceEndBehaviourOnCheckableEvent::ChangeBehaviourAfterDelay() {
    // Without a time adapter the delay is skipped and the behaviour changes at once.
    if (timeAdapter != nullptr) {
        Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
        co_await timeAdapter->Delay(Utils::TimeSpan(delay), token);
        // The wait can also return because it was cancelled, so the token has to be asked before
        // the enemy is touched.
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    // Resolved after the wait, so an enemy that has gone in the meantime is not used.
    if (BasicAI* enemy = ai.Get()) {
        if (Engine::Trace::IsEnabled()) {
            Engine::Trace::Record("enemy", "ForcedBehaviour",
                                  {{"enemy", enemy->gameObject().name},
                                   {"state", std::string(Behaviour::StateName(changeToState))},
                                   {"event", eventToCheckName}});
        }
        enemy->ChangeBehaviour(changeToState);
    }
}

void CallEnemyToPositionOnAchieveCheckableEvent::Start() {
    enclosable_ = gameObject().GetComponent<Abilities::IEnclosableEnemy>();
    binding_.Bind(checkableEventsProvider, eventToCheckName, CheckableEventBinding::On::Achieve, this,
                  &CallEnemyToPositionOnAchieveCheckableEvent::OnAchieve);
}

void CallEnemyToPositionOnAchieveCheckableEvent::OnAchieve() {
    Abilities::IEnclosableEnemy* enclosable = enclosable_.Get();
    Engine::SceneObject* spot = OnCallGoToPosition.Get();
    if (enclosable != nullptr && spot != nullptr) {
        // The position is read at the achieve, so a spot that has moved since the start counts
        // where it is now.
        enclosable->CallToPosition(spot->transform().position());
    }
}

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Interaction {

void InteractableDetectorOnAchieveCheckableEvent::Start() {
    binding_.Bind(checkableEventsProvider, eventToCheckName, CheckableEventBinding::On::Achieve, this,
                  &InteractableDetectorOnAchieveCheckableEvent::OnAchieve);
}

void InteractableDetectorOnAchieveCheckableEvent::OnAchieve() {
    if (EnemyInteractableDetectorBase* detector = enemyInteractableDetector.Get()) {
        Switch(*detector);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Interaction

namespace Zundrel::Game::IA::Enemy::Behaviour {

void ChangeNPCPatrolDestinationOnCheckableEvent::Bind(CheckableEventBinding::On on) {
    binding_.Bind(checkableEventsProvider, eventToCheckName, on, this,
                  &ChangeNPCPatrolDestinationOnCheckableEvent::OnNotified);
}

void ChangeNPCPatrolDestinationOnCheckableEvent::OnNotified() {
    if (NPCPatrolToSingleDestinationBehaviour* patrol = npcPatrol.Get()) {
        // The waypoint is handed over as it resolves; what an unset one means is up to the patrol.
        patrol->SetWayPointDestination(newWaypoint.Get());
    }
}

void ProgressProgressableOnCheckableEvent::Bind(CheckableEventBinding::On on) {
    // DoProgress is virtual, so this pointer reaches the override of the derived class; the
    // variants with a value need no binding of their own.
    binding_.Bind(checkableEventsProvider, eventToCheckName, on, this,
                  &ProgressProgressableOnCheckableEvent::DoProgress);
}

void ProgressProgressableOnCheckableEvent::DoProgress() {
    if (IProgressableBehaviour* progressable = Progressable()) {
        progressable->Progress();
    }
}

void ProgressProgressableToValueOnAnchieveCheckableEvent::DoProgress() {
    if (IProgressableBehaviour* progressable = Progressable()) {
        progressable->Progress(progressValue);
    }
}

void ProgressProgressableToValueOnFailCheckableEvent::DoProgress() {
    if (IProgressableBehaviour* progressable = Progressable()) {
        progressable->Progress(progressValue);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
