#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISettings.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/hints/interface/ICheatElement.h"
#include "game/hints/interface/IRadarListener.h"
#include "game/hints/interface/IRouteHintsManager.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/hud/interface/IRadarView.h"

namespace Zundrel::Game::Hints {
class DrawNavmeshPath;
}

namespace Zundrel::Data::Progression::Cheat {

class AdvancedRadarZonesManager;
class CheaterManager;

// Guides the player to a cheat element on request (element name, enable) of a radar listener, each frame
// while active; it stops on a request to, on the player's death by an enemy and on its stop events.
class BasicRadarManager : public Engine::Component {
public:
    Engine::Ref<CheaterManager> cheaterManager;
    std::vector<std::string> eventsToStopRadar;
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    Game::Player::IPlayer* player = nullptr;                                       // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cheaterManager", &BasicRadarManager::cheaterManager);
        f.Field("eventsToStopRadar", &BasicRadarManager::eventsToStopRadar);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&BasicRadarManager::canvasRoot);
        f.Inject(&BasicRadarManager::player);
        f.Inject(&BasicRadarManager::checkableEventsProvider);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A request naming no single element is logged and changes nothing.
    void RadarRequested(const std::string& elementName, bool enable);
    virtual void StopRadar() = 0;

    bool RadarActive() const { return radarActive; }
    ICheatElement* ElementOnRadar() const { return elementOnRadar.Get(); }

protected:
    virtual void StartUp();
    virtual void TearDown();
    virtual Vorn::Game::Hints::IRadarListener* GetRadarListener();
    virtual Views::IRadarView* GetRadarView();
    virtual void DoRadar(ICheatElement& element) = 0;

    // Listens to the listener's request event (basic or advanced), dropping an earlier listener.
    void Listen(Vorn::Game::Hints::IRadarListener* listener, bool advanced);
    // A trace line each time the distance crosses a whole metre, so a run shows the player closing in.
    void TraceDistance(float meters);

    bool radarActive = false;
    Engine::InterfaceRef<ICheatElement> elementOnRadar;

private:
    Engine::InterfaceRef<Vorn::Game::Hints::IRadarListener> listener_;
    bool listensAdvanced_ = false;
    int tracedMeters_ = -1;  // the whole metres last traced; -1 after a new request
    Engine::EventHandle requestHandle_;
    Engine::EventHandle killedHandle_;
    std::vector<std::pair<std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>, Engine::EventHandle>>
        stops_;
};

// The basic radar: horizontal distance, an arrow when the target is far above or below, and off within
// half a metre.
class RadarManager : public BasicRadarManager {
public:
    static constexpr float kArrivalDistance = 0.5f;

    float highDifferenceToSetUpstairs = 3.5f;
    float highDifferenceToSetDownstairs = 2.0f;
    Data::ISettings* settings = nullptr;                            // injected
    Game::IGameRestarter* gameRestarter = nullptr;                  // injected
    Game::Cutscenes::ICutsceneManager* cutscenesManager = nullptr;  // injected, optional

    template <class F>
    static void DeclareFields(F& f) {
        BasicRadarManager::DeclareFields(f);
        f.Field("highDifferenceToSetUpstairs", &RadarManager::highDifferenceToSetUpstairs);
        f.Field("highDifferenceToSetDownstairs", &RadarManager::highDifferenceToSetDownstairs);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        BasicRadarManager::DeclareInjections(f);
        f.Inject(&RadarManager::settings);
        f.Inject(&RadarManager::gameRestarter);
        f.InjectOptional(&RadarManager::cutscenesManager);
    }

    void StopRadar() override;

protected:
    void StartUp() override;
    void TearDown() override;
    void DoRadar(ICheatElement& element) override;
    virtual void InitRadar();
    void OnPauseRadar();
    void OnResumeRadar();

    Engine::InterfaceRef<Views::IRadarView> radarView;

private:
    Engine::EventHandle startLevelHandle_;
    Engine::EventHandle endGameHandle_;
    Engine::EventHandle cutsceneBeginHandle_;
    Engine::EventHandle cutsceneEndHandle_;
};

// The advanced radar: a path on the navigation mesh (through the passage between zones) and the straight
// distance; it never stops by itself on distance.
class AdvancedRadarManager : public BasicRadarManager {
public:
    Engine::Ref<Game::Hints::DrawNavmeshPath> drawNavmeshPath;
    Engine::Ref<AdvancedRadarZonesManager> zonesManager;
    Data::ISettings* settings = nullptr;            // injected
    Game::IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        BasicRadarManager::DeclareFields(f);
        f.Field("drawNavmeshPath", &AdvancedRadarManager::drawNavmeshPath);
        f.Field("zonesManager", &AdvancedRadarManager::zonesManager);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        BasicRadarManager::DeclareInjections(f);
        f.Inject(&AdvancedRadarManager::settings);
        f.Inject(&AdvancedRadarManager::gameRestarter);
    }

    void StopRadar() override;

protected:
    void StartUp() override;
    void TearDown() override;
    void DoRadar(ICheatElement& element) override;
    virtual void InitRadar();

    Engine::InterfaceRef<Views::IRadarView> radarView;

private:
    Engine::EventHandle startLevelHandle_;
};

// What both route radars share: the route hints manager as listener, the route widget's radar view, and a
// stop at every shown or completed route hint while enabled.
class RouteRadarLink {
public:
    Vorn::Game::Hints::Routes::IRouteHintsManager* routeHintsManager = nullptr;  // injected
    Game::Input::IGameInputControllerManager* inputControllerManager = nullptr;  // injected

protected:
    Vorn::Game::Hints::IRadarListener* RouteListener() const;
    Views::IRadarView* WidgetRadarView() const;
    void ListenStops(BasicRadarManager& radar);
    void StopListeningStops();

private:
    Engine::EventHandle hintHandle_;
    Engine::EventHandle stopHandle_;
    bool listening_ = false;
};

// The basic route radar: the straight distance on the route widget, nothing else.
class RouteRadarManager final : public RadarManager, public RouteRadarLink {
public:
    template <class F>
    static void DeclareFields(F& f) {
        RadarManager::DeclareFields(f);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        RadarManager::DeclareInjections(f);
        f.Inject(&RouteRadarManager::routeHintsManager);
        f.Inject(&RouteRadarManager::inputControllerManager);
    }

    void OnEnable() override { ListenStops(*this); }
    void OnDisable() override { StopListeningStops(); }
    void StopRadar() override;

protected:
    Vorn::Game::Hints::IRadarListener* GetRadarListener() override { return RouteListener(); }
    Views::IRadarView* GetRadarView() override { return WidgetRadarView(); }
    void DoRadar(ICheatElement& element) override;
};

// The advanced route radar: the path, with the route widget's radar view.
class RouteAdvancedRadarManager final : public AdvancedRadarManager, public RouteRadarLink {
public:
    template <class F>
    static void DeclareFields(F& f) {
        AdvancedRadarManager::DeclareFields(f);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        AdvancedRadarManager::DeclareInjections(f);
        f.Inject(&RouteAdvancedRadarManager::routeHintsManager);
        f.Inject(&RouteAdvancedRadarManager::inputControllerManager);
    }

    void OnEnable() override { ListenStops(*this); }
    void OnDisable() override { StopListeningStops(); }
    void StopRadar() override;

protected:
    Vorn::Game::Hints::IRadarListener* GetRadarListener() override { return RouteListener(); }
    Views::IRadarView* GetRadarView() override { return WidgetRadarView(); }
};

}  // namespace Zundrel::Data::Progression::Cheat
