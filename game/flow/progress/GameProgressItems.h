/*
 * Holds missions and their puzzles as editor data with a resolved view on top. The public fields
 * are what the editor fills; the interface getters for objects, interactables, items and puzzles
 * return private lists that stay empty until Init has run. A mission's Init also runs that of its
 * puzzles, so a service calls it on the mission alone before handing the mission on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/flow/interface/IGameProgressService.h"

namespace Zundrel::Data::Progression {

// One puzzle of a mission as the editor sets it: the objects and interactables switched on only while
// its mission is current, and the items it uses.
class GamePuzzleItem final : public IGamePuzzleItem {
public:
    std::string puzleName;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToSetActive;
    // Objects carrying the puzzle's interactables.
    std::vector<Engine::Ref<Engine::SceneObject>> interactables;
    // Item data assets.
    std::vector<Engine::AssetRef<Engine::Asset>> puzleItemsToUse;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("puzleName", &GamePuzzleItem::puzleName);
        f.Field("objectsToSetActive", &GamePuzzleItem::objectsToSetActive);
        f.Field("interactables", &GamePuzzleItem::interactables);
        f.Field("puzleItemsToUse", &GamePuzzleItem::puzleItemsToUse);
    }

    const std::string& PuzzleName() const override { return puzleName; }
    const std::vector<Engine::SceneObject*>& ObjectsToSetActive() const override { return objects_; }
    const std::vector<const Scriptables::Items::IItemData*>& PuzleItemsToUse() const override {
        return items_;
    }
    const std::vector<Game::Interaction::IInteractable*>& Interactables() const override {
        return interactables_;
    }
    void Init() override;

private:
    // Plain pointers taken by Init, so the objects must live as long as the lists are used, and a
    // later change to the fields above needs another Init.
    std::vector<Engine::SceneObject*> objects_;
    std::vector<const Scriptables::Items::IItemData*> items_;
    std::vector<Game::Interaction::IInteractable*> interactables_;
};

// One mission as the editor sets it.
class GameProgressItem final : public IGameProgressItem {
public:
    std::string chapterName;
    // Selects the mission when a location starts. A mission left at the default is a candidate for
    // the start of the game.
    Game::Scene::Location startLocation = Game::Scene::Location::Initial;
    std::string startMessage;
    std::vector<GamePuzzleItem> puzzles;
    std::vector<std::string> achieventEventNamesOnStart;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("chapterName", &GameProgressItem::chapterName);
        f.Field("startLocation", &GameProgressItem::startLocation);
        f.Field("startMessage", &GameProgressItem::startMessage);
        f.Field("puzzles", &GameProgressItem::puzzles);
        f.Field("achieventEventNamesOnStart", &GameProgressItem::achieventEventNamesOnStart);
    }

    const std::string& ChapterName() const override { return chapterName; }
    Game::Scene::Location StartLocation() const override { return startLocation; }
    const std::string& StartMessage() const override { return startMessage; }
    const std::vector<IGamePuzzleItem*>& Puzzles() const override { return puzzleViews_; }
    void Init() override;
    const std::vector<std::string>& AchieventEventNamesOnStart() const override {
        return achieventEventNamesOnStart;
    }

private:
    // These point into puzzles, so that vector must not grow or be reassigned after Init without
    // another Init. A copy of the mission would point at the original's puzzles until its own
    // Init.
    std::vector<IGamePuzzleItem*> puzzleViews_;
};

}  // namespace Zundrel::Data::Progression
