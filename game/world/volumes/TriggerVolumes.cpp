/*
 * Carries a zone enter or exit from the HintTrigger through the gates and controllers down to the
 * consequences. Each level collects its receivers at the moment of the call, asks their conditions
 * and starts their tasks without awaiting them, so a slow consequence holds up no other. The only
 * state kept between calls is the gate's inside_ flag, which decides whether an exit or a change
 * of conditions has any effect.
 */
#include "game/world/volumes/TriggerVolumes.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/ICancellationTokenProvider.h"

namespace Zundrel::Game::Environment {

namespace {

Engine::CancellationToken TokenOf(Utils::ICancellationTokenProvider* provider) {
    // Without a provider the work runs under a default-constructed token.
    return provider != nullptr ? provider->GetToken() : Engine::CancellationToken{};
}

// The components of the object and its active children, the object's own first.
template <class T>
std::vector<T*> OnObjectAndActiveChildren(const Engine::SceneObject& object) {
    // The false leaves out inactive children. The result is a list made before the caller's loop,
    // so an object switched on during a pass is not visited by that loop.
    return object.GetComponentsInChildren<T>(false);
}

}  // namespace

bool TriggerConditionsMet(const TriggerConditions& conditions) {
    if (!conditions.has_value()) {
        return true;
    }
    for (const Engine::Ref<Views::ShowViewCondition>& condition : *conditions) {
        // An empty reference in the list is passed over and counts as met, as does an empty list.
        if (condition && !condition->ConditionIsMet()) {
            return false;
        }
    }
    return true;
}

Engine::CancellationToken OnTriggerEvents::AppToken() const {
    return TokenOf(ctProvider);
}

void OnTriggerEvents::Start() {
    // The handler captures this, so OnDestroy has to take it off the conditions again.
    dirtyHandlers_.Add(conditions, [this] { OnConditionsDirty(); });
}

void OnTriggerEvents::OnDestroy() {
    dirtyHandlers_.Remove(conditions);
}

Engine::Task<> OnTriggerEvents::DoOnTriggerEnter(Engine::CancellationToken token) {
    // When the conditions fail here, inside_ stays false and later dirty events are ignored: the
    // player has to enter again once they hold.
    if (TriggerConditionsMet(conditions)) {
        inside_ = true;
        EnterPass(token);
    }
    return Engine::CompletedTask();
}

Engine::Task<> OnTriggerEvents::DoOnTriggerExit(Engine::CancellationToken token) {
    // An exit without an accepted enter does nothing, so nothing is cancelled that this gate did
    // not start.
    if (inside_) {
        inside_ = false;
        ExitPass(token);
    }
    return Engine::CompletedTask();
}

void OnTriggerEvents::EnterPass(Engine::CancellationToken token) {
    for (ITriggerEnterEvent* event : OnObjectAndActiveChildren<ITriggerEnterEvent>(gameObject())) {
        if (event->CanTriggerEnter()) {
            event->DoEnter(token).Forget();
        }
    }
}

void OnTriggerEvents::ExitPass(Engine::CancellationToken token) {
    for (ITriggerEnterEvent* event : OnObjectAndActiveChildren<ITriggerEnterEvent>(gameObject())) {
        if (event->CanTriggerEnter()) {
            event->DoCancel(token).Forget();
        }
    }
    // The exit receivers are collected after the cancels were started, so an object that a cancel
    // has already switched off is no longer among them.
    for (ITriggerExitEvent* event : OnObjectAndActiveChildren<ITriggerExitEvent>(gameObject())) {
        if (event->CanTriggerExit()) {
            event->DoExit(token).Forget();
        }
    }
}

// Leaves inside_ as it is, so the passes can alternate during one stay: met on entering runs the
// enter pass, a change to unmet the exit pass, a change back to met the enter pass again.
// Consequences must therefore bear repeated calls.
void OnTriggerEvents::OnConditionsDirty() {
    if (!inside_) {
        return;
    }
    if (TriggerConditionsMet(conditions)) {
        EnterPass(AppToken());
    } else {
        Engine::Log::Info("Can not trigger events, DO ON Trigger Exit!");
        ExitPass(AppToken());
    }
}

Engine::Task<> OnTriggerEnterController::DoEnter(Engine::CancellationToken token) {
    for (ITriggerEnterConsecuence* consecuence : gameObject().GetComponents<ITriggerEnterConsecuence>()) {
        if (consecuence->CanDoConsecuence()) {
            consecuence->DOConsecuence(token).Forget();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> OnTriggerEnterController::DoCancel(Engine::CancellationToken token) {
    for (ITriggerEnterConsecuence* consecuence : gameObject().GetComponents<ITriggerEnterConsecuence>()) {
        if (consecuence->CanDoConsecuence()) {
            consecuence->DOCancel(token).Forget();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> OnTriggerExitController::DoExit(Engine::CancellationToken token) {
    for (ITriggerExitConsecuence* consecuence : gameObject().GetComponents<ITriggerExitConsecuence>()) {
        if (consecuence->CanDoConsecuence()) {
            consecuence->DOConsecuence(token).Forget();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> OnTriggerExitController::DoCancel(Engine::CancellationToken token) {
    for (ITriggerExitConsecuence* consecuence : gameObject().GetComponents<ITriggerExitConsecuence>()) {
        if (consecuence->CanDoConsecuence()) {
            consecuence->DOCancel(token).Forget();
        }
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Environment

namespace Zundrel::Game::Scene {

void HintTrigger::DoOnEnterZone() {
    // TokenOf sits in an unnamed namespace inside Environment, which is reachable by that
    // qualifier within the same source file.
    const Engine::CancellationToken token = Environment::TokenOf(ctProvider);
    for (Environment::IOnTrigger* gate :
         gameObject().GetComponentsInChildren<Environment::IOnTrigger>(false)) {
        gate->DoOnTriggerEnter(token).Forget();
    }
}

void HintTrigger::DoOnExitZone() {
    const Engine::CancellationToken token = Environment::TokenOf(ctProvider);
    for (Environment::IOnTrigger* gate :
         gameObject().GetComponentsInChildren<Environment::IOnTrigger>(false)) {
        gate->DoOnTriggerExit(token).Forget();
    }
}

}  // namespace Zundrel::Game::Scene
