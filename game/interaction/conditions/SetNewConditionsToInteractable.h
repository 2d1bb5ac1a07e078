#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/ISetNewConditionsToInteractable.h"

namespace Zundrel::Game::Interaction {

// Swaps an interactable's conditions at run time for those on its listed objects (a puzzle's chosen
// locker, a trigger the player walks into).
class SetNewConditionsToInteractable : public Engine::Component, public ISetNewConditionsToInteractable {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> newConditions;
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("newConditions", &SetNewConditionsToInteractable::newConditions);
        f.Field("interactable", &SetNewConditionsToInteractable::interactable);
    }

    // The first condition of each listed object, in order (objects without one skipped), become the
    // interactable's whole condition list.
    void SetNewConditions() override;
};

}  // namespace Zundrel::Game::Interaction
