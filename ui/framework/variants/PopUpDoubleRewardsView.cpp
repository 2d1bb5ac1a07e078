/*
 * Fills the reward icons, runs the inherited accept-or-cancel wait and, on accept, ends with the
 * result of a rewarded advert. True therefore needs both the accept and a successful advert
 * request.
 */
#include "ui/framework/variants/PopUpDoubleRewardsView.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

Engine::Task<bool> PopUpDoubleRewardsView::ShowAndWaitForAcceptOrCancel(
    const std::vector<Engine::AssetRef<Engine::Sprite>>& sprites,
    Engine::CancellationToken cancellationToken) {
    // Done before the wait starts the show, so the popup does not appear with the icons of an
    // earlier offer.
    ShowRewardIcons(sprites);
    const bool accepted =
        co_await PopupAcceptCancelView::ShowAndWaitForAcceptOrCancel(std::move(cancellationToken));
    if (!accepted) {
        co_return false;
    }
    if (adsService_ == nullptr) {
        Engine::Log::Error("Popup '" + gameObject().name +
                           "' has no advert service; the double reward is not granted");
        co_return false;
    }
    co_return co_await adsService_->ShowAndWaitRewardedAd("DoubleRewards");
}

void PopUpDoubleRewardsView::ShowRewardIcons(const std::vector<Engine::AssetRef<Engine::Sprite>>& _sprites) {
    for (size_t i = 0; i < iconsToShow.size(); ++i) {
        Engine::Image* icon = iconsToShow[i].Get();
        if (icon == nullptr) {
            continue;
        }
        Engine::SceneObject& object = icon->gameObject();
        // With three slots and two sprites, slots 0 and 1 are shown and slot 2 is hidden. An unset
        // slot still uses up its index, so its sprite is skipped rather than moved to the next
        // slot.
        if (i < _sprites.size()) {
            if (!object.activeSelf()) {
                object.SetActive(true);
            }
            icon->SetSprite(_sprites[i]);
        } else if (object.activeSelf()) {
            object.SetActive(false);
        }
    }
}

}  // namespace Zundrel::Views
