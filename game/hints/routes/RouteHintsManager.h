#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/hints/interface/IRadarListener.h"
#include "game/hints/interface/IRouteHintsManager.h"

namespace Vorn::Game::Hints::Routes {

class RouteHintInitializer;

// Keeps the current mission and hint of the chosen route: forward when the current hint completes (hints
// completed out of order are skipped one per second of real time), back one step when the hint before
// the current one fails. Nothing of it is stored. It is the route radars' radar listener, not a window.
class RouteHintsManager final : public Zundrel::Engine::Component,
                                public IRouteHintsManager,
                                public IRadarListener {
public:
    static constexpr double kSkipSeconds = 1.0;

    Zundrel::Engine::Ref<RouteHintInitializer> initializer;
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;  // injected
    Zundrel::Game::IRouteManager* routeManager = nullptr;    // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("initializer", &RouteHintsManager::initializer);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteHintsManager::gameRestarter);
        f.Inject(&RouteHintsManager::routeManager);
    }

    void Start() override;
    void OnDestroy() override;

    void Initialize();
    void Clear();

    Zundrel::Engine::Event<>& OnHint() override { return onHint_; }
    Zundrel::Engine::Event<>& OnStopRadar() override { return onStopRadar_; }
    Zundrel::Engine::Event<IRouteMission*, IRouteHint*>& OnUpdateHint() override { return onUpdateHint_; }
    Zundrel::Engine::Event<IRouteMission*>& OnMissionCompleted() override { return onMissionCompleted_; }
    Zundrel::Engine::Event<const std::string&, bool>& OnRadar() override { return onRadar_; }
    Zundrel::Engine::Event<const std::string&, bool>& OnAdvancedRadar() override { return onAdvancedRadar_; }

    int CurrentHintIndex() const override { return currentHintIndex_; }
    void CurrentHintIndex(int value) override { currentHintIndex_ = value; }
    int CurrentMissionIndex() const override { return currentMissionIndex_; }
    void CurrentMissionIndex(int value) override { currentMissionIndex_ = value; }
    IRouteMission* CurrentMission() const override;
    IRouteHint* CurrentHint() const override;
    std::vector<IRouteMission*> CurrentMissions() const override;
    void CurrentMissions(const std::vector<IRouteMission*>& missions) override;
    void CompleteMission(IRouteMission* mission) override;
    void GoToNextHint() override;
    void GoToPrevHint() override;
    void ShowHint(int missionIndex, int hintIndex) override;
    void DoHint(IRouteMission* mission, IRouteHint* hint) override;
    void FailHint(IRouteMission* mission, IRouteHint* hint) override;
    void UnlockCurrentHint() override;
    void UnlockHint(int missionIndex, int hintIndex) override;
    void ChangeCurrentHint(int missionIndex, int hintIndex) override;
    void StopRadar() override;
    void DoRadar(const std::string& elementName, bool enable) override;

    // The window side of the radar listener is not supported: its events are never raised and the
    // calls throw.
    Zundrel::Engine::Event<>& OnShow() override { return onShow_; }
    Zundrel::Engine::Event<>& OnHide() override { return onHide_; }
    void SetHighLight(bool value) override;
    Zundrel::Engine::Task<> Show(Zundrel::Engine::CancellationToken cancellationToken) override;
    Zundrel::Engine::Task<> Show(float showSeconds,
                                 Zundrel::Engine::CancellationToken cancellationToken) override;
    Zundrel::Engine::Task<> Show(Zundrel::Views::IWindow* previousWindow,
                                 Zundrel::Engine::CancellationToken cancellationToken) override;
    Zundrel::Engine::Task<> Hide(Zundrel::Engine::CancellationToken cancellationToken) override;
    Zundrel::Engine::Task<> Hide(float hideSeconds,
                                 Zundrel::Engine::CancellationToken cancellationToken) override;

private:
    IRouteMission* MissionAt(int index) const;
    static IRouteHint* HintAt(const IRouteMission* mission, int index);
    int MissionPosition(const IRouteMission* mission) const;
    void ShowCurrentHint();
    void RaiseUpdate(IRouteMission* mission, IRouteHint* hint);
    // Runs the completion check; while the new current hint is completed already it waits a second of
    // real time and checks again. Cancelled at the end of the game.
    Zundrel::Engine::Task<> CheckCompletion(int missionIndex, int hintIndex,
                                            Zundrel::Engine::CancellationToken token);
    // One step of the check: whether the position moved.
    bool CompletionStep(int missionIndex, int hintIndex);

    std::vector<Zundrel::Engine::InterfaceRef<IRouteMission>> currentMissions_;
    int currentMissionIndex_ = 0;
    int currentHintIndex_ = 0;
    Zundrel::Engine::CancellationTokenSource gameSource_;
    Zundrel::Engine::EventHandle startLevelHandle_, endGameHandle_;
    Zundrel::Engine::Event<> onHint_, onStopRadar_, onShow_, onHide_;
    Zundrel::Engine::Event<IRouteMission*, IRouteHint*> onUpdateHint_;
    Zundrel::Engine::Event<IRouteMission*> onMissionCompleted_;
    Zundrel::Engine::Event<const std::string&, bool> onRadar_, onAdvancedRadar_;
};

}  // namespace Vorn::Game::Hints::Routes
