/*
 * Turns presses of a contextual button into game actions. The base class follows the button's show
 * and hide events from Awake to OnDestroy and holds a click subscription only between a show and
 * the next hide, so OnClickButton runs only for a visible button. Derived classes supply
 * OnClickButton, and those that override Awake or OnDestroy call the base first, since the base
 * does the subscribing. The subscribed callbacks capture the component itself, so each handle has
 * to be removed before the component goes.
 */
#include "ui/hud/actions/ActionButtonResponses.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/ICrafteable.h"
#include "game/interaction/interface/IExplodable.h"
#include "game/interaction/interface/IFillable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IRewardedVideoShown.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IItemsCrafter.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Views {

using Game::Interaction::IGrabbable;

namespace {

// Without a provider the action still runs, with a default-made token in place of the provider's.
Engine::CancellationToken AppToken(Utils::ICancellationTokenProvider* ctProvider) {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
}

}  // namespace

void ActionButtonResponse::Awake() {
    button_.Reset(button ? button->GetComponent<IShowUIButton>() : nullptr);
    // With no button nothing is subscribed and button_ stays empty; the other methods test it, so
    // the component stays idle. A derived Awake still goes on after this return.
    if (!button_) {
        Engine::Log::Error("Action button response on '" + gameObject().name +
                           "': field 'button' names no contextual button; a press does nothing");
        return;
    }
    showHandle_ = button_->OnShowView().Add([this] { OnShowView(); });
    hideHandle_ = button_->OnHideView().Add([this] { OnHideView(); });
}

void ActionButtonResponse::OnDestroy() {
    if (button_) {
        button_->OnShowView().Remove(showHandle_);
        button_->OnHideView().Remove(hideHandle_);
    }
    // The button may be destroyed while still showing, without a hide event, so the click
    // subscription is dropped here as well.
    OnHideView();
}

void ActionButtonResponse::OnShowView() {
    // One listening per showing: a button shown twice without a hide still answers a press once.
    if (button_ && !listensClicks_) {
        clickHandle_ = button_->OnClickView().Add([this] { OnClickButton(); });
        listensClicks_ = true;
    }
}

// Harmless when repeated: the flag lets the handle be removed once, and a hide without an earlier
// show only leaves the flag false.
void ActionButtonResponse::OnHideView() {
    if (button_ && listensClicks_) {
        button_->OnClickView().Remove(clickHandle_);
    }
    listensClicks_ = false;
}

void ActionButtonCraftResponse::Awake() {
    ActionButtonResponse::Awake();
    grabbable_.Reset(gameObject().GetComponent<IGrabbable>());
}

// The hand's item and the selected item go to the crafter, and the result is placed, activated,
// grabbed and only then told that it was crafted. Any missing player part or selection ends the
// press without effect.
void ActionButtonCraftResponse::OnClickButton() {
    if (player == nullptr || player->ItemsCrafter() == nullptr || player->ItemsSelector() == nullptr ||
        player->ItemsGrabber() == nullptr) {
        return;
    }
    Game::Interaction::ISelectable* selected = player->ItemsSelector()->ItemSelected();
    IGrabbable* selectedItem = selected != nullptr ? selected->Grabbable() : nullptr;
    if (selectedItem == nullptr) {
        return;
    }
    // The position is read before OnCraft, so the result lands where the selected item stood
    // whatever crafting does to that item. An item without a transform gives the origin.
    Engine::Transform* selectedTransform = selectedItem->ItemTransform();
    const Engine::Vector3 place =
        selectedTransform != nullptr ? selectedTransform->position() : Engine::Vector3{0.0f};
    IGrabbable* result = player->ItemsCrafter()->OnCraft(player->ItemsGrabber()->CurrentItem(), selectedItem);
    // A null result means there is nothing to hand over; a result that is this object's own item
    // is left where it is.
    if (result == nullptr || result == grabbable_.Get()) {
        return;
    }
    if (Engine::Transform* resultTransform = result->ItemTransform()) {
        resultTransform->SetPosition(place);
        resultTransform->Owner().SetActive(true);
    }
    // The grab is started but not awaited, so Craft below is called without waiting for the grab
    // to finish.
    player->ItemsGrabber()->GrabItem(result, AppToken(ctProvider)).Forget();
    if (Engine::Transform* resultTransform = result->ItemTransform()) {
        if (auto* crafteable = resultTransform->Owner().GetComponent<Game::Interaction::ICrafteable>()) {
            crafteable->Craft();
        }
    }
}

void ActionButtonExplodeResponse::Awake() {
    ActionButtonResponse::Awake();
    grabbable_.Reset(gameObject().GetComponent<IGrabbable>());
}

void ActionButtonExplodeResponse::OnClickButton() {
    Engine::Transform* itemTransform = grabbable_ ? grabbable_->ItemTransform() : nullptr;
    if (itemTransform == nullptr) {
        return;
    }
    if (auto* explodable = itemTransform->Owner().GetComponent<Game::Interaction::IExplodable>()) {
        explodable->Explode();
    }
}

void ActionButtonInteractResponse::OnClickButton() {
    auto* target = interactable ? interactable->GetComponent<Game::Interaction::IInteractable>() : nullptr;
    if (target == nullptr) {
        Engine::Log::Error("Action button response on '" + gameObject().name +
                           "': field 'interactable' names no interactable");
        return;
    }
    target->Interact(AppToken(ctProvider)).Forget();
}

// The instance is looked up once, at Start, and each later press empties that same one. If the
// facade, the asset or the instance is missing, fillable_ stays empty and presses do nothing.
void ActionButtonUnFillResponse::Start() {
    if (itemsFacade == nullptr || fillableAsset == nullptr) {
        return;
    }
    Engine::SceneObject* instance = itemsFacade->GetGameplayItem(fillableAsset->itemName, false, false);
    fillable_.Reset(instance != nullptr ? instance->GetComponent<Game::Interaction::IFillable>() : nullptr);
}

void ActionButtonUnFillResponse::OnClickButton() {
    if (fillable_) {
        fillable_->UnFill();
    }
}

void ActionButtonRewardedVideoResponse::Awake() {
    ActionButtonResponse::Awake();
    rewarded_.Reset(button ? button->GetComponent<Game::Interaction::IRewardedVideoShown>() : nullptr);
}

void ActionButtonRewardedVideoResponse::OnDestroy() {
    ActionButtonResponse::OnDestroy();
    if (rewarded_ && listensReward_) {
        rewarded_->RewardedVideoShown().Remove(rewardedHandle_);
    }
    listensReward_ = false;
}

// A press achieves nothing yet; it only starts waiting for the reward event. Two presses before
// the reward still leave one subscription, so the event is achieved once.
void ActionButtonRewardedVideoResponse::OnClickButton() {
    if (rewarded_ && !listensReward_) {
        rewardedHandle_ = rewarded_->RewardedVideoShown().Add([this] { OnRewardedVideoShown(); });
        listensReward_ = true;
    }
}

// Unsubscribes before achieving, so a later reward counts only after another press.
void ActionButtonRewardedVideoResponse::OnRewardedVideoShown() {
    if (rewarded_ && listensReward_) {
        rewarded_->RewardedVideoShown().Remove(rewardedHandle_);
    }
    listensReward_ = false;
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(achieveEventOnRewardedVideoShown)->Achieve();
    }
}

}  // namespace Zundrel::Views
