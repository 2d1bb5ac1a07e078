/*
 * Draws the hint it was last given and turns button clicks into requests. An update from the
 * manager reaches ShowHint through the presenter, which stores the mission and hint that the
 * buttons then work from. Browsing and unlocking go back the same way as index pairs, and the
 * manager answers with another update that redraws the panel. Radar requests skip the presenter
 * and go straight to the manager.
 */
#include "game/hints/routes/RouteHintsWidget.h"

#include "engine/trace/Trace.h"
#include "game/hints/routes/RouteHints.h"

namespace Vorn::Game::Hints::Routes {

namespace Engine = Zundrel::Engine;

void RouteHintsWidgetView::Awake() {
    View::Awake();
    Hook();
}

void RouteHintsWidgetView::Start() {
    View::Start();
    Hook();
}

// From Awake, or from Start when the fields came after the component was added.
void RouteHintsWidgetView::Hook() {
    // The flag keeps Start from adding the listeners a second time after Awake; two on the fold
    // button would undo each other on one click. Without the restarter nothing is hooked yet, so
    // Start can try again.
    if (hooked_ || gameRestarter == nullptr) {
        return;
    }
    hooked_ = true;
    if (buttonHideShowWidget) {
        buttonHideShowWidget->onClick.AddListener(this, &RouteHintsWidgetView::ShowHideWidget);
    }
    if (buttonUnlockHint) {
        buttonUnlockHint->onClick.AddListener(this, &RouteHintsWidgetView::UnlockHintButton);
    }
    if (buttonNextHint) {
        buttonNextHint->onClick.AddListener(this, &RouteHintsWidgetView::GoToNextHintButton);
    }
    if (buttonPrevHint) {
        buttonPrevHint->onClick.AddListener(this, &RouteHintsWidgetView::GoToPrevHintButton);
    }
    if (buttonToggleRadar) {
        buttonToggleRadar->onClick.AddListener(this, &RouteHintsWidgetView::ToggleRadar);
    }
    startGameHandle_ = gameRestarter->OnStartGame().Add(this, &RouteHintsWidgetView::Initialize);
}

void RouteHintsWidgetView::OnEnable() {
    View::OnEnable();
    Initialize();
}

void RouteHintsWidgetView::OnDestroy() {
    // When Hook never got through, there are no listeners to take off and only the base class has
    // work to do.
    if (!hooked_) {
        View::OnDestroy();
        return;
    }
    if (buttonHideShowWidget) {
        buttonHideShowWidget->onClick.RemoveListener(this, &RouteHintsWidgetView::ShowHideWidget);
    }
    if (buttonUnlockHint) {
        buttonUnlockHint->onClick.RemoveListener(this, &RouteHintsWidgetView::UnlockHintButton);
    }
    if (buttonNextHint) {
        buttonNextHint->onClick.RemoveListener(this, &RouteHintsWidgetView::GoToNextHintButton);
    }
    if (buttonPrevHint) {
        buttonPrevHint->onClick.RemoveListener(this, &RouteHintsWidgetView::GoToPrevHintButton);
    }
    if (buttonToggleRadar) {
        buttonToggleRadar->onClick.RemoveListener(this, &RouteHintsWidgetView::ToggleRadar);
    }
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Remove(startGameHandle_);
    }
    View::OnDestroy();
}

Zundrel::Views::IRadarView* RouteHintsWidgetView::RadarView() const {
    // A cast across to an unrelated interface, so it needs the runtime check; it gives null for an
    // unset view or one that does not implement IRadarView.
    return dynamic_cast<Zundrel::Views::IRadarView*>(radarView.Get());
}

Engine::CancellationToken RouteHintsWidgetView::AppToken() const {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken();
}

std::string RouteHintsWidgetView::Localized(const std::string& key) const {
    // Without the service the key itself is shown as the text.
    return localizationService != nullptr ? localizationService->GetLocalizedText(key) : key;
}

// Runs on each enable and each game start, so the panel follows the route chosen by then: hidden
// for none, shown otherwise.
void RouteHintsWidgetView::Initialize() {
    if (routeManager == nullptr) {
        return;
    }
    if (routeManager->CurrentRoute() == kNoRoute) {
        Hide(AppToken()).Forget();
        return;
    }
    Show(AppToken()).Forget();
    if (radarView) {
        radarView->Show(AppToken()).Forget();
    }
}

void RouteHintsWidgetView::ShowHideWidget() {
    if (animator) {
        // Picks the animation from the old state, before the flip below: an open panel plays the
        // close animation. The state flips even without an animator.
        animator->Play(showed_ ? kCloseAnimation : kOpenAnimation);
    }
    showed_ = !showed_;
}

