#pragma once

// Inline definitions of View (included by View.h).

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "ui/framework/interface/ITransparentable.h"

namespace Zundrel::Views {

inline Engine::Task<> View::Show(IWindow* previousWindow, Engine::CancellationToken cancellationToken) {
    previousWindow_ = previousWindow;
    co_await Show(std::move(cancellationToken));
}

inline void View::Start() {
    if (Visible()) {
        return;
    }
    if (!canvasGroup_) {
        canvasGroup_ = GetComponent<Engine::CanvasGroup>();
    }
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->alpha = 0.0f;
    }
    if (logEnabled) {
        Trace("DESACTIVAR " + gameObject().name);
    }
    gameObject().SetActive(false);
}

inline void View::Awake() {
    canvasGroup_ = GetComponent<Engine::CanvasGroup>();
    transform().SetLocalScale(Engine::Vector3(1.0f));
}

inline Engine::Task<> View::Show(Engine::CancellationToken cancellationToken) {
    if (logEnabled) {
        Trace("Show View " + gameObject().name);
    }
    co_await Show(showTimeSeconds, std::move(cancellationToken));
}

inline Engine::Task<> View::Hide(Engine::CancellationToken cancellationToken) {
    if (logEnabled) {
        Trace("Hide View " + gameObject().name);
    }
    co_await Hide(hideTimeSeconds, std::move(cancellationToken));
}

inline Engine::Task<> View::Show(float showSeconds, Engine::CancellationToken cancellationToken) {
    if (Visible()) {
        co_return;
    }
    SetVisible(true);
    if (tweenerShowHide_.IsActive()) {
        // The hide waiting on it resumes here, sees Visible and skips its closing steps.
        tweenerShowHide_.Kill(false);
        if (!Visible()) {
            co_return;  // whoever awaited that hide hid the view again at once
        }
    }
    if (!canvasGroup_) {
        Engine::Log::Warning("Canvas null en " + gameObject().name);
        canvasGroup_ = GetComponent<Engine::CanvasGroup>();
        if (!canvasGroup_) {
            Engine::Log::Error("View '" + gameObject().name +
                               "' has no CanvasGroup on its object: it shows without fading");
        }
    }
    if (logEnabled) {
        Trace(TracePaused("Show View before Tween {0}, Paused = {1}"));
    }
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->blocksRaycasts = true;
    }
    // A local copy: a handler of OnShow may start a hide, which replaces tweenerShowHide_.
    const Engine::Tween fade = ShowTween(showSeconds);
    tweenerShowHide_ = fade;
    onShow_.Invoke();
    co_await Utils::Extensions::DOAsync(fade, std::move(cancellationToken));
    if (Visible()) {
        if (logEnabled) {
            Trace(TracePaused("Show View after Tween {0}, Paused = {1}"));
        }
        if (Engine::CanvasGroup* group = canvasGroup_.Get()) {
            group->interactable = true;
        }
    }
}

inline Engine::Tween View::ShowTween(float duration) {
    if (logEnabled) {
        Trace("ACTIVAR " + gameObject().name);
    }
    gameObject().SetActive(true);
    float target = 1.0f;
    if (GetComponent<ITransparentable>() != nullptr && settings_ != nullptr) {
        target = 1.0f - settings_->Transparency();
    }
    return FadeTo(target, duration);
}

inline Engine::Task<> View::Hide(float hideSeconds, Engine::CancellationToken cancellationToken) {
    if (!Visible()) {
        co_return;
    }
    SetVisible(false);
    if (tweenerShowHide_.IsActive()) {
        // The show waiting on it resumes here, sees Visible false and stays not interactable.
        tweenerShowHide_.Kill(false);
        if (Visible()) {
            co_return;  // whoever awaited that show showed the view again at once
        }
    }
    SetHighLight(false);
    if (!canvasGroup_) {
        canvasGroup_ = GetComponent<Engine::CanvasGroup>();
    }
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    const Engine::Tween fade = HideTween(hideSeconds);
    tweenerShowHide_ = fade;
    if (logEnabled) {
        Trace(TracePaused("Hide View before Tween {0}, Paused = {1}"));
    }
    co_await Utils::Extensions::DOAsync(fade, cancellationToken);
    if (logEnabled) {
        Trace(TracePaused("Hide View after Tween {0}, Paused = {1}"));
    }
    if (Visible()) {
        co_return;  // a show started meanwhile
    }
    if (logEnabled) {
        Trace(TracePaused("DESACTIVAR {0}, Paused = {1}"));
    }
    onHide_.Invoke();
    // A handler of OnHide may have shown the view again; it must not be switched off under it.
    if (Visible()) {
        co_return;
    }
    gameObject().SetActive(false);
    if (IWindow* previous = PreviousWindow()) {
        co_await previous->Show(std::move(cancellationToken));
    }
}

inline Engine::Tween View::HideTween(float duration) {
    return FadeTo(0.0f, duration);
}

inline void View::DoHighLight(Engine::RectTransform* rectTransform, bool highLight) {
    if (rectTransform == nullptr) {
        return;
    }
    Engine::Transform& scaled = rectTransform->transform();
    if (!highLight) {
        dot_.Kill(false);
        scaled.SetLocalScale(Engine::Vector3(1.0f));
        return;
    }
    if (dot_.IsActive()) {
        return;  // one pulse at a time: switching it on again keeps the running one
    }
    Engine::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        return;
    }
    // Adds only its own change each step, so other scale tweens of the rect still apply.
    dot_ =
        tweens
            ->To([] { return 0.0f; },
                 [&scaled, applied = 0.0f](float progress) mutable {
                     scaled.SetLocalScale(scaled.localScale() + Engine::Vector3(0.2f * (progress - applied)));
                     applied = progress;
                 },
                 1.0f, 1.0f)
            .SetEase(Engine::Ease::OutElastic)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetTarget(rectTransform);
}

inline Engine::TweenManager* View::Tweens() const {
    Engine::TweenManager* tweens = world().Get<Engine::TweenManager>();
    if (tweens == nullptr) {
        tweens = Engine::TweenManager::Current();
    }
    if (tweens == nullptr) {
        Engine::Log::Error("View '" + gameObject().name + "': the world has no TweenManager, nothing fades");
    }
    return tweens;
}

inline Engine::Tween View::FadeTo(float alpha, float duration) {
    Engine::CanvasGroup* group = canvasGroup_.Get();
    if (group == nullptr) {
        return {};
    }
    Engine::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        return {};
    }
    Engine::Tween fade = tweens
                             ->To([group] { return group->alpha; },
                                  [group](float value) { group->alpha = value; }, alpha, duration)
                             .SetEase(Engine::Ease::Linear)
                             .SetTarget(group);
    if (GamePaused()) {
        fade.SetUpdate(true);
    }
    return fade;
}

inline void View::Trace(std::string_view text) const {
    Engine::Log::Info(text);
}

inline std::string View::TracePaused(std::string_view format) const {
    std::string text(format);
    const auto put = [&text](std::string_view placeholder, std::string_view value) {
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) {
            text.replace(at, placeholder.size(), value);
        }
    };
    put("{0}", gameObject().name);
    put("{1}", GamePaused() ? "True" : "False");
    return text;
}

inline IWindow* View::PreviousWindow() const {
    return previousWindow_.Get();  // null once the previous window was destroyed
}

}  // namespace Zundrel::Views
