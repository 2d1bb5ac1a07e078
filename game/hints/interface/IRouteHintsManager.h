#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/ui/UiAssets.h"

namespace Vorn::Game::Hints::Routes {

// The editor data of one route hint.
class IRouteHintData {
public:
    virtual ~IRouteHintData() = default;
    virtual const std::string& Name() const = 0;
    // Title shown while the hint is locked.
    virtual const std::string& NameLocalizationTerm() const = 0;
    // Text shown once it is unlocked.
    virtual const std::string& HintLocalizationTerm() const = 0;
    // The cheat element the radar points to.
    virtual const std::string& RadarElementName() const = 0;
    virtual Zundrel::Engine::AssetRef<Zundrel::Engine::Sprite> Icon() const = 0;
};

class IRouteHint;

// One step of advice; it completes by itself when the events of one of its conditions were achieved.
class IRouteHint {
public:
    virtual ~IRouteHint() = default;
    virtual Zundrel::Engine::Event<IRouteHint*>& OnAchieved() = 0;
    virtual Zundrel::Engine::Event<IRouteHint*>& OnFail() = 0;
    virtual int Index() const = 0;
    virtual std::string RadarElementName() const = 0;
    virtual std::string HintLocalizationName() const = 0;
    virtual std::string HintLocalizationDescription() const = 0;
    virtual bool Completed() const = 0;
    virtual bool Unlocked() const = 0;
    virtual std::string Name() const = 0;
    // Null when no data is set.
    virtual const IRouteHintData* HintData() const = 0;
    virtual void Init(int index) = 0;
    virtual void Erase() = 0;
    virtual void UnlockHint() = 0;
};

// An ordered list of route hints.
class IRouteMission {
public:
    virtual ~IRouteMission() = default;
    virtual Zundrel::Engine::Event<IRouteMission*, IRouteHint*>& OnCompleteHint() = 0;
    virtual Zundrel::Engine::Event<IRouteMission*, IRouteHint*>& OnFailHint() = 0;
    virtual Zundrel::Engine::Event<IRouteMission*>& OnComplete() = 0;
    virtual Zundrel::Engine::Event<IRouteMission*>& OnFail() = 0;
    virtual int Index() const = 0;
    virtual bool Completed() const = 0;
    virtual std::string Name() const = 0;
    // Localisation key of the mission's title.
    virtual std::string MissionTitle() const = 0;
    virtual const std::vector<IRouteHint*>& Hints() const = 0;
    virtual void Init(int index) = 0;
    virtual void Erase() = 0;
    virtual void AchieveHint(IRouteHint* hint) = 0;
    virtual void FailHint(IRouteHint* hint) = 0;
};

// The route missions of the chosen route: the current mission and hint, moving on as hints complete.
// The manager is also the route radars' IRadarListener.
class IRouteHintsManager {
public:
    virtual ~IRouteHintsManager() = default;

    // Raised when a route hint is shown or completed.
    virtual Zundrel::Engine::Event<>& OnHint() = 0;
    // Raised when the shown hint's radar is to stop.
    virtual Zundrel::Engine::Event<>& OnStopRadar() = 0;
    virtual Zundrel::Engine::Event<IRouteMission*, IRouteHint*>& OnUpdateHint() = 0;
    virtual Zundrel::Engine::Event<IRouteMission*>& OnMissionCompleted() = 0;

    virtual int CurrentHintIndex() const = 0;
    virtual void CurrentHintIndex(int value) = 0;
    virtual int CurrentMissionIndex() const = 0;
    virtual void CurrentMissionIndex(int value) = 0;
    // Null when the indices address no mission or hint.
    virtual IRouteMission* CurrentMission() const = 0;
    virtual IRouteHint* CurrentHint() const = 0;
    virtual std::vector<IRouteMission*> CurrentMissions() const = 0;
    // Takes the list and initialises each mission (an initialised one keeps its state).
    virtual void CurrentMissions(const std::vector<IRouteMission*>& missions) = 0;
    virtual void CompleteMission(IRouteMission* mission) = 0;
    virtual void GoToNextHint() = 0;
    virtual void GoToPrevHint() = 0;
    // Shows another hint without moving the current position.
    virtual void ShowHint(int missionIndex, int hintIndex) = 0;
    virtual void DoHint(IRouteMission* mission, IRouteHint* hint) = 0;
    virtual void FailHint(IRouteMission* mission, IRouteHint* hint) = 0;
    virtual void UnlockCurrentHint() = 0;
    virtual void UnlockHint(int missionIndex, int hintIndex) = 0;
    virtual void ChangeCurrentHint(int missionIndex, int hintIndex) = 0;
    virtual void StopRadar() = 0;
    virtual void DoRadar(const std::string& elementName, bool enable) = 0;
};

}  // namespace Vorn::Game::Hints::Routes
