#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Engine {
class SceneObject;
}
namespace Zundrel::Scriptables::Items {
class IItemData;
}
namespace Zundrel::Game::Interaction {
class IInteractable;
}

namespace Zundrel::Data::Progression {

// One puzzle of a mission: what it switches on and the items it uses.
class IGamePuzzleItem {
public:
    virtual ~IGamePuzzleItem() = default;
    virtual const std::string& PuzzleName() const = 0;
    virtual const std::vector<Engine::SceneObject*>& ObjectsToSetActive() const = 0;
    virtual const std::vector<const Scriptables::Items::IItemData*>& PuzleItemsToUse() const = 0;
    virtual const std::vector<Game::Interaction::IInteractable*>& Interactables() const = 0;
    // Builds the interface views of the editor lists.
    virtual void Init() = 0;
};

// One mission of a game.
class IGameProgressItem {
public:
    virtual ~IGameProgressItem() = default;
    // Localisation key of the mission's title.
    virtual const std::string& ChapterName() const = 0;
    // Where the mission begins.
    virtual Game::Scene::Location StartLocation() const = 0;
    // Localisation key of the mission's start message.
    virtual const std::string& StartMessage() const = 0;
    virtual const std::vector<IGamePuzzleItem*>& Puzzles() const = 0;
    // Builds Puzzles and initialises each puzzle.
    virtual void Init() = 0;
    // Checkable events achieved when the mission starts.
    virtual const std::vector<std::string>& AchieventEventNamesOnStart() const = 0;
};

// The progress of a game, told when it and each of its days begin.
class IGameProgressService {
public:
    virtual ~IGameProgressService() = default;

    // Raised with the mission that starts.
    virtual Engine::Event<IGameProgressItem*>& OnStartMission() = 0;
    // Raised at the start of each day (each life).
    virtual Engine::Event<>& OnNewLifeStarts() = 0;
    // The current mission; services without missions fail with a not-supported error.
    virtual IGameProgressItem* CurrentGame() = 0;
    // Once per game, after the player has been spawned.
    virtual void InitializeGame(Engine::CancellationToken token) = 0;
    // Starts the mission that begins at the location.
    virtual Engine::Task<> OnStartLocation(Game::Scene::Location location,
                                           Engine::CancellationToken token) = 0;
    // At the start of every day.
    virtual void OnStartNewDay() = 0;
};

}  // namespace Zundrel::Data::Progression
