/*
 * Starts missions by location and switches scene objects to match. With several missions, starting
 * a location picks the mission, makes it current, turns puzzles off and on, waits, and then
 * achieves the mission's start events; during that wait the caller's code plays the sound, shows
 * the title and raises the mission event. A separate path switches on objects by difficulty and by
 * lives already lost. InitializeGame has to run first, because it builds the mission list that the
 * start searches.
 */
#include "game/flow/progress/GameProgressService.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Data::Progression {

namespace {

std::string LocationName(Game::Scene::Location location) {
    switch (location) {
        case Game::Scene::Location::Initial:
            return "Initial";
        case Game::Scene::Location::SilentLocation:
            return "SilentLocation";
    }
    // A value without a name here is logged as its number.
    return std::to_string(static_cast<int>(location));
}

void SwitchPuzzles(const IGameProgressItem& item, bool on) {
    for (IGamePuzzleItem* puzzle : item.Puzzles()) {
        for (Engine::SceneObject* object : puzzle->ObjectsToSetActive()) {
            object->SetActive(on);
        }
        for (Game::Interaction::IInteractable* interactable : puzzle->Interactables()) {
            interactable->SetEnabled(on);
        }
    }
}

}  // namespace

// The one-mission service runs this body with an empty update; the several-missions service
// overrides it and does not announce.
void GameProgressService::OnStartNewDay() {
    onNewLifeStarts_.Invoke();
    UpdatePropertiesByGameMode();
}

void GameProgressServiceOneMission::InitializeGame(Engine::CancellationToken) {
    // Init goes first, so listeners get a mission whose puzzle list is already filled.
    gameProgressItem.Init();
    onStartMission_.Invoke(&gameProgressItem);
}

Engine::Task<> GameProgressServiceOneMission::OnStartLocation(Game::Scene::Location,
                                                              Engine::CancellationToken) {
    return Engine::CompletedTask();
}

void GameProgressServiceSeveralMissions::OnDestroy() {
    OnEndGame();
}

void GameProgressServiceSeveralMissions::InitializeGame(Engine::CancellationToken token) {
    UpdatePropertiesByGameMode();
    progressItemViews_.clear();
    for (GameProgressItem& item : progressItems) {
        item.Init();
        progressItemViews_.push_back(&item);
    }
    OnEnableGameProgress(Game::Scene::Location::Initial, token).Forget();
    // Subscribes once: a repeated call finds the restarter still held and does not add a second
    // handler.
    if (gameRestarter != nullptr && listenedRestarter_.Get() == nullptr) {
        gameRestarter->OnEndGame().Add(this, &GameProgressServiceSeveralMissions::OnEndGame);
        listenedRestarter_ = Engine::InterfaceRef(gameRestarter);
    }
}

// Called by the restarter's event or by OnDestroy, whichever comes first. The reference reads null
// once the restarter is gone, and clearing it lets a later InitializeGame subscribe again.
void GameProgressServiceSeveralMissions::OnEndGame() {
    if (Game::IGameRestarter* restarter = listenedRestarter_.Get()) {
        restarter->OnEndGame().Remove(this, &GameProgressServiceSeveralMissions::OnEndGame);
    }
    listenedRestarter_ = {};
}

Engine::Task<> GameProgressServiceSeveralMissions::OnStartLocation(Game::Scene::Location location,
                                                                   Engine::CancellationToken token) {
    // Its first part, up to its wait, runs here and makes the mission current.
    OnEnableGameProgress(location, token).Forget();
    if (audioProvider != nullptr) {
        audioProvider->PlaySound(startMissionSoundName);
    }
    if (currentGame_ != nullptr) {
        if (transitionView != nullptr && localizationService != nullptr) {
            transitionView
                ->ShowTitle(localizationService->GetLocalizedText(currentGame_->ChapterName()),
                            localizationService->GetLocalizedText(currentGame_->StartMessage()), token)
                .Forget();
        }
        onStartMission_.Invoke(currentGame_);
    }
    // Neither the title nor the delayed event step is awaited, so the returned task is already
    // complete.
    return Engine::CompletedTask();
}

Engine::Task<> GameProgressServiceSeveralMissions::OnEnableGameProgress(Game::Scene::Location location,
                                                                        Engine::CancellationToken token) {
    Engine::Log::Info("Enable progress of game starting at location " + LocationName(location));
    IGameProgressItem* mission = nullptr;
    // The first listed mission with this location is picked. When none matches, the current
    // mission and its puzzles stay as they were.
    for (IGameProgressItem* item : progressItemViews_) {
        if (item->StartLocation() == location) {
            mission = item;
            break;
        }
    }
    if (mission == nullptr) {
        co_return;
    }
    currentGame_ = mission;
    if (analyticsService != nullptr) {
        analyticsService->CustomEvent("StartMission", {{"MissionName", mission->ChapterName()}});
    }
    // When a mission at Initial starts, those at SilentLocation are switched off; when one at
    // SilentLocation starts, those at Initial keep their state. Switching the current one on comes
    // last, so an object it shares with a switched-off puzzle ends up on.
    for (IGameProgressItem* item : progressItemViews_) {
        const Game::Scene::Location start = item->StartLocation();
        if (start != Game::Scene::Location::Initial && start != mission->StartLocation()) {
            SwitchPuzzles(*item, false);
        }
    }
    SwitchPuzzles(*mission, true);
    // Without a time adapter the start events follow at once.
    if (timeAdapter != nullptr) {
        // The service may go with its scene during the wait; its missions go with it.
        const Engine::Ref<GameProgressServiceSeveralMissions> self = this;
        // A cancelled wait ends the step here: the mission's start events are not achieved.
        co_await timeAdapter->Delay(1000, token);
        if (self.Get() == nullptr) {
            co_return;
        }
    }
    if (checkableEventsProvider == nullptr) {
        co_return;
    }
    for (const std::string& name : mission->AchieventEventNamesOnStart()) {
        if (!name.empty()) {
            checkableEventsProvider->GetCheckableEvent(name)->Achieve();
        }
    }
}

void GameProgressServiceSeveralMissions::UpdatePropertiesByGameMode() {
    if (settings == nullptr) {
        return;
    }
    const CustomDifficultyModeProperties* properties = nullptr;
    for (const CustomDifficultyModeProperties& entry : customGameModesProperties) {
        if (entry.difficulty == settings->DifficultyMode()) {
            properties = &entry;
            break;
        }
    }
    if (properties == nullptr) {
        return;
    }
    // Lives lost so far give the day, counted from 0: with 5 lives in total and 3 left it is day
    // 2, the third entry of days. A day without an entry, or a negative one, changes nothing.
    const int day = settings->GameLifes() - settings->CurrentGameLifes();
    Engine::Log::Info("Current day is " + std::to_string(day));
    if (day < 0 || day >= static_cast<int>(properties->days.size())) {
        return;
    }
    for (const Engine::Ref<Engine::SceneObject>& object :
         properties->days[static_cast<size_t>(day)].activeObjects) {
        if (Engine::SceneObject* live = object.Get()) {
            live->SetActive(true);
            Engine::Log::Info("Active object " + live->name);
        }
    }
}

}  // namespace Zundrel::Data::Progression
