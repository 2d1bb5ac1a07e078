#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"

namespace Zundrel::UI::Utilities {

// A bar that shows how far something has got.
class ProgressBarManager : public Engine::Component {
public:
    virtual float CurrentValue() const { return currentValue_; }
    // Shows currentValue out of maxValue (a positive maximum).
    virtual void ShowProgress(float currentValue, float maxValue) = 0;
    virtual void EmptyProgress() = 0;
    // Moves the bar to endValue over duration seconds; nothing waits for it.
    virtual void AnimateProgress(float endValue, float duration) = 0;

private:
    float currentValue_ = 0.0f;  // never written by the base
};

// A progress bar drawn by a slider.
class SliderProgressBarManager final : public ProgressBarManager {
public:
    Engine::Ref<Engine::Slider> slider;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("slider", &SliderProgressBarManager::slider);
    }

    float CurrentValue() const override;
    void ShowProgress(float currentValue, float maxValue) override;
    void EmptyProgress() override;
    // Cubic easing in: slow start, fast end.
    void AnimateProgress(float endValue, float duration) override;

private:
    Engine::Slider* Target() const;
};

}  // namespace Zundrel::UI::Utilities
