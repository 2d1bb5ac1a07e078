/*
 * Turns signals from the game loop, cutscenes, windows, ads, hints and checkable events into
 * analytics events. Each component subscribes in Awake or Start, and its handlers build a name
 * and, where needed, a list of values for the analytics service. OnDestroy undoes the
 * subscriptions, using saved handles or the same object and method pair. References to the sources
 * are kept beside them, so that removal can be skipped when a source has already gone. Reports are
 * dropped quietly when there is no analytics service.
 */
#include "services/emitters/AnalyticsEmitters.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/interface/IMainGame.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/ITaserManager.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IPopup_Accept_EnterAge.h"
#include "ui/framework/interface/View.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/menus/interface/IPauseUIView.h"

namespace Zundrel::Services {

using UI::Utilities::ViewExtensions;

// Handlers in this class and its subclass report through here, so they need no null test of their
// own for the analytics service.
void MainGameAnalytics::Custom(const std::string& name, const AnalyticsData& data) const {
    if (analyticsService != nullptr) {
        analyticsService->CustomEvent(name, data);
    }
}

void MainGameAnalytics::Awake() {
    if (Engine::SceneObject* object = mainGame.Get()) {
        // The field names a scene object, and the game loop is found on it by interface. If there
        // is none, the error is logged, a null reference is stored and SubscribeStages does
        // nothing, while cutscenes and windows are still hooked up below.
        Game::IMainGame* game = object->GetComponent<Game::IMainGame>();
        if (game == nullptr) {
            Engine::Log::Error("MainGameAnalytics on '" + gameObject().name + "': field 'mainGame' names '" +
                               object->name + "', which has no game loop (IMainGame)");
        }
        mainGameEvents_ = game;
    }
    SubscribeStages(true);
    if (cutscenesManager != nullptr) {
        cutscenesManager->OnCutsceneBegin().Add(this, &MainGameAnalytics::OnCutsceneBegin);
        cutscenesManager->OnCutsceneSkip().Add(this, &MainGameAnalytics::OnCutsceneSkip);
        cutscenesManager->OnCutsceneEnd().Add(this, &MainGameAnalytics::OnCutsceneEnd);
        // Remembers that the cutscene handlers were added, so OnDestroy removes them only in that
        // case.
        cutscenesWatched_ = true;
    }
    if (canvasRoot != nullptr) {
        const auto& views = canvasRoot->GameViews();
        auto* pauseView = ViewExtensions::GetFirstViewOfType<Views::IPauseUIView>(views);
        // A canvas without a pause view is worth a warning, while a missing age popup below is
        // passed over without a message.
        if (pauseView == nullptr) {
            Engine::Log::Warning("MainGameAnalytics on '" + gameObject().name +
                                 "': the canvas has no pause view; its showing and hiding are not reported");
        } else {
            Watch(pause_, pauseView, "UI_Pause_Show", "UI_Pause_Hide");
        }
        if (auto* agePopup = ViewExtensions::GetFirstViewOfType<Views::IPopup_Accept_EnterAge>(views)) {
            Engine::Log::Info("Suscribe enter age Show");
            Watch(agePopup_, agePopup, "UI_AgePopup_Show", "UI_AgePopup_Hide");
        }
    }
}

// Adding and removing share one list of event and method pairs, so a stage added here is also
// removed on destroy. Without a live game loop there is nothing to visit.
void MainGameAnalytics::SubscribeStages(bool add) {
    Game::IMainGame* game = mainGameEvents_.Get();
    if (game == nullptr) {
        return;
    }
    // The handlers are const methods, so the object pointer is cast to const to match them. Add
    // and Remove must be given the same pair for the removal to find its handler.
    auto visit = [this, add](Engine::Event<>& event, void (MainGameAnalytics::*method)() const) {
        if (add) {
            event.Add(static_cast<const MainGameAnalytics*>(this), method);
        } else {
            event.Remove(static_cast<const MainGameAnalytics*>(this), method);
        }
    };
    visit(game->OnStartSession(), &MainGameAnalytics::OnStartSession);
    visit(game->OnClickStartGame(), &MainGameAnalytics::OnClickStartGame);
    visit(game->OnMainGameStart(), &MainGameAnalytics::OnMainGameStart);
    visit(game->OnMainGameEnd(), &MainGameAnalytics::OnMainGameEnd);
    visit(game->OnGameOver(), &MainGameAnalytics::OnGameOver);
    visit(game->OnGameBackToMenu(), &MainGameAnalytics::OnGameBackToMenu);
    visit(game->OnMainGamePlayerDeath(), &MainGameAnalytics::OnMainGamePlayerDeath);
    visit(game->OnMainGameCompleted(), &MainGameAnalytics::OnMainGameCompleted);
    visit(game->OnMainGameTotalCompleted(), &MainGameAnalytics::OnMainGameTotalCompleted);
}

// Hooks a window's show and hide events and keeps the window and both handles in the given slot.
// The window must not be null. A slot holds one window, so watching a second one without Unwatch
// first would lose the handles of the first.
void MainGameAnalytics::Watch(WindowHandlers& into, Views::IWindow* window, std::string showEvent,
                              std::string hideEvent) {
    // The slot's address tells which window this is; only the age popup gets the extra log line.
    const bool agePopup = &into == &agePopup_;
    into.window = window;
    // The names are moved into the handlers because they are used long after this call has
    // returned.
    into.show = window->OnShow().Add([this, showEvent = std::move(showEvent), agePopup] {
        if (agePopup) {
            Engine::Log::Info("On Show Age popup!");
        }
        Custom(showEvent);
    });
    into.hide = window->OnHide().Add([this, hideEvent = std::move(hideEvent)] { Custom(hideEvent); });
}

// Works on a slot that was not filled or whose window has gone: the removal is skipped and the
// slot is reset. A second call therefore does nothing more.
void MainGameAnalytics::Unwatch(WindowHandlers& handlers) {
    if (Views::IWindow* window = handlers.window.Get()) {
        window->OnShow().Remove(handlers.show);
        window->OnHide().Remove(handlers.hide);
    }
    handlers = {};
}

void MainGameAnalytics::OnDestroy() {
    // Must come before mainGameEvents_ is cleared, because SubscribeStages reaches the game loop
    // through that reference.
    SubscribeStages(false);
    mainGameEvents_ = nullptr;
    if (cutscenesWatched_ && cutscenesManager != nullptr) {
        cutscenesManager->OnCutsceneBegin().Remove(this, &MainGameAnalytics::OnCutsceneBegin);
        cutscenesManager->OnCutsceneSkip().Remove(this, &MainGameAnalytics::OnCutsceneSkip);
        cutscenesManager->OnCutsceneEnd().Remove(this, &MainGameAnalytics::OnCutsceneEnd);
    }
    cutscenesWatched_ = false;
    Unwatch(pause_);
    Unwatch(agePopup_);
}

// Adds the play and route selection windows to what the base class reports. If the menu or the
// game selection is missing, the base reports still work.
void VornMainGameAnalytics::Awake() {
    MainGameAnalytics::Awake();
    if (mainMenu == nullptr || gameSelection == nullptr) {
        return;
    }
    Watch(play_, gameSelection, "UI_Play_Show", "UI_Play_Hide");
    routeSelection_ = gameSelection->RouteSelectionView();
    if (routeSelection_ == nullptr) {
        return;
    }
    selectRoute_ = routeSelection_->OnSelectRoute().Add(this, &VornMainGameAnalytics::OnSelectRoute);
    // The route selection view may not be a window as well. If the cast fails, the chosen routes
    // are still reported, but not the showing and hiding.
    if (auto* window = dynamic_cast<Views::IWindow*>(routeSelection_)) {
        Watch(routes_, window, "UI_RouteSelection_Show", "UI_RouteSelection_Hide");
    }
}

void VornMainGameAnalytics::OnDestroy() {
    MainGameAnalytics::OnDestroy();
    // routeSelection_ is a plain pointer and cannot tell whether its view still exists, so the
    // game selection window it came from stands in for it. This test must run before
    // Unwatch(play_), which empties that reference and would make the removal be skipped.
    if (routeSelection_ != nullptr && play_.window.Get() != nullptr) {
        routeSelection_->OnSelectRoute().Remove(selectRoute_);
    }
    routeSelection_ = nullptr;
    Unwatch(play_);
    Unwatch(routes_);
}

// Reports the player's settings as they stand when the game starts. Without settings the whole
// event is left out, not sent with blank values.
void MainGameAnalytics::OnMainGameStart() const {
    if (settings == nullptr) {
        return;
    }
    Custom("MainGame_GameStart", {{"Quality", settings->GraphicsQuality()},
                                  {"SkipIntro", settings->SkipIntro()},
                                  {"Subtitles", settings->Subtitles()},
                                  {"Vibration", settings->Vibration()}});
}

void MainGameAnalytics::OnMainGamePlayerDeath() const {
    if (settings == nullptr) {
        return;
    }
    // The number of lives is read when the handler runs, so it is the value the settings hold at
    // that moment.
    Custom("MainGame_PlayerDeath", {{"Lifes", settings->CurrentGameLifes()}});
}

// The caller chooses the event name, and the cutscene is the last one the manager played. Without
// a manager the event still goes out, with an empty cutscene name.
void MainGameAnalytics::OnCutscene(const char* eventName) const {
    const std::string name = cutscenesManager != nullptr ? cutscenesManager->LastCutscenePlayedName() : "";
    Custom(eventName, {{"Cutscene", name}});
}

void VornGameplayEventsAnalytics::Start() {
    if (inputControllerManager != nullptr) {
        WatchWidget();
        // Kept apart from the injected pointer so that OnDestroy can check that the manager still
        // exists before removing the handler.
        controls_ = inputControllerManager;
        inputControllerManager->OnControllersChanged().Add(
            this, &VornGameplayEventsAnalytics::OnControllersChanged);
    }
    if (player == nullptr) {
        return;
    }
    // The taser manager is searched for from the player's own object downwards; if none is found
    // the reference stays null and no taser use is reported.
    taser_ = player->PlayerTransform().Owner().GetComponentInChildren<Game::Player::ITaserManager>(true);
    if (Game::Player::ITaserManager* taser = taser_.Get()) {
        taser->OnUseTaserEvent().Add(this, &VornGameplayEventsAnalytics::OnUseTaser);
    }
}

void VornGameplayEventsAnalytics::OnDestroy() {
    UnwatchWidget();
    if (Game::Input::IGameInputControllerManager* controls = controls_.Get()) {
        controls->OnControllersChanged().Remove(this, &VornGameplayEventsAnalytics::OnControllersChanged);
    }
    controls_ = nullptr;
    if (Game::Player::ITaserManager* taser = taser_.Get()) {
        taser->OnUseTaserEvent().Remove(this, &VornGameplayEventsAnalytics::OnUseTaser);
    }
    taser_ = nullptr;
}

// The widget sits on the first child of the scheme's open-hints button.
void VornGameplayEventsAnalytics::WatchWidget() {
    // Both callers have checked inputControllerManager, so it is used here without a test. When
    // the scheme has no hints button, or the button has no child, nothing is watched until
    // OnControllersChanged tries again.
    Game::Input::IGameInputController* scheme = inputControllerManager->GameInputController();
    Views::Input::IGameInputView* button = scheme != nullptr ? scheme->OpenHintsInputButton() : nullptr;
    if (button == nullptr || button->Transform().childCount() == 0) {
        return;
    }
    routeHintsView_ = button->Transform()
                          .GetChild(0)
                          ->Owner()
                          .GetComponent<Vorn::Game::Hints::Routes::IRouteHintsWidgetView>();
    // The child may lack the widget, in which case the reference is null and UnwatchWidget will
    // have nothing to remove.
    if (Vorn::Game::Hints::Routes::IRouteHintsWidgetView* widget = routeHintsView_.Get()) {
        widget->OnUnlockHint().Add(this, &VornGameplayEventsAnalytics::OnUnlockHint);
    }
}

void VornGameplayEventsAnalytics::UnwatchWidget() {
    if (Vorn::Game::Hints::Routes::IRouteHintsWidgetView* widget = routeHintsView_.Get()) {
        widget->OnUnlockHint().Remove(this, &VornGameplayEventsAnalytics::OnUnlockHint);
    }
    // Cleared so that a scheme without a widget does not leave the reference on the previous
    // scheme's widget.
    routeHintsView_ = nullptr;
}

void VornGameplayEventsAnalytics::OnControllersChanged(int) {
    // The old widget must be released first, since WatchWidget overwrites the only reference to it
    // and its handler could then no longer be removed.
    UnwatchWidget();
    if (inputControllerManager != nullptr) {
        WatchWidget();
    }
}

// The indices the widget passes are not used: the report is of where the hints manager stands now.
void VornGameplayEventsAnalytics::OnUnlockHint(int, int) const {
    if (analyticsService == nullptr) {
        return;
    }
    // Missing managers or a missing current item do not stop the report; they become 0 or an empty
    // string. On route 2 with no current mission or hint, the values are Route 2, Mission "" and
    // Hint "".
    auto* mission = routeHintsManager != nullptr ? routeHintsManager->CurrentMission() : nullptr;
    auto* hint = routeHintsManager != nullptr ? routeHintsManager->CurrentHint() : nullptr;
    analyticsService->CustomEvent("GameEvent_GetRouteHint",
                                  {{"Route", routeManager != nullptr ? routeManager->CurrentRoute() : 0},
                                   {"Mission", mission != nullptr ? mission->MissionTitle() : std::string()},
                                   {"Hint", hint != nullptr ? hint->Name() : std::string()}});
}

void VornGameplayEventsAnalytics::OnUseTaser(bool hit) const {
    if (analyticsService != nullptr) {
        // Sent for hits and misses alike, with the result carried in the Detected value.
        analyticsService->CustomEvent("GameEvent_UseTaser", {{"Detected", hit}});
    }
}

void AdsAnalytics::Simple(const std::string& name) const {
    if (analyticsService != nullptr) {
        analyticsService->SimpleEvent(name);
    }
}

void AdsAnalytics::Custom(const std::string& name, const AnalyticsData& data) const {
    if (analyticsService != nullptr) {
        analyticsService->CustomEvent(name, data);
    }
}

// Subscribes to the ads service and records the matching removal for each subscription, so
// OnDestroy needs no second list of events.
void AdsAnalytics::Awake() {
    if (adsService == nullptr) {
        return;
    }
    ads_ = adsService;
    IAdsService& ads = *adsService;
    // The events carry different arguments, so a generic helper adds the handler and wraps its
    // removal in a closure of one common form. The closure holds a reference to the event inside
    // the ads service, so it may be run only while that service exists.
    auto on = [this](auto& event, auto handler) {
        const Engine::EventHandle handle = event.Add(std::move(handler));
        unsubscribe_.push_back([&event, handle] { event.Remove(handle); });
    };
    on(ads.OnInitializeSuccess(), [this] { Simple("InitializeAdsService_Success"); });
    on(ads.OnInitializeFailed(), [this](int code) {
        Custom("InitializeAdsService_Failed", {{"ErrorCode", code}});
    });
    on(ads.OnEnterAgeEvent(), [this](int age) { Custom("EnterAge", {{"Age", age}}); });
    on(ads.OnInterstitialAdLoad(), [this] { Simple("InterstitialAd_TryLoad"); });
    on(ads.OnInterstitialAdLoadSuccess(), [this] { Simple("InterstitialAd_LoadSuccess"); });
    on(ads.OnInterstitialAdLoadFailed(), [this](int code) {
        Custom("InterstitialAd_LoadFailed", {{"ErrorCode", code}});
    });
    on(ads.OnInterstitialStartedEvent(),
       [this](const AdEvent& ad) { Custom("InterstitialAd_Show", Of(ad)); });
    on(ads.OnInterstitialClosedEvent(),
       [this](const AdEvent& ad) { Custom("InterstitialAd_Close", Of(ad)); });
    // Values taken from the ad come first, and the error code is appended to the same list. The
    // reward and rewarded error handlers below do likewise.
    on(ads.OnInterstitialErrorEvent(), [this](const AdEvent& ad, int code) {
        AnalyticsData data = Of(ad);
        data.emplace_back("ErrorCode", code);
        Custom("InterstitialAd_Failed", data);
    });
    // An attempt comes with a placement and a reason but no AdEvent, so its values are written out
    // here instead of coming from Of.
    on(ads.OnInterstitialShowAttempt(), [this](const std::string& placement, const std::string& reason) {
        Custom("InterstitialAd_ShowAttempt", {{"PlacementName", placement}, {"Reason", reason}});
    });
    on(ads.OnRewardedAdLoad(), [this] { Simple("RewardedAd_TryLoad"); });
    on(ads.OnRewardedAdLoadSuccess(), [this] { Simple("RewardedAd_LoadSuccess"); });
    on(ads.OnRewardedAdLoadFailed(), [this](int code) {
        Custom("RewardedAd_LoadFailed", {{"ErrorCode", code}});
    });
    on(ads.OnRewardedStartedEvent(), [this](const AdEvent& ad) { Custom("RewardedAd_Show", Of(ad)); });
    on(ads.OnRewardedClosedEvent(), [this](const AdEvent& ad) { Custom("RewardedAd_Close", Of(ad)); });
    on(ads.OnReceiveRewardEvent(), [this](const AdEvent& ad, bool completed) {
        AnalyticsData data = Of(ad);
        // The event is sent whether or not the ad was completed; this value tells the two apart.
        data.emplace_back("Completed", completed);
        Custom("RewardedAd_GetReward", data);
    });
    on(ads.OnRewardedErrorEvent(), [this](const AdEvent& ad, int code) {
        AnalyticsData data = Of(ad);
        data.emplace_back("ErrorCode", code);
        Custom("RewardedAd_Failed", data);
    });
    on(ads.OnRewardedShowAttempt(), [this](const std::string& placement) {
        Custom("RewardedAd_ShowAttempt", {{"PlacementName", placement}});
    });
}

void AdsAnalytics::OnDestroy() {
    // The stored removals refer to events owned by the service. If it has gone they are thrown
    // away without being run, because those references would dangle.
    if (ads_.Get() != nullptr) {
        for (const auto& remove : unsubscribe_) {
            remove();
        }
    }
    unsubscribe_.clear();
    ads_ = nullptr;
}

void CheckableEventsAnalytics::Awake() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    for (const CheckableEventAnalyticsData& entry : checkableEvents) {
        auto event = checkableEventsProvider->GetCheckableEvent(entry.Name());
        // Built once at subscription and copied into the handler, so the report does not depend on
        // the list entry later. A PuzleName of "Safe" is reported as "GameEvent_Safe".
        const std::string name = "GameEvent_" + entry.PuzleName();
        const Engine::EventHandle handle = event->OnAchieve().Add([this, name] {
            if (analyticsService != nullptr) {
                analyticsService->CustomEvent(name, {});
            }
        });
        // Keeps the event together with its handle, so OnDestroy can remove the handler without
        // looking the event up by name again.
        subscriptions_.push_back({std::move(event), handle});
    }
}

