#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "ui/hud/interface/IGameHudMessageNotificationView.h"
#include "ui/hud/interface/IGameHudNotificationView.h"
#include "ui/hud/interface/IGameNotificationView.h"
#include "ui/hud/messages/MessageCountdownView.h"

namespace Zundrel::Views {

// A panel that slides from where it rests hidden to where it rests shown, stays for its life time on
// the message countdown, then slides back and the view hides. A notification arriving while one is up
// takes its place and renews the time.
class GameNotificationView : public MessageCountdownView, public virtual IGameNotificationView {
public:
    Engine::Ref<Engine::Text> textMesh;
    Engine::Ref<Engine::RectTransform> notification;  // the sliding panel
    Engine::Ref<Engine::RectTransform> showPosition;  // where the panel rests while shown
    float showDuration = 0.5f;                        // slide-in seconds
    Engine::Ref<Engine::RectTransform> hidePosition;  // where the panel rests while hidden
    float hideDuration = 0.5f;                        // slide-out seconds at the end of the countdown

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("textMesh", &GameNotificationView::textMesh);
        f.Field("notification", &GameNotificationView::notification);
        f.Field("showPosition", &GameNotificationView::showPosition);
        f.Field("showDuration", &GameNotificationView::showDuration, Engine::kNotNegative);
        f.Field("hidePosition", &GameNotificationView::hidePosition);
        f.Field("hideDuration", &GameNotificationView::hideDuration, Engine::kNotNegative);
    }

    void SetNotificationMessage(const std::string& message) override;
    Engine::Task<> ShowNotification(const std::string& message, float lifeTime,
                                    Engine::CancellationToken cancellationToken) override;
    Engine::Task<> HideNotification(float hideTime, Engine::CancellationToken cancellationToken) override;

    // The panel is out (between a show and a hide).
    bool Showing() const { return showing_; }

protected:
    // The panel slides out over hideDuration.
    Engine::Task<> EndShowing(Engine::CancellationToken cancellationToken) override;
    // Moves the panel to the target's world position; like the fades, on unscaled time while paused.
    Engine::Task<> Slide(Engine::RectTransform* target, float duration,
                         Engine::CancellationToken cancellationToken);

    bool showing_ = false;
};

// The HUD's notification: it rises from its spawn position with a picture, the panel's layout fitting
// the new text in the same frame, and fades out with the view's own fade time, taking the bonus mark.
class GameHUDNotificationView : public GameNotificationView, public virtual IGameHudNotificationView {
public:
    using GameNotificationView::ShowNotification;

    Engine::Ref<Engine::RectTransform> spawnPosition;  // the start of the rise
    Engine::Ref<Engine::Image> notificationImage;
    Engine::Ref<Engine::RectTransform> notificationMessageContainer;  // laid out again after the text changes
    Engine::Ease ease = Engine::Ease::OutCirc;
    Engine::Ref<Engine::SceneObject> bonus;  // the bonus mark

    template <class F>
    static void DeclareFields(F& f) {
        GameNotificationView::DeclareFields(f);
        f.Field("spawnPosition", &GameHUDNotificationView::spawnPosition);
        f.Field("notificationImage", &GameHUDNotificationView::notificationImage);
        f.Field("notificationMessageContainer", &GameHUDNotificationView::notificationMessageContainer);
        f.Field("ease", &GameHUDNotificationView::ease);
        f.Field("bonus", &GameHUDNotificationView::bonus);
    }

    Engine::Task<> ShowNotification(const std::string& message, float lifeTime,
                                    Engine::AssetRef<Engine::Sprite> messageSprite,
                                    Engine::CancellationToken cancellationToken) override;
    void ShowBonusNotification() override;
    void HideBonusNotification();
    // Ignores hideTime: the view fades out with its own fade time, then the bonus mark goes.
    Engine::Task<> HideNotification(float hideTime, Engine::CancellationToken cancellationToken) override;
};

// The same notification for messages, found apart from the first one.
class GameHUDNotificationMessageView final : public GameHUDNotificationView,
                                             public IGameHudMessageNotificationView {};

}  // namespace Zundrel::Views
