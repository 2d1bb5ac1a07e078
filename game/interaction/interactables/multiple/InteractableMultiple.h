#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/InteractableByCheckableEvent.h"

namespace Zundrel::Game::Interaction {

// One selectable thing (a control panel) that hands an interaction to each of its usable candidates in
// turn, then to a follow-up interactable, or to a fallback one when no candidate could be used.
class InteractableMultiple : public Engine::Component, public virtual IInteractable {
public:
    bool disableOnInteract = false;
    bool disableColliderOnInteract = false;
    bool enabledItem = true;
    // Tried in order; every usable one is used, one after the other.
    std::vector<InteractableByCheckableEvent> interactableConditions;
    // Used after at least one candidate was.
    InteractableByCheckableEvent interactableEventAfterInteraction;
    // Used when no candidate was.
    InteractableByCheckableEvent interactableEventIfNotInteraction;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("disableOnInteract", &InteractableMultiple::disableOnInteract);
        f.Field("disableColliderOnInteract", &InteractableMultiple::disableColliderOnInteract);
        f.Field("enabledItem", &InteractableMultiple::enabledItem);
        f.Field("interactableConditions", &InteractableMultiple::interactableConditions);
        f.Field("interactableEventAfterInteraction",
                &InteractableMultiple::interactableEventAfterInteraction);
        f.Field("interactableEventIfNotInteraction",
                &InteractableMultiple::interactableEventIfNotInteraction);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractableMultiple::checkableEventsProvider);
    }

    bool Enabled() const override { return enabledItem; }
    void SetEnabled(bool value) override { enabledItem = value; }
    void Awake() override;
    // Every candidate's conditions are met (true with no candidates).
    bool MetConditions() const override;
    // Never raised: the candidates raise their own.
    Engine::Event<>& OnInteract() override { return onInteract_; }
    // Raised after the candidates' interactions, when at least one was used.
    Engine::Event<>& OnInteractionBegin() override { return onInteractionBegin_; }
    // Does not look at its own Enabled.
    Engine::Task<bool> Interact(Engine::CancellationToken cancellationToken) override;
    // Starts every candidate without tests and without waiting.
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken cancellationToken) override;
    // Stops the candidate whose interaction is being awaited.
    void StopInteraction() override;

private:
    // The interactable on the entry's object, or null.
    static IInteractable* InteractableOf(const InteractableByCheckableEvent& entry);
    bool Usable(const InteractableByCheckableEvent& candidate) const;
    bool Passes(const InteractableByCheckableEvent& entry) const;
    bool EventAchieved(const std::string& name) const;
    void TryDisable();

    Engine::Event<> onInteract_;
    Engine::Event<> onInteractionBegin_;
    Engine::InterfaceRef<IInteractable> currentInteractable_;  // the candidate being awaited
};

}  // namespace Zundrel::Game::Interaction
