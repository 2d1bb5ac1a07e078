#include "ui/framework/helpers/ProgressBars.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"

namespace Zundrel::UI::Utilities {

float SliderProgressBarManager::CurrentValue() const {
    const Engine::Slider* target = Target();
    return target != nullptr ? target->value() : 0.0f;
}

void SliderProgressBarManager::ShowProgress(float currentValue, float maxValue) {
    if (Engine::Slider* target = Target()) {
        target->SetValue(currentValue / maxValue);
    }
}

void SliderProgressBarManager::EmptyProgress() {
    if (Engine::Slider* target = Target()) {
        target->SetValue(0.0f);
    }
}

void SliderProgressBarManager::AnimateProgress(float endValue, float duration) {
    Engine::Slider* target = Target();
    if (target == nullptr) {
        return;
    }
    Engine::TweenManager* tweens = world().Get<Engine::TweenManager>();
    if (tweens == nullptr) {
        Engine::Log::Error("SliderProgressBarManager on '" + gameObject().name +
                           "': the world has no tween manager; the bar jumps to its end value");
        target->SetValue(endValue);
        return;
    }
    const Engine::Ref<Engine::Slider> bar = target;
    tweens
        ->To([bar] { return bar ? bar->value() : 0.0f; },
             [bar](float value) {
                 if (Engine::Slider* s = bar.Get()) {
                     s->SetValue(value);
                 }
             },
             endValue, duration)
        .SetEase(Engine::Ease::InCubic)
        .SetTarget(target);
}

Engine::Slider* SliderProgressBarManager::Target() const {
    Engine::Slider* target = slider.Get();
    if (target == nullptr) {
        Engine::Log::Error("SliderProgressBarManager on '" + gameObject().name +
                           "': field 'slider' is not set");
    }
    return target;
}

}  // namespace Zundrel::UI::Utilities
