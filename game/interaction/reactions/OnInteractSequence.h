#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/interface/ICancellableSequence.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Game::Interaction {

// Runs interact reactions one after another, each awaited before the next. An entry runs once unless it
// repeats each time; CancelSequence stops the run after the entry it is awaiting.
class OnInteractSequence : public OnInteract, public ICancellableSequence {
public:
    // One step of the sequence.
    struct RepetibleInteractionConsequence {
        Engine::Ref<OnInteract> interactionConsequence;
        bool repeatConsequenceEachTime = false;
        // Set once the entry has run to its end; never cleared.
        bool done = false;

        OnInteract* InteractionConsequence() const { return interactionConsequence.Get(); }
        bool RepeatConsequenceEachTime() const { return repeatConsequenceEachTime; }
        bool Done() const { return done; }

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("interactionConsequence", &RepetibleInteractionConsequence::interactionConsequence);
            f.Field("repeatConsequenceEachTime", &RepetibleInteractionConsequence::repeatConsequenceEachTime);
        }
    };

    std::vector<RepetibleInteractionConsequence> onInteractConsequences;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("onInteractConsequences", &OnInteractSequence::onInteractConsequences);
    }

    // Walks the entries in order; a faulting entry ends the run with its fault and stays not done.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    void CancelSequence() override { cancelled_ = true; }

    bool Cancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;  // cleared when a run starts
};

}  // namespace Zundrel::Game::Interaction
