#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/interaction/interface/IConditionToInteract.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Interaction {

// The base of every interactable in a level: Interact checks the enabled flag and the conditions
// (the first unmet one plays its refusal feedback), then runs the response; the base response
// disables what it is told to, raises OnInteract and awaits every IOnInteract on its own object.
// IInteractable is a virtual base: the interactables enemies use reach it through IInteractableByEnemy too.
class Interactable : public Engine::Component, public virtual IInteractable {
public:
    // The response sets Enabled to false when it starts.
    bool disableOnInteract = false;
    // The response switches the object's collider off when it starts.
    bool disableColliderOnInteract = false;
    // The value of Enabled.
    bool enabledItem = true;
    // Objects that each carry one condition to interact, in the order they are asked.
    std::vector<Engine::Ref<Engine::SceneObject>> conditionsToInteractObjects;

    bool Enabled() const override { return enabledItem; }
    void SetEnabled(bool value) override { enabledItem = value; }
    bool MetConditions() const final;
    Engine::Event<>& OnInteract() override { return onInteract_; }
    Engine::Event<>& OnInteractionBegin() final { return onInteractionBegin_; }

    // Builds the condition list from conditionsToInteractObjects; kinds extend it.
    void Awake() override;

    Engine::Task<bool> Interact(Engine::CancellationToken cancellationToken) override;
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken cancellationToken) override;
    // No effect here; kinds with an interaction in progress stop it.
    void StopInteraction() override {}
    // What the interactable does when the interaction happens; kinds run this base as part of theirs.
    virtual Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken);

    // Replaces the conditions to interact.
    void SetNewConditions(std::vector<IConditionToInteract*> newConditions);
    // The conditions still alive, in the order they are asked.
    std::vector<IConditionToInteract*> ConditionsToInteract() const;
    // Applies disableOnInteract and disableColliderOnInteract; either one unselects the object.
    void TryDisable();
    // True when every condition is met; else awaits the first unmet one's feedback and gives false.
    Engine::Task<bool> CheckConditions(Engine::CancellationToken cancellationToken);

    // True while the base response waits for its reactions.
    bool RespondingToInteraction() const { return respondingToInteraction_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("disableOnInteract", &Interactable::disableOnInteract);
        f.Field("disableColliderOnInteract", &Interactable::disableColliderOnInteract);
        f.Field("enabledItem", &Interactable::enabledItem);
        f.Field("conditionsToInteractObjects", &Interactable::conditionsToInteractObjects);
    }

private:
    // Held weakly: a condition whose object was destroyed is left out instead of being called.
    std::vector<Engine::InterfaceRef<IConditionToInteract>> conditionsToInteract_;  // asked in order
    Engine::Event<> onInteract_;
    Engine::Event<> onInteractionBegin_;
    bool respondingToInteraction_ = false;  // the guard against overlapping responses
};

}  // namespace Zundrel::Game::Interaction