void CheckableEventsAnalytics::OnDestroy() {
    for (Subscription& subscription : subscriptions_) {
        subscription.event->OnAchieve().Remove(subscription.handle);
    }
    subscriptions_.clear();
}

// Writes the configured list to the log as one line of JSON. The ordered type keeps checkableEvent
// ahead of puzleName, where the default type would sort the keys. An empty list logs json =
// {"data":[]}.
void CheckableEventsAnalytics::ExportData() const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const CheckableEventAnalyticsData& entry : checkableEvents) {
        entries.push_back({{"checkableEvent", entry.checkableEvent}, {"puzleName", entry.puzleName}});
    }
    Engine::Log::Info("json = " + nlohmann::ordered_json{{"data", entries}}.dump());
}

void SendAnalyticsEvents_View::Awake() {
    // The view is looked for on the component's own object. Without one, or with isEnabled off, no
    // handlers are added.
    view_ = GetComponent<Views::View>();
    if (Views::View* view = view_.Get(); view != nullptr && isEnabled) {
        view->OnShow().Add(this, &SendAnalyticsEvents_View::OnShow);
        view->OnHide().Add(this, &SendAnalyticsEvents_View::OnHide);
    }
}

void SendAnalyticsEvents_View::OnDestroy() {
    // Uses the same condition as Awake, so isEnabled should keep its value in between for the
    // removal to match what was added.
    if (Views::View* view = view_.Get(); view != nullptr && isEnabled) {
        view->OnShow().Remove(this, &SendAnalyticsEvents_View::OnShow);
        view->OnHide().Remove(this, &SendAnalyticsEvents_View::OnHide);
    }
}

void SendAnalyticsEvents_View::OnShow() const {
    if (analytics != nullptr) {
        // The view's name completes the event name: "Shop" gives "ShowView_Shop" here and
        // "HideView_Shop" on hiding.
        analytics->SimpleEvent("ShowView_" + viewName);
    }
}

void SendAnalyticsEvents_View::OnHide() const {
    if (analytics != nullptr) {
        analytics->SimpleEvent("HideView_" + viewName);
    }
}

}  // namespace Zundrel::Services
