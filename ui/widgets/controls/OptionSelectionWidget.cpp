/*
 * Keeps one selected value in step with a list of options. A pick raises the option's event, which
 * Start connects to OnOptionSelected; that stores the value, announces it and then switches the
 * options' feedback. Loads enter through the same method, so picks and loads share one path. The
 * slider variant adds a marker and tells the two apart by whether the value is already in
 * selected.
 */
#include "ui/widgets/controls/OptionSelectionWidget.h"

#include "engine/core/Transform.h"
#include "ui/widgets/controls/UiTweens.h"

namespace Zundrel::UI::Widgets {

// The value is stored before UpdateValue so that a listener calling GetInt sees the new one. With
// options 0, 1 and 2 and a pick of 1, options 0 and 2 are deselected before 1 is selected, so
// feedback shared between options ends in the selected state.
void OptionSelectionWidget::OnOptionSelected(int optionValue) {
    selected = optionValue;
    UpdateValue();
    for (const Engine::Ref<SelectOption>& option : options) {
        if (SelectOption* live = option.Get(); live != nullptr && live->optionValue != selected) {
            live->Deselected();
        }
    }
    for (const Engine::Ref<SelectOption>& option : options) {
        if (SelectOption* live = option.Get(); live != nullptr && live->optionValue == selected) {
            live->Selected();
            break;
        }
    }
}

// Also null for a position inside the list whose option no longer exists, so callers must test the
// result.
SelectOption* OptionSelectionWidget::GetOption(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= options.size()) {
        return nullptr;
    }
    return options[static_cast<size_t>(id)].Get();
}

// Takes the same route as a click, by raising the option's event. The position only finds the
// option: if the one at position 0 carries value 5, then 5 is selected. Before Start has connected
// the events, this widget does not hear the pick.
void OptionSelectionWidget::SelectOptionAt(int position) {
    if (SelectOption* option = GetOption(position)) {
        option->InteractSelectOption();
    }
}

// Only button options can be switched; for the other kinds the cast gives null and the call does
// nothing.
void OptionSelectionWidget::SetOptionInteractable(int position, bool interactable) {
    if (auto* option = dynamic_cast<SelectOptionsButtonSource*>(GetOption(position))) {
        if (Engine::Button* button = option->button.Get()) {
            button->interactable = interactable;
        }
    }
}

// Storing the value before the call matters to the slider variant: it finds the value already
// selected and snaps its marker instead of sliding it.
void OptionSelectionWidget::RefreshValue() {
    selected = LoadInt();
    OnOptionSelected(selected);
}

void OptionSelectionWidget::Start() {
    for (const Engine::Ref<SelectOption>& option : options) {
        if (SelectOption* live = option.Get()) {
            live->Init();
            live->OnSelectOption().Add(this, &OptionSelectionWidget::OnOptionSelected);
        }
    }
    Widget::Start();
}

void OptionSelectionWidget::DestroyWidget() {
    for (const Engine::Ref<SelectOption>& option : options) {
        if (SelectOption* live = option.Get()) {
            live->OnSelectOption().Remove(this, &OptionSelectionWidget::OnOptionSelected);
            live->DestroyOption();
        }
    }
}

// The comparison must come before the base call, which overwrites selected. With 0 selected, a
// click on 2 differs and slides the marker; a load of 2 has already set selected to 2, so the
// marker jumps.
void OptionSelectionWidgetSlider::OnOptionSelected(int optionValue) {
    SelectOption* option = GetOption(optionValue);
    Engine::SceneObject* marker = slider.Get();
    if (optionValue == selected) {
        if (marker != nullptr && option != nullptr) {
            marker->transform().SetPosition(option->transform().position());
        }
        OptionSelectionWidget::OnOptionSelected(optionValue);
        return;
    }
    OptionSelectionWidget::OnOptionSelected(optionValue);
    Engine::TweenManager* tweens = TweensOf(world());
    if (marker == nullptr || option == nullptr || tweens == nullptr) {
        return;
    }
    // The old slide is stopped where it is, not completed, so the new one starts from the marker's
    // current place. KillAll also stops tweens of the marker that tween_ does not hold.
    tween_.Kill(false);
    tweens->KillAll(marker->transform(), false);
    tween_ = tweens->Move(marker->transform(), option->transform().position(), tweenDuration);
    // The pause state is read once, as the slide starts; without a controller the tween keeps its
    // default update mode.
    if (pauseController != nullptr && pauseController->IsPaused()) {
        tween_.SetUpdate(true);
    }
}

}  // namespace Zundrel::UI::Widgets
