/*
 * Brings notifications onto the HUD, keeps them up for their life time and takes them away again.
 * GameNotificationView slides its panel between two marker positions and waits for each slide;
 * GameHUDNotificationView lets the panel rise from a spawn point and returns without waiting. Both
 * hand the waiting to MessageTask and share showing_, which tells whether a notification is up and
 * makes a repeated hide do nothing.
 */
#include "ui/hud/messages/GameNotificationView.h"

#include "engine/core/Transform.h"
#include "engine/trace/Trace.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Views {

namespace {

// How far the HUD notification rises above its spawn position.
constexpr float kRise = 100.0f;

}  // namespace

void GameNotificationView::SetNotificationMessage(const std::string& message) {
    if (Engine::Text* text = textMesh.Get()) {
        text->text = message;
    }
}

Engine::Task<> GameNotificationView::ShowNotification(const std::string& message, float lifeTime,
                                                      Engine::CancellationToken cancellationToken) {
    showing_ = true;
    // Not awaited, so the view appears while the panel is already sliding in.
    Show(cancellationToken).Forget();
    SetNotificationMessage(message);
    Engine::Trace::Record("hud", "Notification", {{"message", message}});
    // The slide is awaited before the countdown starts, so lifeTime excludes it: with a
    // showDuration of 0.5 and a lifeTime of 3, the countdown begins half a second after the slide
    // does.
    co_await Slide(showPosition.Get(), showDuration, cancellationToken);
    co_await MessageTask(lifeTime, cancellationToken);
}

Engine::Task<> GameNotificationView::HideNotification(float hideTime,
                                                      Engine::CancellationToken cancellationToken) {
    if (!showing_) {
        co_return;
    }
    // Cleared before the slide, so a second hide during it returns at once, and a true value
    // afterwards can only come from a newer ShowNotification.
    showing_ = false;
    co_await Slide(hidePosition.Get(), hideTime, cancellationToken);
    if (showing_) {
        co_return;  // a new notification came in while the panel slid out: the view stays
    }
    co_await Hide(cancellationToken);
}

// A timed end takes the same path as a requested hide, only with the view's own hideDuration.
Engine::Task<> GameNotificationView::EndShowing(Engine::CancellationToken cancellationToken) {
    co_await HideNotification(hideDuration, cancellationToken);
}

Engine::Task<> GameNotificationView::Slide(Engine::RectTransform* target, float duration,
                                           Engine::CancellationToken cancellationToken) {
    Engine::RectTransform* panel = notification.Get();
    Engine::TweenManager* tweens = Tweens();
    // Without a panel, a target or a tween manager the slide ends at once, and the callers go
    // straight on to their countdown or hide.
    if (panel == nullptr || target == nullptr || tweens == nullptr) {
        co_return;
    }
    // The target's position is read once, here; a marker that moves during the slide is not
    // followed.
    Engine::Tween slide = tweens->Move(panel->transform(), target->transform().position(), duration);
    slide.SetUpdate(GamePaused());
    co_await Utils::Extensions::DOAsync(slide, cancellationToken);
}

Engine::Task<> GameHUDNotificationView::ShowNotification(const std::string& message, float lifeTime,
                                                         Engine::AssetRef<Engine::Sprite> messageSprite,
                                                         Engine::CancellationToken cancellationToken) {
    showing_ = true;
    Show(showDuration, cancellationToken).Forget();
    SetNotificationMessage(message);
    if (Engine::Image* image = notificationImage.Get()) {
        image->SetSprite(std::move(messageSprite));
    }
    Engine::Trace::Record("hud", "Notification", {{"message", message}});

    Engine::RectTransform* panel = notification.Get();
    Engine::TweenManager* tweens = Tweens();
    if (panel != nullptr && tweens != nullptr) {
        tweens->KillAll(panel->transform(), false);
        const Engine::RectTransform* spawn = spawnPosition.Get();
        // Without a spawn point the rise begins wherever the panel stands now. With a spawn y of
        // -50 the panel ends at -50 + 100 = 50.
        const Engine::Vector2 start =
            spawn != nullptr ? spawn->anchoredPosition() : panel->anchoredPosition();
        panel->SetAnchoredPosition(start);
        // The callbacks outlive this call, so they hold a reference by value and look the panel up
        // each time; once it is gone they do nothing.
        const Engine::Ref<Engine::RectTransform> rising = panel;
        tweens
            ->To(
                [rising] {
                    const Engine::RectTransform* rect = rising.Get();
                    return rect != nullptr ? rect->anchoredPosition().y : 0.0f;
                },
                [rising](float y) {
                    if (Engine::RectTransform* rect = rising.Get()) {
                        // Only y is driven; x is read afresh, so a sideways move made meanwhile is
                        // kept.
                        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
                    }
                },
                start.y + kRise, showDuration)
            .SetEase(ease)
            .SetUpdate(GamePaused())
            .SetTarget(&panel->gameObject());
    }
    if (Engine::RectTransform* container = notificationMessageContainer.Get()) {
        // The new text can change the container's size, so the layout is redone now instead of at
        // the next layout pass.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    }
    MessageTask(lifeTime, cancellationToken).Forget();
    // Nothing here is awaited, so this statement is what makes the function a coroutine.
    co_return;
}

void GameHUDNotificationView::ShowBonusNotification() {
    if (Engine::SceneObject* mark = bonus.Get(); mark != nullptr && !mark->activeSelf()) {
        mark->SetActive(true);
    }
}

void GameHUDNotificationView::HideBonusNotification() {
    if (Engine::SceneObject* mark = bonus.Get(); mark != nullptr && mark->activeSelf()) {
        mark->SetActive(false);
    }
}

// This panel does not slide out, so the time passed in has no effect and Hide alone sets the pace.
Engine::Task<> GameHUDNotificationView::HideNotification(float /*hideTime*/,
                                                         Engine::CancellationToken cancellationToken) {
    if (!showing_) {
        co_return;
    }
    showing_ = false;
    co_await Hide(cancellationToken);
    // Taken down after the hide has ended, so the mark does not vanish ahead of the notification.
    HideBonusNotification();
}

}  // namespace Zundrel::Views
