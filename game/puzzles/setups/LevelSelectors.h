#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/hints/interface/ICheatElement.h"
#include "game/interaction/interface/IAppearItemSource.h"
#include "game/interaction/interface/IConditionToInteract.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel {

// A list of interactables to draw from.
class GetRandomInteractableFromList final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> interactables;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactables", &GetRandomInteractableFromList::interactables);
    }

    // A member drawn uniformly at each call; null for an empty list or a member without an interactable.
    Game::Interaction::IInteractable* RandomInteractableFromList() const;
    const std::vector<Engine::Ref<Engine::SceneObject>>& AllInteractablesFromList() const {
        return interactables;
    }
};

// A spot an item is put at when its locker is chosen.
class MoveItemToThisTransfom final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> transformToMoveItem;
    Engine::Ref<Game::Interaction::AppearItemSource> appearItemSource;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToMoveItem", &MoveItemToThisTransfom::transformToMoveItem);
        f.Field("appearItemSource", &MoveItemToThisTransfom::appearItemSource);
    }

    Engine::SceneObject* TransformToMoveItem() const { return transformToMoveItem.Get(); }
    // The source's item takes the spot's world position and rotation.
    void MoveItem();
};

// Lays out one of the two letter puzzles, drawn when the level starts, on route 0 or with no route (99);
// on any other route the level stays as it was placed.
class VornReadLetterPuzleSelector final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> puzles;          // the two variants
    std::vector<Engine::Ref<Engine::SceneObject>> puzlePositions;  // one per variant
    Engine::Ref<Engine::SceneObject> selectedPuzleReference;       // moved to the chosen variant
    Game::IRouteManager* routeManager = nullptr;                   // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("puzles", &VornReadLetterPuzleSelector::puzles);
        f.Field("puzlePositions", &VornReadLetterPuzleSelector::puzlePositions);
        f.Field("selectedPuzleReference", &VornReadLetterPuzleSelector::selectedPuzleReference);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VornReadLetterPuzleSelector::routeManager);
    }

    void Start() override;
};

}  // namespace Zundrel

namespace Zundrel::Game::Puzzles {

// Chooses, when the level starts, which locker of a card reader takes its new conditions to open and gets the
// item; the solve-it-for-me cheat solves the chosen one.
class CardReaderLockerSelector final : public Data::Progression::Cheat::CheatElementSelector {
public:
    Engine::Ref<GetRandomInteractableFromList> lockersList;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("lockersList", &CardReaderLockerSelector::lockersList);
    }

    void Start() override { SelectLocker(); }

    void SelectLocker();
    Interaction::IInteractable* LockerSelected() const { return lockerSelected_.Get(); }
    void SetLockerSelected(Interaction::IInteractable* value) { lockerSelected_.Reset(value); }
    // The cheat element on the chosen locker's object.
    Data::Progression::Cheat::ICheatElement* CheatElementSelected() const override;
    // The condition on each object that has one, in order.
    static std::vector<Interaction::IConditionToInteract*> GetIConditionsFromGameobjects(
        const std::vector<Engine::SceneObject*>& objects);

private:
    Engine::InterfaceRef<Interaction::IInteractable> lockerSelected_;
};

}  // namespace Zundrel::Game::Puzzles
