#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISettings.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/hints/interface/IRouteHintsManager.h"
#include "game/hints/interface/IRouteHintsWidgetView.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "services/interface/AdEvent.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/IGameSelectionView.h"
#include "ui/menus/interface/IMainMenu.h"

namespace Zundrel::Game {
class IMainGame;
}
namespace Zundrel::Game::Player {
class ITaserManager;
}
namespace Zundrel::Views {
class IWindow;
class View;
}  // namespace Zundrel::Views

namespace Zundrel::Services {

// Reports the game loop's stages, the cutscenes, the pause screen and the age popup.
class MainGameAnalytics : public Engine::Component {
public:
    IAnalyticsService* analyticsService = nullptr;  // injected
    Data::ISettings* settings = nullptr;            // injected
    // The object of the game-loop component; it must carry an IMainGame.
    Engine::Ref<Engine::SceneObject> mainGame;
    Views::IMainMenu* mainMenu = nullptr;                           // injected, optional
    Views::ICanvasRoot* canvasRoot = nullptr;                       // injected, optional
    Game::Cutscenes::ICutsceneManager* cutscenesManager = nullptr;  // injected, optional

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mainGame", &MainGameAnalytics::mainGame);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MainGameAnalytics::analyticsService);
        f.Inject(&MainGameAnalytics::settings);
        f.InjectOptional(&MainGameAnalytics::mainMenu);
        f.InjectOptional(&MainGameAnalytics::canvasRoot);
        f.InjectOptional(&MainGameAnalytics::cutscenesManager);
    }

    void Awake() override;
    void OnDestroy() override;

    Game::IMainGame* MainGameEvents() const { return mainGameEvents_.Get(); }

protected:
    void Custom(const std::string& name, const AnalyticsData& data = {}) const;

    struct WindowHandlers {
        Engine::InterfaceRef<Views::IWindow> window;
        Engine::EventHandle show;
        Engine::EventHandle hide;
    };
    void Watch(WindowHandlers& into, Views::IWindow* window, std::string showEvent, std::string hideEvent);
    static void Unwatch(WindowHandlers& handlers);

private:
    void OnStartSession() const { Custom("MainGame_Launch"); }
    void OnClickStartGame() const { Custom("MainGame_ClickStartGame"); }
    void OnMainGameStart() const;
    void OnMainGamePlayerDeath() const;
    void OnMainGameEnd() const { Custom("MainGame_End"); }
    void OnGameOver() const { Custom("MainGame_GameOver"); }
    void OnGameBackToMenu() const { Custom("MainGame_BackToMenu"); }
    void OnMainGameCompleted() const { Custom("MainGame_GameCompleted"); }
    void OnMainGameTotalCompleted() const { Custom("MainGame_Completed"); }
    void OnCutscene(const char* eventName) const;
    void OnCutsceneBegin() const { OnCutscene("Cutscene_Start"); }
    void OnCutsceneSkip() const { OnCutscene("Cutscene_Skip"); }
    void OnCutsceneEnd() const { OnCutscene("Cutscene_End"); }
    void SubscribeStages(bool add);

    Engine::InterfaceRef<Game::IMainGame> mainGameEvents_;
    bool cutscenesWatched_ = false;
    WindowHandlers pause_;
    WindowHandlers agePopup_;
};

// Reports the game loop's stages and, with a main menu, its route and difficulty pages.
class VornMainGameAnalytics final : public MainGameAnalytics {
public:
    // The main menu's game selection page (the installer's).
    Views::IGameSelectionView* gameSelection = nullptr;  // injected, optional

