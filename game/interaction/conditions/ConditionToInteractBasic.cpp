/*
 * Gathers a condition's effects once in Awake, plays the survivors together on a refusal, and
 * latches the answer for conditions built on a Test.
 */
#include "game/interaction/conditions/ConditionToInteractBasic.h"

#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

void ConditionToInteractBasic::Awake() {
    effects_ = gameObject().GetComponents<IConditionToInteractEffect>();
    // These references can tell when an effect has been destroyed, which the raw pointers in
    // effects_ cannot; the feedback therefore goes through them.
    effectRefs_.assign(effects_.begin(), effects_.end());
}

std::vector<IConditionToInteractEffect*> ConditionToInteractBasic::LiveEffects() const {
    std::vector<IConditionToInteractEffect*> live;
    live.reserve(effectRefs_.size());
    for (const auto& effect : effectRefs_) {
        if (IConditionToInteractEffect* alive = effect.Get()) {
            live.push_back(alive);
        }
    }
    return live;
}

Engine::Task<> ConditionToInteractBasic::ShowConditionFeedback(Engine::CancellationToken cancellationToken) {
    const std::vector<IConditionToInteractEffect*> live = LiveEffects();
    if (live.empty()) {
        return Engine::CompletedTask();
    }
    std::vector<Engine::Task<>> feedback;
    feedback.reserve(live.size());
    for (IConditionToInteractEffect* effect : live) {
        feedback.push_back(effect->ShowConditionFeedback(cancellationToken));
    }
    // Completes when the slowest effect does: with a 200 ms flash and a 500 ms shake, after about
    // 500 ms.
    return Engine::WhenAll(std::move(feedback));
}

bool LatchedConditionToInteract::ConditionIsMet() {
    if (met_ && meetOnce) {
        return !checkIfNotMet;
    }
    if (!Test()) {
        return checkIfNotMet;
    }
    // Set before the event is raised, so a listener that asks Met() already gets true.
    met_ = true;
    onConditionMet_.Invoke();
    return !checkIfNotMet;
}

}  // namespace Zundrel::Game::Interaction
