/*
 * Ties a toggle, a slider and a text field to the widget base. Start finds the control, attaches a
 * listener and then runs Widget::Start; from there a change in the control ends in UpdateValue,
 * while RefreshValue goes the other way and puts the loaded value into the control. Code that
 * touches a control checks its reference first, so a widget without one reads as false, 0 or empty
 * text and ignores writes.
 */
#include "ui/widgets/controls/ControlWidgets.h"

#include "engine/log/Log.h"

namespace Zundrel::UI::Widgets {

bool CheckBoxWidget::GetBool() const {
    const Engine::Toggle* control = toggle.Get();
    return control != nullptr && control->isOn();
}

void CheckBoxWidget::SetBool(bool b) {
    if (Engine::Toggle* control = toggle.Get()) {
        control->SetIsOn(b);
    }
}

void CheckBoxWidget::RefreshValue() {
    if (Engine::Toggle* control = toggle.Get()) {
        control->SetIsOn(LoadBool());
    }
}

void CheckBoxWidget::SetInteractable(bool interactable) {
    if (Engine::Toggle* control = toggle.Get()) {
        control->interactable = interactable;
    }
}

// A toggle set through the fields wins; the lookup on the same object only fills an empty
// reference. The listener goes on before the base start, so a toggle change made during that start
// is already heard.
void CheckBoxWidget::Start() {
    if (!toggle) {
        toggle = GetComponent<Engine::Toggle>();
    }
    if (Engine::Toggle* control = toggle.Get()) {
        control->onValueChanged.AddListener(this, &CheckBoxWidget::OnValueChanged);
    }
    Widget::Start();
}

// Looks for the listener on the toggle held now, so the reference must not be swapped after Start,
// or the old toggle would keep the listener.
void CheckBoxWidget::OnDestroy() {
    if (Engine::Toggle* control = toggle.Get()) {
        control->onValueChanged.RemoveListener(this, &CheckBoxWidget::OnValueChanged);
    }
}

void CheckBoxWidget::OnValueChanged(bool) {
    UpdateValue();
}

float SliderWidget::GetFloat() const {
    const Engine::Slider* control = slider_.Get();
    return control != nullptr ? control->value() : 0.0f;
}

void SliderWidget::RefreshValue() {
    if (Engine::Slider* control = slider_.Get()) {
        control->SetValue(LoadFloat());
    }
}

void SliderWidget::SetInteractable(bool interactable) {
    if (Engine::Slider* control = slider_.Get()) {
        control->interactable = interactable;
    }
}

void SliderWidget::Start() {
    slider_ = GetComponent<Engine::Slider>();
    if (Engine::Slider* control = slider_.Get()) {
        control->onValueChanged.AddListener(this, &SliderWidget::OnValueChanged);
    }
    Widget::Start();
}

void SliderWidget::OnDestroy() {
    if (Engine::Slider* control = slider_.Get()) {
        control->onValueChanged.RemoveListener(this, &SliderWidget::OnValueChanged);
    }
}

// The argument is dropped because UpdateValue takes none; the new number is read back from the
// slider through GetFloat.
void SliderWidget::OnValueChanged(float) {
    UpdateValue();
}

std::string InputWidget::GetString() const {
    const Engine::InputField* control = input_.Get();
    return control != nullptr ? control->text() : std::string();
}

void InputWidget::RefreshValue() {
    if (Engine::InputField* control = input_.Get()) {
        control->SetTextWithoutNotify(LoadString());
    }
}

void InputWidget::SetInteractable(bool interactable) {
    if (Engine::InputField* control = input_.Get()) {
        control->interactable = interactable;
    }
}

// Only the end of an edit is listened to. GetString reads the field's current text, so it can
// return half-typed text that has not been announced yet.
void InputWidget::Start() {
    input_ = GetComponent<Engine::InputField>();
    if (Engine::InputField* control = input_.Get()) {
        control->onEndEdit.AddListener(this, &InputWidget::OnEndEdit);
    }
    Widget::Start();
}

void InputWidget::OnDestroy() {
    if (Engine::InputField* control = input_.Get()) {
        control->onEndEdit.RemoveListener(this, &InputWidget::OnEndEdit);
    }
}

void InputWidget::OnEndEdit(std::string) {
    Engine::Log::Info("On End edit");
    UpdateValue();
}

}  // namespace Zundrel::UI::Widgets
