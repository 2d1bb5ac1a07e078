#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::UI::Widgets {

// A toggle bound to a bool property. The toggle only reports real changes, so a load raises
// OnUpdateValue only when the stored state differs from what the toggle showed.
class CheckBoxWidget : public Widget, public IBoolWidget {
public:
    Engine::Ref<Engine::Toggle> toggle;  // taken from the same object when not set

    template <class F>
    static void DeclareFields(F& f) {
        Widget::DeclareFields(f);
        f.Field("toggle", &CheckBoxWidget::toggle);
    }

    bool GetBool() const override;
    // Sets the toggle, which raises OnUpdateValue when its state changes.
    void SetBool(bool b) override;
    void RefreshValue() override;
    void SetInteractable(bool interactable) override;

    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool value);
};

// A slider bound to a float property; the slider is the one on the same object.
class SliderWidget : public Widget, public IFloatWidget {
public:
    float GetFloat() const override;
    void RefreshValue() override;
    void SetInteractable(bool interactable) override;

    void Start() override;
    void OnDestroy() override;

    Engine::Slider* Slider() const { return slider_.Get(); }

private:
    void OnValueChanged(float value);

    Engine::Ref<Engine::Slider> slider_;
};

// A text input bound to a string property. Loads set the text silently; the end of an edit announces it.
class InputWidget : public Widget, public IStringWidget {
public:
    std::string GetString() const override;
    void RefreshValue() override;
    void SetInteractable(bool interactable) override;

    void Start() override;
    void OnDestroy() override;

private:
    void OnEndEdit(std::string text);

    Engine::Ref<Engine::InputField> input_;
};

}  // namespace Zundrel::UI::Widgets
