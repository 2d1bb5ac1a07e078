#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "game/interaction/interface/IConditionToInteract.h"

namespace Zundrel::Game::Interaction {

// One refusal effect; a condition plays every effect on its own object at once.
class ConditionToInteractEffect : public Engine::Component, public IConditionToInteractEffect {
public:
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override = 0;
};

// The base of the conditions an interactable lists: IsMet asks the kind, and the refusal feedback plays
// the effects found on the condition's own object when it was created.
class ConditionToInteractBasic : public Engine::Component, public IConditionToInteract {
public:
    bool IsMet() final { return ConditionIsMet(); }
    const std::vector<IConditionToInteractEffect*>& effects() const override { return effects_; }
    // Starts every effect in component order (each runs to its first wait) and awaits them all.
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
    virtual bool ConditionIsMet() = 0;

    // Collects the effects of the object.
    void Awake() override;

protected:
    // The effects still alive, in component order.
    std::vector<IConditionToInteractEffect*> LiveEffects() const;

private:
    std::vector<IConditionToInteractEffect*> effects_;
    std::vector<Engine::InterfaceRef<IConditionToInteractEffect>> effectRefs_;  // same order
};

// A condition whose test is latched: checkIfNotMet inverts the answer, and with meetOnce the first
// passed test freezes it; every passed test before that raises OnConditionMet.
class LatchedConditionToInteract : public ConditionToInteractBasic {
public:
    bool checkIfNotMet = false;
    bool meetOnce = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkIfNotMet", &LatchedConditionToInteract::checkIfNotMet);
        f.Field("meetOnce", &LatchedConditionToInteract::meetOnce);
    }

    bool ConditionIsMet() override;
    Engine::Event<>& OnConditionMet() override { return onConditionMet_; }
    // Whether the test has passed once.
    bool Met() const { return met_; }

protected:
    // The kind's own test, before the latch.
    virtual bool Test() = 0;

private:
    Engine::Event<> onConditionMet_;
    bool met_ = false;  // the test passed at least once
};

}  // namespace Zundrel::Game::Interaction
