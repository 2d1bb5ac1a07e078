/*
 * Runs the listed reactions as one coroutine, handing each the same token. The done flags live in
 * the entries and outlast a run, while cancelled_ counts for one run.
 */
#include "game/interaction/reactions/OnInteractSequence.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> OnInteractSequence::DoOnInteract(Engine::CancellationToken cancellationToken) {
    cancelled_ = false;
    // By index: the list is editor data, but an entry's reaction may run for a while.
    for (size_t i = 0; i < onInteractConsequences.size(); ++i) {
        if (onInteractConsequences[i].Done() && !onInteractConsequences[i].RepeatConsequenceEachTime()) {
            continue;
        }
        OnInteract* reaction = onInteractConsequences[i].InteractionConsequence();
        if (reaction == nullptr) {
            throw std::runtime_error("OnInteractSequence on '" + gameObject().name +
                                     "': onInteractConsequences[" + std::to_string(i) +
                                     "].interactionConsequence is not set");
        }
        co_await reaction->DoOnInteract(cancellationToken);
        // Reached only when the await ends without a throw. If B throws in A, B, C, the next run
        // skips A unless it repeats, and tries B again. An entry awaited during CancelSequence
        // still counts as done.
        onInteractConsequences[i].done = true;
        if (cancelled_) {
            break;
        }
    }
}

}  // namespace Zundrel::Game::Interaction