    template <class F>
    static void DeclareInjections(F& f) {
        MainGameAnalytics::DeclareInjections(f);
        f.InjectOptional(&VornMainGameAnalytics::gameSelection);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSelectRoute(int route) const { Custom("UI_RouteSelection_Select", {{"Route", route}}); }

    WindowHandlers play_;
    WindowHandlers routes_;
    Views::IRouteSelectionView* routeSelection_ = nullptr;  // lives as long as the page
    Engine::EventHandle selectRoute_;
};

// Reports the player's taser shots and the route hints unlocked in the current scheme's hints widget.
class VornGameplayEventsAnalytics final : public Engine::Component {
public:
    IAnalyticsService* analyticsService = nullptr;                               // injected
    Data::ISettings* settings = nullptr;                                         // injected, read by nothing
    Game::Player::IPlayer* player = nullptr;                                     // injected, optional
    Vorn::Game::Hints::Routes::IRouteHintsManager* routeHintsManager = nullptr;  // injected, optional
    Game::IRouteManager* routeManager = nullptr;                                 // injected, optional
    Game::Input::IGameInputControllerManager* inputControllerManager = nullptr;  // injected, optional

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VornGameplayEventsAnalytics::analyticsService);
        f.InjectOptional(&VornGameplayEventsAnalytics::settings);
        f.InjectOptional(&VornGameplayEventsAnalytics::player);
        f.InjectOptional(&VornGameplayEventsAnalytics::routeHintsManager);
        f.InjectOptional(&VornGameplayEventsAnalytics::routeManager);
        f.InjectOptional(&VornGameplayEventsAnalytics::inputControllerManager);
    }

    void Start() override;
    void OnDestroy() override;

    // The widget whose unlocks are reported; null when the current scheme has none.
    Vorn::Game::Hints::Routes::IRouteHintsWidgetView* RouteHintsView() const { return routeHintsView_.Get(); }

private:
    void OnUseTaser(bool hit) const;
    void OnUnlockHint(int missionIndex, int hintIndex) const;
    void OnControllersChanged(int scheme);
    void WatchWidget();
    void UnwatchWidget();

    Engine::InterfaceRef<Game::Player::ITaserManager> taser_;                  // among the player's children
    Engine::InterfaceRef<Game::Input::IGameInputControllerManager> controls_;  // while subscribed
    Engine::InterfaceRef<Vorn::Game::Hints::Routes::IRouteHintsWidgetView> routeHintsView_;
};

// Reports every advert outcome the advert service raises.
class AdsAnalytics final : public Engine::Component {
public:
    IAnalyticsService* analyticsService = nullptr;  // injected
    Data::ISettings* settings = nullptr;            // injected, read by nothing
    IAdsService* adsService = nullptr;              // injected, optional
    bool isShowingView = false;                     // read by nothing

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("isShowingView", &AdsAnalytics::isShowingView);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AdsAnalytics::analyticsService);
        f.InjectOptional(&AdsAnalytics::settings);
        f.InjectOptional(&AdsAnalytics::adsService);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void Simple(const std::string& name) const;
    void Custom(const std::string& name, const AnalyticsData& data) const;
    static AnalyticsData Of(const AdEvent& ad) {
        return {{"AdId", ad.Id()}, {"PlacementName", ad.PlacementName()}};
    }

    Engine::InterfaceRef<IAdsService> ads_;           // while subscribed
    std::vector<std::function<void()>> unsubscribe_;  // one per handler
};

// One watched checkable event and the name it is reported under.
struct CheckableEventAnalyticsData {
    std::string checkableEvent;
    std::string puzleName;

    const std::string& Name() const { return checkableEvent; }
    const std::string& PuzleName() const { return puzleName; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEvent", &CheckableEventAnalyticsData::checkableEvent);
        f.Field("puzleName", &CheckableEventAnalyticsData::puzleName);
    }
};

// Sends "GameEvent_" + the reported name on every achieve of each watched checkable event.
class CheckableEventsAnalytics final : public Engine::Component {
public:
    Game::IGameRestarter* gameRestarter = nullptr;  // injected, read by nothing
    IAnalyticsService* analyticsService = nullptr;  // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    std::vector<CheckableEventAnalyticsData> checkableEvents;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEvents", &CheckableEventsAnalytics::checkableEvents);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CheckableEventsAnalytics::gameRestarter);
        f.Inject(&CheckableEventsAnalytics::analyticsService);
        f.InjectOptional(&CheckableEventsAnalytics::checkableEventsProvider);
    }

    void Awake() override;
    void OnDestroy() override;
    // Logs "json = " and the entries as { "data": [ { "checkableEvent", "puzleName" } ... ] }.
    void ExportData() const;

private:
    struct Subscription {
        std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event;
        Engine::EventHandle handle;
    };
    std::vector<Subscription> subscriptions_;
};

// Sends "ShowView_" / "HideView_" + viewName as the view on its own object shows and hides.
class SendAnalyticsEvents_View final : public Engine::Component {
public:
    std::string viewName;
    IAnalyticsService* analytics = nullptr;  // injected
    bool isEnabled = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("viewName", &SendAnalyticsEvents_View::viewName);
        f.Field("isEnabled", &SendAnalyticsEvents_View::isEnabled);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SendAnalyticsEvents_View::analytics);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnShow() const;
    void OnHide() const;

    Engine::Ref<Views::View> view_;
};

}  // namespace Zundrel::Services
