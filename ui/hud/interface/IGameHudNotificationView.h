#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/ui/UiAssets.h"
#include "ui/hud/interface/IGameNotificationView.h"

namespace Zundrel::Views {

// The HUD's rising notification with a picture and an optional bonus mark.
class IGameHudNotificationView : public virtual IGameNotificationView {
public:
    using IGameNotificationView::ShowNotification;

    // Ends at once, once the rise has started; the notification goes by itself after lifeTime.
    virtual Engine::Task<> ShowNotification(const std::string& message, float lifeTime,
                                            Engine::AssetRef<Engine::Sprite> messageSprite,
                                            Engine::CancellationToken cancellationToken) = 0;
    // Puts the bonus mark up, until the notification goes.
    virtual void ShowBonusNotification() = 0;
};

}  // namespace Zundrel::Views
