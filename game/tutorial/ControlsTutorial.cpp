/*
 * Holds the one pending result of a tutorial step, which is settled by whichever comes first: the
 * awaited action (true), an ending such as a kill (false) or the token's cancellation. NewStep has
 * to run before AwaitAction, because a trigger that fires with no pending step does nothing.
 */
#include "game/tutorial/ControlsTutorial.h"

#include <exception>

namespace Zundrel::Game::Tutorial {

void ControlsTutorial::Start() {
    if (player != nullptr) {
        player->OnKilledByEnemy().Add(this, &ControlsTutorial::EndTutorial);
        killListened_.Reset(player);
    }
}

void ControlsTutorial::OnDestroy() {
    LeaveKill();
    cancelRegistration_.Dispose();
}

// The kill is left first because the step's caller may resume inside Finish.
void ControlsTutorial::EndTutorial() {
    LeaveKill();
    Finish(false);
}

Engine::Task<bool> ControlsTutorial::NewStep(Engine::CancellationToken cancellationToken) {
    cancelRegistration_.Dispose();
    tcs_.emplace();
    Engine::Task<bool> step = tcs_->GetTask();
    // The copy shares its result with tcs_, so the callback needs nothing from this component.
    Engine::TaskCompletionSource<bool> pending = *tcs_;
    cancelRegistration_ = cancellationToken.Register(
        [pending, cancellationToken]() mutable { pending.TrySetCanceled(cancellationToken); });
    return step;
}

void ControlsTutorial::CompleteStep() {
    Finish(true);
}

Engine::Task<bool> ControlsTutorial::AwaitAction(Engine::Ref<ControlsTutorial> self, Engine::Event<>* trigger,
                                                 Engine::Component* owner, Engine::Task<bool> step) {
    const Engine::Ref<Engine::Component> ownerRef(owner);
    const bool ownedByComponent = owner != nullptr;
    Engine::EventHandle handle;
    if (trigger != nullptr) {
        handle = trigger->Add([self] {
            if (ControlsTutorial* tutorial = self.Get()) {
                tutorial->CompleteStep();
            }
        });
    }
    // A cancellation arrives as an exception; it is held back until the handler has been removed,
    // then thrown on.
    std::exception_ptr fault;
    bool done = false;
    try {
        done = co_await step;
    } catch (...) {
        fault = std::current_exception();
    }
    // The event lives in its owner, so it must not be touched once that component is gone. Without
    // an owner there is nothing to test and the handler is simply removed.
    if (trigger != nullptr && (!ownedByComponent || ownerRef.Get() != nullptr)) {
        trigger->Remove(handle);
    }
    if (fault != nullptr) {
        std::rethrow_exception(fault);
    }
    co_return done;
}

void ControlsTutorial::Finish(bool done) {
    if (tcs_.has_value() && !tcs_->IsCompleted()) {
        // The step's caller resumes inside TrySetResult and may start a new step: complete a copy.
        Engine::TaskCompletionSource<bool> pending = *tcs_;
        // Has to come before TrySetResult: a new step started in there stores its own registration
        // in this field, and a later Dispose would drop that one.
        cancelRegistration_.Dispose();
        pending.TrySetResult(done);
    }
}

void ControlsTutorial::LeaveKill() {
    if (Player::IPlayer* killed = killListened_.Get()) {
        killed->OnKilledByEnemy().Remove(this, &ControlsTutorial::EndTutorial);
    }
    killListened_.Reset();
}

}  // namespace Zundrel::Game::Tutorial