void RouteHintsWidgetView::ShowHint(IRouteMission* mission, IRouteHint* hint) {
    if (mission == nullptr || hint == nullptr) {
        return;
    }
    // Kept before anything is drawn, because the unlock, browse and radar buttons act on this
    // pair.
    routeMission_.Reset(mission);
    routeHint_.Reset(hint);
    if (titleMissionText) {
        titleMissionText->text = Localized(mission->MissionTitle());
    }
    auto* hintButtonView = hintButton.Get();
    if (hint->Unlocked()) {
        if (descriptionHintText) {
            descriptionHintText->text = Localized(hint->HintLocalizationDescription());
        }
        if (iconHint) {
            const IRouteHintData* data = hint->HintData();
            Engine::AssetRef<Engine::Sprite> icon = data != nullptr ? data->Icon() : nullptr;
            // A hint without data or icon hides the image instead of keeping the previous hint's
            // sprite.
            iconHint->SetEnabled(icon != nullptr);
            iconHint->SetSprite(icon);
        }
        if (lockHintText) {
            lockHintText->SetEnabled(false);
        }
        if (buttonUnlockHintContainer) {
            buttonUnlockHintContainer->SetActive(false);
        }
        if (hintButtonView != nullptr) {
            hintButtonView->Hide(AppToken()).Forget();
        }
        // Drawing an unlocked hint also turns the radar switch on, whatever its state was.
        StartRadar(*hint);
        return;
    }
    if (descriptionHintText) {
        // The same text field serves both states: the name while locked, the description once
        // unlocked.
        descriptionHintText->text = Localized(hint->HintLocalizationName());
    }
    if (iconHint) {
        iconHint->SetEnabled(false);
    }
    if (lockHintText) {
        lockHintText->SetEnabled(true);
    }
    if (buttonUnlockHintContainer) {
        buttonUnlockHintContainer->SetActive(true);
    }
    if (hintButtonView != nullptr) {
        hintButtonView->Show(AppToken()).Forget();
    }
    if (radarContainer) {
        radarContainer->SetActive(false);
    }
}

void RouteHintsWidgetView::StartRadar(IRouteHint& hint) {
    if (radarView) {
        radarView->Show(AppToken()).Forget();
    }
    if (radarContainer) {
        radarContainer->SetActive(true);
    }
    if (checkRadar) {
        checkRadar->SetEnabled(true);
    }
    if (routeHintsManager != nullptr) {
        routeHintsManager->DoRadar(hint.RadarElementName(), true);
    }
}

void RouteHintsWidgetView::UnlockHintButton() {
    UnlockHintAsync().Forget();
}

Engine::Task<> RouteHintsWidgetView::UnlockHintAsync() {
    if (!routeMission_ || !routeHint_ || adsService == nullptr) {
        co_return;
    }
    const bool granted = co_await adsService->ShowAndWaitRewardedAd(adPlacementName);
    // Recorded before the check below, so a request that was not granted is traced too.
    Engine::Trace::Record("routeHints", "RouteHintReward",
                          {{"placement", adPlacementName}, {"granted", granted}});
    // The references are tested again because the mission or hint may have gone while the ad was
    // open.
    if (!granted || !routeMission_ || !routeHint_) {
        co_return;
    }
    onUnlockHint_.Invoke(routeMission_->Index(), routeHint_->Index());
    if (audioProvider != nullptr && !unlockHintAudio.empty()) {
        audioProvider->PlaySound(unlockHintAudio);
    }
}

void RouteHintsWidgetView::GoToNextHintButton() {
    if (routeMission_ && routeHint_) {
        // Counts from the hint on show, not from the manager's current one, and leaves the limits
        // to the manager. On the last of 3 hints it asks for 3, which ShowHint clamps to 2; the
        // previous button on hint 0 asks for -1 and gets 0.
        onNextHint_.Invoke(routeMission_->Index(), routeHint_->Index() + 1);
    }
}

void RouteHintsWidgetView::GoToPrevHintButton() {
    if (routeMission_ && routeHint_) {
        onPrevHint_.Invoke(routeMission_->Index(), routeHint_->Index() - 1);
    }
}

void RouteHintsWidgetView::ToggleRadar() {
    if (!checkRadar) {
        return;
    }
    if (checkRadar->enabled()) {
        checkRadar->SetEnabled(false);
        if (routeHintsManager != nullptr) {
            routeHintsManager->StopRadar();
        }
        return;
    }
    if (routeHint_) {
        StartRadar(*routeHint_.Get());
    } else {
        // With no hint received yet there is no target to ask for, so only the mark changes.
        checkRadar->SetEnabled(true);
    }
}

void RouteHintsWidgetPresenter::Hook() {
    RouteHintsWidgetView* view = routeHintsWidgetView.Get();
    // A set manager_ doubles as the mark that hooking is done, so the second call from Start adds
    // nothing.
    if (manager_ || view == nullptr || routeHintsManager == nullptr) {
        return;
    }
    manager_.Reset(routeHintsManager);
    // The handler sits in the manager's event, so it holds a reference that it tests on each call
    // rather than a bare pointer to the view.
    Engine::Ref<RouteHintsWidgetView> viewRef(view);
    updateHandle_ = routeHintsManager->OnUpdateHint().Add([viewRef](IRouteMission* m, IRouteHint* h) {
        if (RouteHintsWidgetView* v = viewRef.Get()) {
            v->ShowHint(m, h);
        }
    });
    IRouteHintsManager* manager = routeHintsManager;
    unlockHandle_ = view->OnUnlockHint().Add([manager](int m, int h) { manager->UnlockHint(m, h); });
    // Next and previous both end in ShowHint, which announces a hint without moving the player's
    // position.
    nextHandle_ = view->OnNextHint().Add([manager](int m, int h) { manager->ShowHint(m, h); });
    prevHandle_ = view->OnPrevHint().Add([manager](int m, int h) { manager->ShowHint(m, h); });
}

void RouteHintsWidgetPresenter::OnDestroy() {
    // Manager and view are tested separately, since either may be gone before the presenter.
    if (IRouteHintsManager* manager = manager_.Get()) {
        manager->OnUpdateHint().Remove(updateHandle_);
    }
    if (RouteHintsWidgetView* view = routeHintsWidgetView.Get()) {
        view->OnUnlockHint().Remove(unlockHandle_);
        view->OnNextHint().Remove(nextHandle_);
        view->OnPrevHint().Remove(prevHandle_);
    }
}

}  // namespace Vorn::Game::Hints::Routes
