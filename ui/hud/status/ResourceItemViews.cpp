/*
 * Small views that show one resource as a number with an icon, or as a bar with optional text.
 * Callers push values in, and each setter looks up its widget through a Ref and skips the write
 * when that widget is absent. The bar can be set at once or animated by a tween, where Animate
 * builds on ShowTween and adds a step at the end.
 */
#include "ui/hud/status/ResourceItemViews.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

void ResourceItemView::SetAmount(int amount) {
    // Stored before the text lookup, so Amount() is right even when the view has no text.
    m_amount = amount;
    if (Engine::Text* text = amountText.Get()) {
        text->text = std::to_string(amount);
    }
}

void ResourceItemView::SetIcon(Engine::AssetRef<Engine::Sprite> icon) {
    if (Engine::Image* image = iconImage.Get()) {
        image->SetSprite(std::move(icon));
    }
}

void ResourceItemView::SetView(int amount, Engine::AssetRef<Engine::Sprite> icon) {
    gameObject().SetActive(true);
    SetIcon(std::move(icon));
    SetAmount(amount);
}

void ResourceItemView::SetView(const std::string& amount, Engine::AssetRef<Engine::Sprite> icon) {
    gameObject().SetActive(true);
    SetIcon(std::move(icon));
    SetText(amount);
}

// Leaves m_amount alone, so after a SetText the label and Amount() may differ.
void ResourceItemView::SetText(const std::string& amount) {
    gameObject().SetActive(true);
    if (Engine::Text* text = amountText.Get()) {
        text->text = amount;
    }
}

void ResourceItemView::DisableView() {
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

void ResourceItemSliderView::SetAmount(int amount) {
    if (Engine::Text* text = amountText.Get()) {
        text->text = std::to_string(amount);
    }
}

void ResourceItemSliderView::SetIcon(Engine::AssetRef<Engine::Sprite> icon) {
    if (Engine::Image* image = iconImage.Get()) {
        image->SetSprite(std::move(icon));
    }
}

void ResourceItemSliderView::SetData(const std::string& text, float progress) {
    if (Engine::Text* label = amountText.Get()) {
        label->text = text;
    }
    if (Engine::Slider* bar = slider.Get()) {
        bar->SetValue(progress);
    }
}

Engine::Tween ResourceItemSliderView::ShowTween(float duration, float target) {
    return ShowTween(duration, target, {});
}

Engine::Tween ResourceItemSliderView::ShowTween(float duration, float target,
                                                std::function<void()> callback) {
    Engine::TweenManager* tweens = world().Get<Engine::TweenManager>();
    // Both are needed to animate. Without either one the caller gets an empty Tween and the
    // callback is not run.
    if (slider.Get() == nullptr || tweens == nullptr) {
        Engine::Log::Error("ResourceItemSliderView on '" + gameObject().name + "': no slider or no tweens");
        return {};
    }
    // The lambdas hold this Ref rather than the view, so a slider destroyed mid-tween reads as 0
    // and is no longer written.
    const Engine::Ref<Engine::Slider> bar = slider;
    Engine::Tween tween = tweens->To([bar] { return bar ? bar->value() : 0.0f; },
                                     [bar](float v) {
                                         if (bar) {
                                             bar->SetValue(v);
                                         }
                                     },
                                     target, duration);
    // InCubic starts slowly: from 0 to 0.8, the bar stands at 0.1 after half the duration.
    tween.SetEase(Engine::Ease::InCubic).SetTarget(this);
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
    return tween;
}

Engine::Tween ResourceItemSliderView::Animate(float duration, float target) {
    const Engine::Ref<Engine::Slider> bar(slider.Get());
    // With target 1 the bar fills and drops to 0 on completion; with target 0.6 it stays at 0.6.
    return ShowTween(duration, target, [bar, target] {
        if (target >= 1.0f && bar) {
            bar->SetValue(0.0f);
        }
    });
}

}  // namespace Zundrel::Views
