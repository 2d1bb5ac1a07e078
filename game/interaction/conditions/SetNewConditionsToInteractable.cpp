/*
 * Gathers conditions from a list of scene objects and hands them to one interactable, replacing
 * what it had. Without a target it logs an error and changes nothing.
 */
#include "game/interaction/conditions/SetNewConditionsToInteractable.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

void SetNewConditionsToInteractable::SetNewConditions() {
    Interactable* target = interactable.Get();
    if (target == nullptr) {
        Engine::Log::Error("SetNewConditionsToInteractable on '" + gameObject().name +
                           "': field 'interactable' is not set; the conditions stay as they are");
        return;
    }
    std::vector<IConditionToInteract*> conditions;
    conditions.reserve(newConditions.size());
    for (const Engine::Ref<Engine::SceneObject>& object : newConditions) {
        if (object == nullptr) {
            continue;
        }
        if (auto* condition = object->GetComponent<IConditionToInteract>()) {
            conditions.push_back(condition);
        }
    }
    // The list is handed over even when it is empty: if no listed object yields a condition, the
    // target receives an empty list.
    target->SetNewConditions(std::move(conditions));
}

}  // namespace Zundrel::Game::Interaction
