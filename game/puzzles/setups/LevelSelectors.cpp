/*
 * Makes a level's random choices: which locker a card reader opens and which of two letter puzzles
 * is laid out. SelectLocker draws an interactable from the list component, then works on that
 * interactable's object: it sets the new conditions, remembers the locker and has the object's
 * mover place the item. CheatElementSelected later starts from the remembered locker. The letter
 * puzzle selector shares nothing with this and does its work once, in Start.
 */
#include "game/puzzles/setups/LevelSelectors.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/ISetNewConditionsToInteractable.h"

namespace Zundrel {
namespace {

constexpr int kLetterRoute = 0;
constexpr int kNoRoute = 99;

}  // namespace

// There is no second draw: an empty reference or a member without an interactable keeps its share
// of the chance. With four members, one of them empty, one call in four on average gives null, so
// callers must check.
Game::Interaction::IInteractable* GetRandomInteractableFromList::RandomInteractableFromList() const {
    if (interactables.empty()) {
        return nullptr;
    }
    const Engine::SceneObject* member =
        interactables[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(interactables.size())))]
            .Get();
    return member != nullptr ? member->GetComponent<Game::Interaction::IInteractable>() : nullptr;
}

void MoveItemToThisTransfom::MoveItem() {
    Engine::SceneObject* spot = transformToMoveItem.Get();
    Game::Interaction::AppearItemSource* source = appearItemSource.Get();
    // When both fields are empty only transformToMoveItem is named in the log.
    if (spot == nullptr || source == nullptr) {
        Engine::Log::Error("MoveItemToThisTransfom on '" + gameObject().name + "': field '" +
                           (spot == nullptr ? "transformToMoveItem" : "appearItemSource") +
                           "' is empty; the item stays where it is");
        return;
    }
    if (Engine::SceneObject* item = source->GetItem()) {
        item->transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
    }
}

void VornReadLetterPuzleSelector::Start() {
    const int route = routeManager->CurrentRoute();
    if (route != kLetterRoute && route != kNoRoute) {
        return;
    }
    Engine::SceneObject* reference = selectedPuzleReference.Get();
    // Checked before anything is switched off, so an incomplete setup keeps both variants as they
    // were placed.
    if (puzles.size() < 2 || puzlePositions.size() < 2 || reference == nullptr) {
        Engine::Log::Error(
            "VornReadLetterPuzleSelector on '" + gameObject().name +
            "': it needs two 'puzles', two 'puzlePositions' and a 'selectedPuzleReference'; the "
            "letter puzzles stay as placed");
        return;
    }
    // Every listed variant goes off first, including a third or later one, which the draw below
    // can never pick.
    for (const Engine::Ref<Engine::SceneObject>& puzle : puzles) {
        if (Engine::SceneObject* variant = puzle.Get()) {
            variant->SetActive(false);
        }
    }
    // Gives 0 or 1, and the same index picks both the position and the variant, so the two lists
    // must be in the same order.
    const size_t index = static_cast<size_t>(Engine::Random::Range(0, 2));
    // The reference is moved before the variant is switched on. An empty position leaves the
    // reference where it is, and the variant still comes on.
    if (const Engine::SceneObject* position = puzlePositions[index].Get()) {
        reference->transform().SetPosition(position->transform().position());
    }
    if (Engine::SceneObject* chosen = puzles[index].Get()) {
        chosen->SetActive(true);
    }
}

}  // namespace Zundrel

namespace Zundrel::Game::Puzzles {

void CardReaderLockerSelector::SelectLocker() {
    const GetRandomInteractableFromList* lockers = lockersList.Get();
    Interaction::IInteractable* locker = lockers != nullptr ? lockers->RandomInteractableFromList() : nullptr;
    // Returning here leaves any locker chosen earlier in place.
    if (locker == nullptr) {
        Engine::Log::Error("CardReaderLockerSelector on '" + gameObject().name +
                           "': field 'lockersList' gives no locker; none is chosen");
        return;
    }
    Engine::Component* component = Engine::ComponentOf(locker);
    if (component == nullptr) {
        return;
    }
    Engine::SceneObject& chosen = component->gameObject();
    // A locker without this component is logged but still becomes the chosen one, and its item is
    // still moved.
    if (auto* conditions = chosen.GetComponent<Interaction::ISetNewConditionsToInteractable>()) {
        conditions->SetNewConditions();
    } else {
        Engine::Log::Error("CardReaderLockerSelector on '" + gameObject().name + "': the chosen locker '" +
                           chosen.name + "' has no SetNewConditionsToInteractable; its conditions stay");
    }
    lockerSelected_.Reset(locker);
    // The mover is optional, so its absence is not logged.
    if (auto* move = chosen.GetComponent<MoveItemToThisTransfom>()) {
        move->MoveItem();
    }
}

Data::Progression::Cheat::ICheatElement* CardReaderLockerSelector::CheatElementSelected() const {
    const Engine::Component* locker = lockerSelected_.Owner();
    return locker != nullptr ? locker->gameObject().GetComponent<Data::Progression::Cheat::ICheatElement>()
                             : nullptr;
}

// Objects that are null or have no condition leave no gap, so result indexes need not match the
// input: of three objects, if the second has no condition, the third one's is at index 1.
std::vector<Interaction::IConditionToInteract*> CardReaderLockerSelector::GetIConditionsFromGameobjects(
    const std::vector<Engine::SceneObject*>& objects) {
    std::vector<Interaction::IConditionToInteract*> conditions;
    for (const Engine::SceneObject* object : objects) {
        if (object == nullptr) {
            continue;
        }
        if (auto* condition = object->GetComponent<Interaction::IConditionToInteract>()) {
            conditions.push_back(condition);
        }
    }
    return conditions;
}

}  // namespace Zundrel::Game::Puzzles
