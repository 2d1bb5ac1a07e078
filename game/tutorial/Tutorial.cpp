/*
 * Runs a tutorial as one coroutine: it sets the player's posture, switches parts of the level,
 * plays the mini tutorials in turn, waits for an outcome and then undoes the switches. The
 * coroutine and the event handlers meet in a shared Run, whose completion source carries that
 * outcome. Subscribe must come before the steps, so that a kill or an early end during a step is
 * not missed. The component can be destroyed during an await, so after each one a Ref to itself is
 * tested before members are used. Faults are held back until the handlers are detached and the
 * level is restored.
 */
#include "game/tutorial/Tutorial.h"

#include <exception>
#include <stdexcept>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Tutorial {

namespace {

constexpr Engine::Color kDefaultColor{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

// One run's state, shared with its handlers.
struct Tutorial::Run {
    // Settled once: whoever completes it tests IsCompleted first, so the earliest outcome wins. If
    // the end event comes before a kill, the result stays true.
    Engine::TaskCompletionSource<bool> tcs;
    Engine::Ref<ControlsTutorial> mt;  // the mini tutorial being played
    // Cleared by Cancel but not by End, so reaching the end event early does not cut the remaining
    // steps short.
    bool canContinue = true;
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> endEvent;
    Engine::InterfaceRef<IGameRestarter> restarter;
    Engine::InterfaceRef<Player::IPlayer> player;
    Engine::EventHandle endGameHandle, endEventHandle, killHandle, cancelHandle;
    Engine::CancellationRegistration cancellation;

    // The completion resumes the run inside TrySetResult: complete through a copy.
    void Complete(bool result) {
        if (!tcs.IsCompleted()) {
            Engine::TaskCompletionSource<bool> pending = tcs;
            pending.TrySetResult(result);
        }
    }
    void End() { Complete(true); }
    // The order matters. canContinue drops first so that a run resumed by the completion or by the
    // step's quit starts no further step, and the current step is copied before Complete, which
    // can resume the run. Quitting the step then releases a run that is still waiting inside it.
    void Cancel() {
        canContinue = false;
        const Engine::Ref<ControlsTutorial> playing = mt;
        Complete(false);
        if (ControlsTutorial* step = playing.Get()) {
            step->QuitTutorial();
        }
    }
};

Engine::Task<bool> Tutorial::PlayGameSequence(Engine::CancellationToken cancellationToken) {
    // An empty list is refused before any state changes, and line by line later code relies on it:
    // miniTutorials.front() needs at least one entry.
    if (miniTutorials.empty()) {
        throw std::invalid_argument("Tutorial on '" + gameObject().name +
                                    "': field 'miniTutorials' is empty; the tutorial does not run");
    }
    const Engine::Ref<Tutorial> self(this);
    auto run = std::make_shared<Run>();
    const Engine::InterfaceRef<Views::IGameMessageView> messageView(
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews()));
    // A missing view costs only the messages; the tutorial still runs. The message is not awaited,
    // so the first step does not wait for it to finish.
    if (messageView) {
        messageView
            ->ShowMessage(localizationService->GetLocalizedText(startTutorialMessage), cancellationToken,
                          kDefaultColor)
            .Forget();
    }
    Engine::Log::Info("Tutorial: '" + gameObject().name + "' begins");

    // Tells a fault before Narrow from one after it. Without it, a failed StandUp would make
    // Restore switch off objects this run never switched on.
    bool narrowed = false;
    bool result = false;
    std::exception_ptr fault;
    try {
        // At most one of the two moves is awaited. With playerBeginStandUp false and a standing
        // player it is BendDown; if the posture already matches, neither runs.
        if (playerBeginStandUp && !player->IsStanding()) {
            co_await player->StandUp(cancellationToken);
        } else if (!playerBeginStandUp && player->IsStanding()) {
            co_await player->BendDown(cancellationToken);
        }
        if (self.Get() == nullptr) {
            co_return false;
        }
        co_await gameInputControllerManager->HideMovementControlsView(cancellationToken);
        if (self.Get() == nullptr) {
            co_return false;
        }
        Narrow();
        narrowed = true;
        run->endEvent = checkableEventsProvider->GetCheckableEvent(eventToEndTutorial);
        // Gives Cancel a step to quit even if the loop skips every entry and never sets one.
        run->mt = miniTutorials.front();
        run->canContinue = true;
        // Done before Subscribe, so whatever these failures set off at once reaches none of this
        // run's handlers.
        for (const std::string& name : eventsToFailOnBeginTutorial) {
            checkableEventsProvider->GetCheckableEvent(name)->Fail();
        }
        Subscribe(run, cancellationToken);

        // Suppose there are three steps and a kill during the first: canContinue is false when i
        // becomes 1, so the other two never start and the wait below returns false at once.
        for (size_t i = 0; i < miniTutorials.size() && run->canContinue; ++i) {
            ControlsTutorial* step = miniTutorials[i].Get();
            // Empty entries and a dead player skip the step without ending the run; the outcome
            // still comes from the wait after the loop.
            if (step == nullptr || !player->Alive()) {
                continue;
            }
            run->mt = step;
            // Copied before the await because the step may be gone by the time it is logged.
            const std::string stepName = step->gameObject().name;
            Engine::Log::Info("Tutorial: mini tutorial '" + stepName + "' begins");
            // The step's result goes to the log alone; a false here does not end the tutorial.
            const bool done = co_await step->PlayGameSequence(cancellationToken);
            if (self.Get() == nullptr) {
                co_return false;
            }
            Engine::Log::Info("Tutorial: mini tutorial '" + stepName + (done ? "' done" : "' ended"));
        }
        // Returns immediately if the outcome was settled during a step; otherwise the narrowed
        // level stays as it is until a handler completes the source.
        result = co_await run->tcs.GetTask();
    } catch (...) {
        fault = std::current_exception();
    }
    // With the component destroyed, neither Unsubscribe nor Restore may run, as both use members;
    // only the fault or the result is passed on.
    if (self.Get() == nullptr) {
        if (fault != nullptr) {
            std::rethrow_exception(fault);
        }
        co_return result;
    }

    // Also reached when a fault came before Subscribe. The restarter and player refs are then
    // empty and endEvent may be null, which Unsubscribe tests for.
    Unsubscribe(*run);
    if (fault == nullptr && result) {
        if (!endTutorialMessage.empty() && messageView) {
            messageView
                ->ShowMessage(localizationService->GetLocalizedText(endTutorialMessage), cancellationToken,
                              kDefaultColor)
                .Forget();
        }
        // Outside the message test, so the sound is played on success even when there is no end
        // message.
        audioProvider->PlaySound(endTutorialSound);
    }
    if (narrowed) {
        Restore();
    }
    if (fault != nullptr) {
        Engine::Log::Warning("Tutorial: '" + gameObject().name +
                             "' stopped by a fault; the level is restored");
        std::rethrow_exception(fault);
    }
    Engine::Log::Info("Tutorial: '" + gameObject().name + (result ? "' completed" : "' left before its end"));
    co_return result;
}

void Tutorial::OnDestroy() {
    // The coroutine owns the Run and running_ is weak, so the lock fails when no run is under way.
    if (std::shared_ptr<Run> run = running_.lock()) {
        Unsubscribe(*run);
    }
}

// Rebuilds both lists from the editor fields, then switches things off in a second pass. The lists
// stay filled for Restore; clearing them first keeps entries of an earlier run from piling up.
// Empty entries and objects without the wanted component are left out.
void Tutorial::Narrow() {
    interactables_.clear();
    selectables_.clear();
    for (const Engine::Ref<Engine::SceneObject>& entry : interactablesToDisable) {
        if (Engine::SceneObject* object = entry.Get()) {
            if (auto* interactable = object->GetComponent<Interaction::IInteractable>()) {
                interactables_.emplace_back(interactable);
            }
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& entry : selectablesToDisable) {
        if (Engine::SceneObject* object = entry.Get()) {
            if (auto* selectable = object->GetComponent<Interaction::ISelectable>()) {
                selectables_.emplace_back(selectable);
            }
        }
    }
    for (const auto& interactable : interactables_) {
        interactable->SetEnabled(false);
    }
    // A selectable is switched off through its colliders, not through a call on the selectable
    // itself.
    for (const auto& selectable : selectables_) {
        for (const Engine::Ref<Engine::Collider>& collider : selectable->Collider()) {
            if (Engine::Collider* body = collider.Get()) {
                body->SetEnabled(false);
            }
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& entry : objectsToActive) {
        if (Engine::SceneObject* object = entry.Get()) {
            object->SetActive(true);
        }
    }
}

// Sets fixed states rather than remembered ones: listed interactables and colliders end enabled
// and objectsToActive end inactive, whatever they were before the run. Unlike Narrow it tests each
// stored ref, since objects may have been destroyed during the tutorial.
void Tutorial::Restore() {
    for (const auto& interactable : interactables_) {
        if (interactable) {
            interactable->SetEnabled(true);
        }
    }
    for (const auto& selectable : selectables_) {
        if (!selectable) {
            continue;
        }
        for (const Engine::Ref<Engine::Collider>& collider : selectable->Collider()) {
            if (Engine::Collider* body = collider.Get()) {
                body->SetEnabled(true);
            }
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& entry : objectsToActive) {
        if (Engine::SceneObject* object = entry.Get()) {
            object->SetActive(false);
        }
    }
}

// Needs run->endEvent set beforehand, as it is dereferenced here. The handlers hold the Run
// weakly, so the event sources do not keep a finished run alive and a late call does nothing.
void Tutorial::Subscribe(const std::shared_ptr<Run>& run, Engine::CancellationToken cancellationToken) {
    const std::weak_ptr<Run> weak = run;
    const auto end = [weak] {
        if (std::shared_ptr<Run> alive = weak.lock()) {
            alive->End();
        }
    };
    const auto cancel = [weak] {
        if (std::shared_ptr<Run> alive = weak.lock()) {
            alive->Cancel();
        }
    };
    // Remembers the very objects subscribed to, so that Unsubscribe removes the handles from them
    // and not from whatever the injected fields hold by then.
    run->restarter.Reset(gameRestarter);
    run->player.Reset(player);
    run->endGameHandle = gameRestarter->OnEndGame().Add(end);
    run->endEventHandle = run->endEvent->OnAchieve().Add(end);
    run->killHandle = player->OnKilledByEnemy().Add(cancel);
    run->cancelHandle = cancelTutorialEvent_.Add(cancel);
    // A cancelled run still restores the level, so its wait must end.
    run->cancellation = cancellationToken.Register([weak, cancellationToken] {
        if (std::shared_ptr<Run> alive = weak.lock(); alive != nullptr && !alive->tcs.IsCompleted()) {
            Engine::TaskCompletionSource<bool> pending = alive->tcs;
            pending.TrySetCanceled(cancellationToken);
        }
    });
    running_ = run;
}

// Detaches whatever the Run still refers to. The restarter and player refs are emptied at the end,
// so a second call passes over those two.
void Tutorial::Unsubscribe(Run& run) {
    if (IGameRestarter* restarter = run.restarter.Get()) {
        restarter->OnEndGame().Remove(run.endGameHandle);
    }
    if (run.endEvent != nullptr) {
        run.endEvent->OnAchieve().Remove(run.endEventHandle);
    }
    if (Player::IPlayer* listened = run.player.Get()) {
        listened->OnKilledByEnemy().Remove(run.killHandle);
    }
    cancelTutorialEvent_.Remove(run.cancelHandle);
    run.cancellation.Dispose();
    run.restarter.Reset();
    run.player.Reset();
}

}  // namespace Zundrel::Game::Tutorial
