/*
 * Turns the references set in the editor into the lists of live pointers that the getters return;
 * each Init clears its lists first, so it can be repeated without duplicates.
 */
#include "game/flow/progress/GameProgressItems.h"

#include "engine/core/SceneObject.h"
#include "game/flow/interface/IItemData.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Data::Progression {

void GamePuzzleItem::Init() {
    objects_.clear();
    for (const auto& object : objectsToSetActive) {
        if (Engine::SceneObject* live = object.Get()) {
            objects_.push_back(live);
        }
    }
    interactables_.clear();
    for (const auto& object : interactables) {
        if (Engine::SceneObject* live = object.Get()) {
            if (auto* interactable = live->GetComponent<Game::Interaction::IInteractable>()) {
                interactables_.push_back(interactable);
            }
        }
    }
    items_.clear();
    for (const auto& asset : puzleItemsToUse) {
        // An empty reference or an asset that is not item data casts to null and is left out.
        if (auto* item = dynamic_cast<const Scriptables::Items::IItemData*>(asset.get())) {
            items_.push_back(item);
        }
    }
}

void GameProgressItem::Init() {
    puzzleViews_.clear();
    for (GamePuzzleItem& puzzle : puzzles) {
        // The puzzle resolves its own lists before it is exposed through the mission's view.
        puzzle.Init();
        puzzleViews_.push_back(&puzzle);
    }
}

}  // namespace Zundrel::Data::Progression
