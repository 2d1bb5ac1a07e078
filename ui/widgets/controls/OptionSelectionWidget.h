#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/IPauseController.h"
#include "ui/widgets/controls/SelectOption.h"
#include "ui/widgets/interface/IOptionSelection.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::UI::Widgets {

// A row of options bound to an int property: the option whose value equals the stored one is selected.
// Every load announces the value, so the screens and companions always hear it once per load.
class OptionSelectionWidget : public Widget, public IIntWidget, public IOptionSelection {
public:
    int selected = 0;
    std::vector<Engine::Ref<SelectOption>> options;

    template <class F>
    static void DeclareFields(F& f) {
        Widget::DeclareFields(f);
        f.Field("selected", &OptionSelectionWidget::selected);
        f.Field("options", &OptionSelectionWidget::options);
    }

    int GetInt() const override { return selected; }
    void SetInt(int v) override { selected = v; }
    // Selects the first option of that value and deselects the others; none matching leaves all deselected.
    virtual void OnOptionSelected(int optionValue);
    // The option at list position id (not the option of value id); null outside the list.
    SelectOption* GetOption(int id) const;

    int SelectedOption() const override { return selected; }
    void SelectOptionAt(int position) override;
    void SetOptionInteractable(int position, bool interactable) override;
    Engine::Event<>& OnSelectionChanged() override { return OnUpdateValue(); }

    void RefreshValue() override;
    void SetInteractable(bool) override {}

    void Start() override;
    void OnDestroy() override { DestroyWidget(); }

protected:
    virtual void DestroyWidget();
};

// Options laid out along a track, with a marker that slides onto the selected one (snapping when a
// load or a click names the option already selected).
class OptionSelectionWidgetSlider : public OptionSelectionWidget {
public:
    Engine::Ref<Engine::SceneObject> slider;  // the marker
    float tweenDuration = 0.25f;

    template <class F>
    static void DeclareFields(F& f) {
        OptionSelectionWidget::DeclareFields(f);
        f.Field("slider", &OptionSelectionWidgetSlider::slider);
        f.Field("tweenDuration", &OptionSelectionWidgetSlider::tweenDuration, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&OptionSelectionWidgetSlider::pauseController);
    }

    // Its options carry the values 0, 1, 2 ... in list order: values are taken as positions.
    void OnOptionSelected(int optionValue) override;
    void RefreshValue() override { OptionSelectionWidget::RefreshValue(); }

    Game::IPauseController* pauseController = nullptr;  // injected

private:
    Engine::Tween tween_;  // the running slide
};

}  // namespace Zundrel::UI::Widgets
