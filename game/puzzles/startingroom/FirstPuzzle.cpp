/*
 * Puts one starting-room set-up into effect and takes it away again. Showing runs in a fixed
 * order: events first, then objects, then interactables, then a last round of failed events, and
 * finally loose items go back to their places. Where two lists name the same thing, the later step
 * decides its state. Hiding reverses only the objects of the set-up; events, interactables and the
 * objects switched off by showing keep their state.
 */
#include "game/puzzles/startingroom/FirstPuzzle.h"

#include <string_view>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/LayerUtils.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Puzzles {

namespace {

// Entries whose object is gone or carries no interactable are skipped silently, so one stale entry
// does not stop the rest of the list.
void SetInteractablesEnabled(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool enabled) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (const Engine::SceneObject* o = object.Get()) {
            if (auto* interactable = o->GetComponent<Interaction::IInteractable>()) {
                interactable->SetEnabled(enabled);
            }
        }
    }
}

}  // namespace

// Null when no place is set; the managers hand that null on to their own caller.
Engine::Transform* FirstPuzzle::PlayerPuzzleTransform() const {
    Engine::SceneObject* place = playerPuzzleTransform.Get();
    return place != nullptr ? &place->transform() : nullptr;
}

void FirstPuzzle::ShowPuzzle() {
    if (Engine::Trace::IsEnabled()) {
        const Engine::SceneObject* place = playerPuzzleTransform.Get();
        Engine::Trace::Record("puzzles", "Shown",
                              {{"puzzle", gameObject().name},
                               {"spawn", place != nullptr ? place->name : std::string()},
                               {"standing", beginStandingUp}});
    }
    for (const std::string& eventName : checkableEventsToAchieveOnShowPuzzle) {
        checkableEventsProvider->GetCheckableEvent(eventName)->Achieve();
    }
    checkableEventsProvider->GetCheckableEvent(checkableEventToFailOnShowPuzzle)->Fail();
    for (const Engine::Ref<Engine::SceneObject>& object : objectsInPuzzle) {
        if (Engine::SceneObject* o = object.Get()) {
            ShowObjectInPuzzle(*o);
        }
    }
    // Runs after the objects of the set-up are switched on, so an object in both lists ends up
    // inactive. In the same way an interactable in both lists below ends up disabled.
    for (const Engine::Ref<Engine::SceneObject>& object : objectsToDisable) {
        if (Engine::SceneObject* o = object.Get()) {
            o->SetActive(false);
        }
    }
    SetInteractablesEnabled(interactablesToEnable, true);
    SetInteractablesEnabled(interactablesToDisable, false);
    for (const std::string& eventName : checkableEventsToFail) {
        checkableEventsProvider->GetCheckableEvent(eventName)->Fail();
    }
    // The restorer is optional; without one, items stay where the player left them.
    if (ItemPositionRestorer* restorer = itemPositionRestorer.Get()) {
        restorer->RestoreItems();
    }
}

void FirstPuzzle::ShowObjectInPuzzle(Engine::SceneObject& object) {
    object.SetActive(true);
    // Objects kept out of the cutscene cameras stay so; anything else comes back to the game's layer.
    const std::string_view layer = Engine::Layers::LayerToName(object.layer());
    if (layer != "Default" && layer != "NotCutscenes") {
        Utils::LayerUtils::ChangeLayers(object, "Default");
    }
    // An item used up in an earlier showing becomes usable again when its set-up is shown once
    // more.
    if (auto* consumable = object.GetComponent<Interaction::IConsumable>()) {
        consumable->SetConsumed(false);
    }
}

void FirstPuzzle::HidePuzzle() {
    for (const Engine::Ref<Engine::SceneObject>& object : objectsInPuzzle) {
        if (Engine::SceneObject* o = object.Get()) {
            o->SetActive(false);
        }
    }
}

}  // namespace Zundrel::Game::Puzzles
