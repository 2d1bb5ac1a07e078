/*
 * Offers a rewarded ad through the input scheme's shared rewarded-video control, for a selected
 * object or for an item in the hand. Both buttons look the control up afresh at each step, so a
 * scheme without one makes showing and hiding do nothing. Showing registers ClickView on the
 * control; a tap then starts RequestReward, which raises the click and hide events, waits for the
 * ad and raises OnRewardedVideoShown only if the reward was granted.
 */
#include "game/interaction/reactions/buttons/RewardedVideoButtons.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

namespace {

Views::Input::IGameInputView* RewardView(const Input::IGameInputControllerManager* gameInput) {
    if (gameInput == nullptr || gameInput->GameInputController() == nullptr) {
        return nullptr;
    }
    return gameInput->GameInputController()->RewardedVideoAdView();
}

// Falls back to a default token when there is no provider, so callers can pass the result on
// without a check.
Engine::CancellationToken AppToken(Utils::ICancellationTokenProvider* ctProvider) {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
}

}  // namespace

Engine::Task<> ShowRewardedVideoButtonOnSelect::DoOnSelect(Engine::CancellationToken) {
    Views::Input::IGameInputView* view = RewardView(gameInput);
    if (view != nullptr && MetAllConditions()) {
        view->Show(AppToken(ctProvider)).Forget();
        ListenClicks(*view);
        // Readiness is read at the moment of selection; a missing ads service counts as not ready.
        view->CanInteract(adsService != nullptr && adsService->RewardedVideoReady());
        view->ChangeText(Localized(localizationService, actionName));
        ShownOn(*view, gameObject().name);
    }
    return Engine::CompletedTask();
}

// The control is shared, so it is hidden only if this button was registered on it. If the
// conditions were unmet at selection, no registration exists and the control is left as it is.
Engine::Task<> ShowRewardedVideoButtonOnSelect::DoOnUnselect(Engine::CancellationToken) {
    Engine::Log::Info("UnSelect rewarded video interactable = " + gameObject().name);
    Views::Input::IGameInputView* view = RewardView(gameInput);
    if (view != nullptr && StopListeningClicks(*view)) {  // only while it holds the control
        view->Hide(AppToken(ctProvider)).Forget();
        HiddenFrom(*view, gameObject().name);
    }
    return Engine::CompletedTask();
}

void ShowRewardedVideoButtonOnSelect::ClickView() {
    RequestReward().Forget();
}

Engine::Task<> ShowRewardedVideoButtonOnSelect::RequestReward() {
    // The base raises OnClickView and, with forceUnSelectAfterClickButton set, unselects the
    // object before the ad is requested.
    ShowUIButtonOnSelect::ClickView();
    onHideView_.Invoke();
    if (adsService == nullptr) {
        co_return;
    }
    const bool granted = co_await adsService->ShowAndWaitRewardedAd(kPlacement);
    if (!granted) {
        co_return;
    }
    OnRewardedVideoShown.Invoke();
    if (player != nullptr && player->ItemsSelector() != nullptr) {
        player->ItemsSelector()->UnselectItem();
    }
}

Views::Input::IGameInputView* ShowRewardedVideoButtonOnGrabDrop::View() const {
    return RewardView(gameInput);
}

Engine::CancellationToken ShowRewardedVideoButtonOnGrabDrop::Token() const {
    return AppToken(ctProvider);
}

void ShowRewardedVideoButtonOnGrabDrop::Show() {
    Views::Input::IGameInputView* view = View();
    if (view != nullptr && MetAllConditions()) {
        ShowSteps(*view);
    }
}

// Kept apart from Show so that DoOnUpdate, which has already asked the conditions, does not ask
// them twice.
void ShowRewardedVideoButtonOnGrabDrop::ShowSteps(Views::Input::IGameInputView& view) {
    view.Show(Token()).Forget();
    ListenClicks(view);
    ShownOn(view, gameObject().name);
}

void ShowRewardedVideoButtonOnGrabDrop::Hide() {
    Views::Input::IGameInputView* view = View();
    if (view == nullptr) {
        return;
    }
    view->Hide(Token()).Forget();
    StopListeningClicks(*view);
    HiddenFrom(*view, gameObject().name);
}

void ShowRewardedVideoButtonOnGrabDrop::DoOnDrop() {
    Engine::Log::Info("UnSelect Hint Interactable " + gameObject().name);
    Hide();
}

void ShowRewardedVideoButtonOnGrabDrop::DoOnUpdate() {
    Views::Input::IGameInputView* view = View();
    if (view == nullptr) {
        return;
    }
    // Dropping a registration before ShowSteps adds one keeps the count steady: one held becomes
    // zero, then one again. Without this, each update would add another ClickView call per tap.
    StopListeningClicks(*view);
    if (MetAllConditions()) {
        ShowSteps(*view);
    } else {
        Hide();
    }
}

void ShowRewardedVideoButtonOnGrabDrop::ClickView() {
    RequestReward().Forget();
}

// Unlike the selection button, this leaves the item in the hand after the reward.
Engine::Task<> ShowRewardedVideoButtonOnGrabDrop::RequestReward() {
    onClickView_.Invoke();
    onHideView_.Invoke();
    if (adsService == nullptr) {
        co_return;
    }
    const bool granted = co_await adsService->ShowAndWaitRewardedAd(adPlacementName);
    if (granted) {
        OnRewardedVideoShown.Invoke();
    }
}

}  // namespace Zundrel::Game::Interaction
