#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "services/interface/IAdsService.h"
#include "ui/framework/interface/IPopupDoubleReward.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"

namespace Zundrel::Views {

// Offers to double a reward: shows the reward icons, and an accept makes the "DoubleRewards" reward
// request.
class PopUpDoubleRewardsView : public PopupAcceptCancelView, public virtual IPopupDoubleReward {
public:
    std::vector<Engine::Ref<Engine::Image>> iconsToShow;

    using PopupAcceptCancelView::ShowAndWaitForAcceptOrCancel;
    // Cancel: false, with no request. Accept: the request's result.
    Engine::Task<bool> ShowAndWaitForAcceptOrCancel(
        const std::vector<Engine::AssetRef<Engine::Sprite>>& sprites,
        Engine::CancellationToken cancellationToken) override;
    // The first slots take the sprites in order and are shown; the rest are hidden; extra sprites are
    // ignored.
    void ShowRewardIcons(const std::vector<Engine::AssetRef<Engine::Sprite>>& _sprites);

    template <class F>
    static void DeclareFields(F& f) {
        PopupAcceptCancelView::DeclareFields(f);
        f.Field("iconsToShow", &PopUpDoubleRewardsView::iconsToShow);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        PopupAcceptCancelView::DeclareInjections(f);
        f.Inject(&PopUpDoubleRewardsView::adsService_);
    }

private:
    Services::IAdsService* adsService_ = nullptr;
};

}  // namespace Zundrel::Views
