#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

// An interactable paired with the checkable event that decides whether it is used: the object carries
// the IInteractable. One record for every area that lists them (the multiple interactable, the
// starting-room state checker).
struct InteractableByCheckableEvent {
    Engine::Ref<Engine::SceneObject> interactable;
    // For a multiple interactable's follow-up and fallback entries: the state the event must have.
    bool needAchieved = true;
    std::string mandatoryEventToInteract;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &InteractableByCheckableEvent::interactable);
        f.Field("needAchieved", &InteractableByCheckableEvent::needAchieved);
        f.Field("mandatoryEventToInteract", &InteractableByCheckableEvent::mandatoryEventToInteract);
    }
};

}  // namespace Zundrel::Game::Interaction
