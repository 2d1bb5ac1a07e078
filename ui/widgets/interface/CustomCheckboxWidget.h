#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::UI::Widgets {

// A switch drawn by an image and pressed through a plain button. A click only raises
// OnClickCheckboxEvent: the owner (or a subclass) decides whether the switch changes. Loads never raise
// OnUpdateValue. Header-only, so the skin switches of the settings screens can derive from it.
class CustomCheckboxWidget : public Widget, public IBoolWidget {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> enabledImage;  // shown exactly while on
    bool isOn = false;

    template <class F>
    static void DeclareFields(F& f) {
        Widget::DeclareFields(f);
        f.Field("button", &CustomCheckboxWidget::button);
        f.Field("enabledImage", &CustomCheckboxWidget::enabledImage);
        f.Field("isOn", &CustomCheckboxWidget::isOn);
    }

    Engine::Event<>& OnClickCheckboxEvent() { return onClickCheckboxEvent_; }

    bool GetBool() const override { return isOn; }
    // Stores the state only, without redrawing or an event.
    void SetBool(bool b) override { isOn = b; }
    virtual void CustomUpdate() {
        if (Engine::Image* image = enabledImage.Get()) {
            image->gameObject().SetActive(isOn);
        }
    }
    virtual void CheckboxClicked() { onClickCheckboxEvent_.Invoke(); }
    // Switch and redraw; neither raises OnUpdateValue.
    virtual void SetEnable() {
        isOn = true;
        CustomUpdate();
    }
    virtual void SetDisable() {
        isOn = false;
        CustomUpdate();
    }

    void RefreshValue() override {
        isOn = LoadBool();
        CustomUpdate();
    }
    void SetInteractable(bool interactable) override {
        if (Engine::Button* control = button.Get()) {
            control->interactable = interactable;
        }
    }

    void Start() override {
        if (Engine::Button* control = button.Get()) {
            control->onClick.AddListener(this, &CustomCheckboxWidget::OnButtonClick);
        }
        Widget::Start();
    }
    void OnDestroy() override {
        if (Engine::Button* control = button.Get()) {
            control->onClick.RemoveListener(this, &CustomCheckboxWidget::OnButtonClick);
        }
    }

private:
    void OnButtonClick() { CheckboxClicked(); }

    Engine::Event<> onClickCheckboxEvent_;
};

}  // namespace Zundrel::UI::Widgets
