/*
 * Declares the hint panel, the presenter that connects it to the route hints manager, and a radar
 * listener whose events are never raised by its own code. The view offers its clicks as events
 * carrying a mission index and a hint index; the presenter subscribes to them and feeds manager
 * updates back in. View and presenter both hook up in Awake and try again in Start, because their
 * fields and injected pointers may arrive in between. Each remembers that it has hooked, so the
 * second try does no harm.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/hints/interface/IRadarListener.h"
#include "game/hints/interface/IRouteHintsManager.h"
#include "game/hints/interface/IRouteHintsWidgetView.h"
#include "services/interface/IAdsService.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IRadarView.h"

namespace Vorn::Game::Hints::Routes {

// The HUD panel of the route missions: the current mission's title and one of its hints, locked (title
// and an unlock button) or unlocked (text, icon and a radar to its target); it folds away, browses the
// mission's hints and unlocks the shown one through a reward request.
class RouteHintsWidgetView final : public Zundrel::Views::View, public IRouteHintsWidgetView {
public:
    using View::Hide;
    using View::Show;

    // The animator is asked for these states by name, so they must match the names in its
    // animation set.
    static constexpr const char* kOpenAnimation = "Hints_Open";
    static constexpr const char* kCloseAnimation = "Hints_Close";

    // The scene references are optional: the code tests each one before use, and a button that is
    // unset when Hook runs gets no listener.
    Zundrel::Engine::Ref<Zundrel::Engine::Button> buttonHideShowWidget;
    Zundrel::Engine::Ref<Zundrel::Engine::Button> buttonToggleRadar;
    Zundrel::Engine::Ref<Zundrel::Engine::Button> buttonUnlockHint;
    Zundrel::Engine::Ref<Zundrel::Engine::Button> buttonNextHint;
    Zundrel::Engine::Ref<Zundrel::Engine::Button> buttonPrevHint;
    // The widget's own radar view (a view implementing IRadarView).
    Zundrel::Engine::Ref<Zundrel::Views::View> radarView;
    Zundrel::Engine::Ref<Zundrel::Engine::Image> iconHint;
    // The radar switch's check mark: its enabled state is the switch.
    Zundrel::Engine::Ref<Zundrel::Engine::Image> checkRadar;
    Zundrel::Engine::Ref<Zundrel::Engine::Text> titleMissionText;
    Zundrel::Engine::Ref<Zundrel::Engine::Text> descriptionHintText;
    Zundrel::Engine::Ref<Zundrel::Engine::Text> lockHintText;
    // Shown for a locked hint and hidden for an unlocked one, together with whatever it holds.
    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> buttonUnlockHintContainer;
    // Played after the unlock request has gone out; an empty name means no sound.
    std::string unlockHintAudio;
    // Holds the radar part of the panel: StartRadar activates it and a locked hint deactivates it.
    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> radarContainer;
    Zundrel::Engine::Ref<Zundrel::Engine::Animator> animator;
    // The HUD hint button.
    Zundrel::Engine::Ref<Zundrel::Views::View> hintButton;
    // Passed to the ads service and written to the trace; a scene can replace the default through
    // the declared field.
    std::string adPlacementName = "UnlockRouteHint";

    // Used directly for radar requests only; browsing and unlocking go through the events below.
    IRouteHintsManager* routeHintsManager = nullptr;                                   // injected
    Zundrel::Game::Localization::ILocalizationService* localizationService = nullptr;  // injected
    Zundrel::Utils::ICancellationTokenProvider* ctProvider = nullptr;                  // injected
    // Without it the unlock button does nothing, since a hint is unlocked only after a granted
    // reward.
    Zundrel::Services::IAdsService* adsService = nullptr;                              // injected
    Zundrel::Game::IRouteManager* routeManager = nullptr;                              // injected
    // Hook waits for this one: while it is null no button is connected.
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;                            // injected
    Zundrel::Game::Audio::IAudioProvider* audioProvider = nullptr;                     // injected

    template <class F>
    static void DeclareFields(F& f) {
        // The base class declares its own fields first; leaving this out would drop them from the
        // declaration.
        View::DeclareFields(f);
        f.Field("buttonHideShowWidget", &RouteHintsWidgetView::buttonHideShowWidget);
        f.Field("buttonToggleRadar", &RouteHintsWidgetView::buttonToggleRadar);
        f.Field("buttonUnlockHint", &RouteHintsWidgetView::buttonUnlockHint);
        f.Field("buttonNextHint", &RouteHintsWidgetView::buttonNextHint);
        f.Field("buttonPrevHint", &RouteHintsWidgetView::buttonPrevHint);
        f.Field("radarView", &RouteHintsWidgetView::radarView);
        f.Field("iconHint", &RouteHintsWidgetView::iconHint);
        f.Field("checkRadar", &RouteHintsWidgetView::checkRadar);
        f.Field("titleMissionText", &RouteHintsWidgetView::titleMissionText);
        f.Field("descriptionHintText", &RouteHintsWidgetView::descriptionHintText);
        f.Field("lockHintText", &RouteHintsWidgetView::lockHintText);
        f.Field("buttonUnlockHintContainer", &RouteHintsWidgetView::buttonUnlockHintContainer);
        f.Field("unlockHintAudio", &RouteHintsWidgetView::unlockHintAudio);
        f.Field("radarContainer", &RouteHintsWidgetView::radarContainer);
        f.Field("animator", &RouteHintsWidgetView::animator);
        f.Field("hintButton", &RouteHintsWidgetView::hintButton);
        f.Field("adPlacementName", &RouteHintsWidgetView::adPlacementName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Needed for the same reason as in DeclareFields: the base class has its own list of
        // injections.
        View::DeclareInjections(f);
        f.Inject(&RouteHintsWidgetView::routeHintsManager);
        f.Inject(&RouteHintsWidgetView::localizationService);
        f.Inject(&RouteHintsWidgetView::ctProvider);
        f.Inject(&RouteHintsWidgetView::adsService);
        f.Inject(&RouteHintsWidgetView::routeManager);
        f.Inject(&RouteHintsWidgetView::gameRestarter);
        f.Inject(&RouteHintsWidgetView::audioProvider);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    Zundrel::Views::IRadarView* RadarView() const override;
    // Carries the mission index and the hint index, raised after the reward is granted. The hint
    // is still locked at that moment; the listener does the unlocking.
    Zundrel::Engine::Event<int, int>& OnUnlockHint() override { return onUnlockHint_; }
    // The hint index is already moved by one and may lie outside the mission, so a listener has to
    // clamp it. From hint 0 the previous event carries -1.
    Zundrel::Engine::Event<int, int>& OnNextHint() { return onNextHint_; }
    Zundrel::Engine::Event<int, int>& OnPrevHint() { return onPrevHint_; }
    // Nothing raises it.
    Zundrel::Engine::Event<>& OnStopRadar() { return onStopRadar_; }

    void Initialize();
    // Ignores a null mission or hint and leaves the last drawn pair in place.
    void ShowHint(IRouteMission* mission, IRouteHint* hint);
    void ShowHideWidget();
    void UnlockHintButton();
    void GoToNextHintButton();
    void GoToPrevHintButton();
    void ToggleRadar();

    // Tells whether the panel is unfolded, which is separate from the Show and Hide of the view
    // itself: Initialize does not change it.
    bool Showed() const { return showed_; }
    // False when there is no check mark, as the mark is the only place where the switch is stored.
    bool RadarOn() const { return checkRadar && checkRadar->enabled(); }

private:
    void Hook();
    // Started without being awaited by the button handler, so it tests its references itself, both
    // before and after the ad.
    Zundrel::Engine::Task<> UnlockHintAsync();
    void StartRadar(IRouteHint& hint);
    Zundrel::Engine::CancellationToken AppToken() const;
    std::string Localized(const std::string& key) const;

    // Starts as unfolded, so the first click on the fold button plays the close animation.
    bool showed_ = true;
    bool hooked_ = false;
    // The pair on show, empty until the first update. It can differ from the manager's current
    // position while the player browses.
    Zundrel::Engine::InterfaceRef<IRouteMission> routeMission_;
    Zundrel::Engine::InterfaceRef<IRouteHint> routeHint_;
    // Needed to take the game start listener off again in OnDestroy; the buttons are released by
    // object and method instead.
    Zundrel::Engine::EventHandle startGameHandle_;
    Zundrel::Engine::Event<int, int> onUnlockHint_, onNextHint_, onPrevHint_;
    Zundrel::Engine::Event<> onStopRadar_;
};

// Joins the widget to the route hints manager.
class RouteHintsWidgetPresenter final : public Zundrel::Engine::Component {
public:
    Zundrel::Engine::Ref<RouteHintsWidgetView> routeHintsWidgetView;
    // Hook needs both this pointer and the view, and does nothing until the two are present.
    IRouteHintsManager* routeHintsManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeHintsWidgetView", &RouteHintsWidgetPresenter::routeHintsWidgetView);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteHintsWidgetPresenter::routeHintsManager);
    }

    void Awake() override { Hook(); }
    void Start() override { Hook(); }
    void OnDestroy() override;

private:
    void Hook();

    // Set once by Hook. OnDestroy goes through this reference, not the injected pointer, to find
    // out whether the manager still exists.
    Zundrel::Engine::InterfaceRef<IRouteHintsManager> manager_;
    // The handlers are lambdas, so these handles are what OnDestroy uses to remove them; the first
    // belongs to the manager's event, the other three to the view's.
    Zundrel::Engine::EventHandle updateHandle_, unlockHandle_, nextHandle_, prevHandle_;
};

// A radar listener that asks for nothing.
class RouteHintsWidgetListener final : public Zundrel::Views::View, public IRadarListener {
public:
    using View::Hide;
    using View::Show;
    // Gives subscribers a real event to attach to, though nothing in this class raises it.
    Zundrel::Engine::Event<const std::string&, bool>& OnRadar() override { return onRadar_; }
    Zundrel::Engine::Event<const std::string&, bool>& OnAdvancedRadar() override { return onAdvancedRadar_; }

private:
    Zundrel::Engine::Event<const std::string&, bool> onRadar_, onAdvancedRadar_;
};

}  // namespace Vorn::Game::Hints::Routes
