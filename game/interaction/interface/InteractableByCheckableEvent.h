#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

// An interactable paired with the checkable event that decides whether it is used: the object carries
// the IInteractable.
struct InteractableByCheckableEvent {
    Engine::Ref<Engine::SceneObject> interactable;
    bool needAchieved = false;
    std::string mandatoryEventToInteract;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &InteractableByCheckableEvent::interactable);
        f.Field("needAchieved", &InteractableByCheckableEvent::needAchieved);
        f.Field("mandatoryEventToInteract", &InteractableByCheckableEvent::mandatoryEventToInteract);
    }
};

}  // namespace Zundrel::Game::Interaction
