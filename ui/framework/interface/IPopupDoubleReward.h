#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"
#include "ui/framework/interface/IPopupAcceptCancelView.h"

namespace Zundrel::Views {

// Offers to double a reward, shown by its icons; accepting makes the "DoubleRewards" reward request.
class IPopupDoubleReward : public virtual IPopupAcceptCancelView {
public:
    using IPopupAcceptCancelView::ShowAndWaitForAcceptOrCancel;

    // False when cancelled; when accepted, whether the reward request was granted.
    virtual Engine::Task<bool> ShowAndWaitForAcceptOrCancel(
        const std::vector<Engine::AssetRef<Engine::Sprite>>& sprites,
        Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
