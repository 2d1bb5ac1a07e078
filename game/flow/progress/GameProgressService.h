/*
 * Declares the component services that run a game made of missions. The base raises the new-life
 * event for a new day and leaves the day's scene changes to its subclasses; one subclass holds a
 * single mission that is always current, and the other picks missions by location. InitializeGame
 * prepares the missions and comes before the other calls, as the mission views are empty until
 * then. Collaborators are injected as plain pointers, and the several-missions service skips the
 * step of one that is null.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "foundation/interface/DifficultyMode.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/progress/GameProgressItems.h"
#include "services/interface/IAnalyticsService.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Data::Progression {

// Base of the scene-component progress services of games made of missions.
class GameProgressService : public Engine::Component, public IGameProgressService {
public:
    // The objects switched on from one day of a difficulty on.
    struct DifficultyModeDay {
        // This list is used only to switch objects on, and just the list at the current day's
        // index is applied, not those of earlier days.
        std::vector<Engine::Ref<Engine::SceneObject>> activeObjects;
        template <class F>
        static void DeclareFields(F& f) {
            f.Field("activeObjects", &DifficultyModeDay::activeObjects);
        }
    };
    struct CustomDifficultyModeProperties {
        // The first entry matching the settings' difficulty is used; a second one for the same
        // mode is never reached.
        Data::DifficultyMode difficulty = Data::DifficultyMode::Ghost;
        // Indexed by lives lost: entry 0 is for a game with all its lives, entry 1 for one life
        // lost. A shorter list leaves later days without changes.
        std::vector<DifficultyModeDay> days;
        template <class F>
        static void DeclareFields(F& f) {
            f.Field("difficulty", &CustomDifficultyModeProperties::difficulty);
            f.Field("days", &CustomDifficultyModeProperties::days);
        }
    };

    Engine::Event<>& OnNewLifeStarts() override { return onNewLifeStarts_; }
    // Raises OnNewLifeStarts, then switches on the objects of the day.
    void OnStartNewDay() override;

protected:
    // Called at the start of a day; the several-missions service also calls it from
    // InitializeGame, so the first day's objects appear without a new-day call.
    virtual void UpdatePropertiesByGameMode() = 0;

    Engine::Event<> onNewLifeStarts_;
};

// A game of one mission.
class GameProgressServiceOneMission final : public GameProgressService {
public:
    GameProgressItem gameProgressItem;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameProgressItem", &GameProgressServiceOneMission::gameProgressItem);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&GameProgressServiceOneMission::itemsFacade);
    }

    // Never null, but its puzzle list is empty before InitializeGame.
    IGameProgressItem* CurrentGame() override { return &gameProgressItem; }
    Engine::Event<IGameProgressItem*>& OnStartMission() override { return onStartMission_; }
    // Raises OnStartMission on each call, so listeners have to subscribe before it.
    void InitializeGame(Engine::CancellationToken token) override;
    Engine::Task<> OnStartLocation(Game::Scene::Location location, Engine::CancellationToken token) override;

    Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected, not used

protected:
    void UpdatePropertiesByGameMode() override {}

private:
    Engine::Event<IGameProgressItem*> onStartMission_;
};

// A game of several missions, each starting at a location of the level; only the current mission's
// puzzles are switched on, and objects come on per day and difficulty.
class GameProgressServiceSeveralMissions final : public GameProgressService {
public:
    // The views and the current mission point into this vector, so it must not grow or be
    // reassigned after InitializeGame. Order matters: of two missions with the same start location
    // the first is picked.
    std::vector<GameProgressItem> progressItems;
    std::string startMissionSoundName;
    std::vector<CustomDifficultyModeProperties> customGameModesProperties;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("progressItems", &GameProgressServiceSeveralMissions::progressItems);
        f.Field("startMissionSoundName", &GameProgressServiceSeveralMissions::startMissionSoundName);
        f.Field("customGameModesProperties", &GameProgressServiceSeveralMissions::customGameModesProperties);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GameProgressServiceSeveralMissions::transitionView);
        f.InjectOptional(&GameProgressServiceSeveralMissions::itemsFacade);
        f.Inject(&GameProgressServiceSeveralMissions::localizationService);
        f.Inject(&GameProgressServiceSeveralMissions::audioProvider);
        f.Inject(&GameProgressServiceSeveralMissions::checkableEventsProvider);
        f.Inject(&GameProgressServiceSeveralMissions::gameRestarter);
        f.Inject(&GameProgressServiceSeveralMissions::analyticsService);
        f.Inject(&GameProgressServiceSeveralMissions::settings);
        f.Inject(&GameProgressServiceSeveralMissions::timeAdapter);
    }

    // Drops the subscription to the restarter, which would otherwise still call into this service
    // after it is gone.
    void OnDestroy() override;

    // Null until a mission has been found for a started location; InitializeGame already tries
    // Initial.
    IGameProgressItem* CurrentGame() override { return currentGame_; }
    Engine::Event<IGameProgressItem*>& OnStartMission() override { return onStartMission_; }
    // Makes the Initial mission current without raising OnStartMission, showing a title or playing
    // a sound; those belong to OnStartLocation.
    void InitializeGame(Engine::CancellationToken token) override;
    Engine::Task<> OnStartLocation(Game::Scene::Location location, Engine::CancellationToken token) override;
    // Only the objects of the day; no new-life announcement.
    void OnStartNewDay() override { UpdatePropertiesByGameMode(); }
    const std::vector<IGameProgressItem*>& ProgressItems() const { return progressItemViews_; }

    Views::ISceneTransitionView* transitionView = nullptr;                         // injected
    Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;                       // injected, not used
    Game::Localization::ILocalizationService* localizationService = nullptr;       // injected
    Game::Audio::IAudioProvider* audioProvider = nullptr;                          // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Game::IGameRestarter* gameRestarter = nullptr;                                 // injected
    Services::IAnalyticsService* analyticsService = nullptr;                       // injected
    Data::ISettings* settings = nullptr;                                           // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected

protected:
    void UpdatePropertiesByGameMode() override;

private:
    // A coroutine started with Forget: it runs up to its wait inside the call, so currentGame_ is
    // set on a match when the call returns. The token can end it during the wait.
    Engine::Task<> OnEnableGameProgress(Game::Scene::Location location, Engine::CancellationToken token);
    void OnEndGame();

    Engine::Event<IGameProgressItem*> onStartMission_;
    std::vector<IGameProgressItem*> progressItemViews_;
    IGameProgressItem* currentGame_ = nullptr;
    Engine::InterfaceRef<Game::IGameRestarter> listenedRestarter_;  // while subscribed to its end of game
};

}  // namespace Zundrel::Data::Progression
