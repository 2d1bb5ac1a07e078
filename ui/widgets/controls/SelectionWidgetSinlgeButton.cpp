/*
 * Runs a choice that one button steps through. A click raises the value after the shown one; the
 * widget brings it into range, announces it and hands the entry back to the button, which stores
 * the value and updates its icon and label. The button's optionValue and the widget's selected
 * therefore agree again after each round trip.
 */
#include "ui/widgets/controls/SelectionWidgetSinlgeButton.h"

#include "engine/localization/LocalizedText.h"

namespace Vorn::Code::UISelection {

namespace Engine = Zundrel::Engine;

void SelectOptionsSingleButton::Init() {
    if (Engine::Button* control = button.Get()) {
        control->onClick.RemoveListener(this, &SelectOptionsSingleButton::OnClick);
        control->onClick.AddListener(this, &SelectOptionsSingleButton::OnClick);
    }
}

void SelectOptionsSingleButton::DestroyOption() {
    if (Engine::Button* control = button.Get()) {
        control->onClick.RemoveListener(this, &SelectOptionsSingleButton::OnClick);
    }
}

// The value may run past the end here, because the button does not know the list's length. With
// three entries and 2 shown, a click raises 3; the widget turns it into 0 and Selected writes 0
// back.
void SelectOptionsSingleButton::OnClick() {
    optionValue += 1;
    OnSelectOption().Invoke(optionValue);
}

void SelectOptionsSingleButton::Selected(const std::string& currentKey, int currentValue,
                                         Engine::AssetRef<Engine::Sprite> currentSprite) {
    // The next click counts on from this value, so it must be the entry's index.
    optionValue = currentValue;
    // An entry without a sprite leaves the previous icon in place.
    if (Engine::Image* icon = iconImage.Get(); icon != nullptr && currentSprite != nullptr) {
        icon->SetSprite(std::move(currentSprite));
    }
    if (Engine::Text* label = buttonText.Get()) {
        // A label with a LocalizedText gets the key and leaves the text to that component.
        // Otherwise the translated text is written once, or the key itself when there is no
        // localization service.
        if (auto* localized = label->GetComponent<Engine::LocalizedText>()) {
            localized->SetKey(currentKey);
        } else if (localization != nullptr) {
            label->text = localization->GetLocalizedText(currentKey);
        } else {
            label->text = currentKey;
        }
    }
    SelectOption::Selected();
}

void SelectionWidgetSinlgeButton::OnOptionSelected(int optionValue) {
    // Past the last entry (or a stored value no entry has) the choice wraps to the first.
    const int count = static_cast<int>(optionsToChooseList.size());
    selected = optionValue >= 0 && optionValue < count ? optionValue : 0;
    UpdateValue();
    // The index test fails only for an empty list, where selected is 0 and count is 0; the value
    // is still announced, but there is no entry to show.
    if (SelectOptionsSingleButton* shown = optionButton.Get(); shown != nullptr && selected < count) {
        const OptionsToChoose& entry = optionsToChooseList[static_cast<size_t>(selected)];
        shown->Selected(entry.optionKey, selected, entry.optionSprite);
    }
    onSelectedButton_.Invoke(selected);
}

void SelectionWidgetSinlgeButton::RefreshValue() {
    OnOptionSelected(LoadInt());
}

// The button is held apart from the options list, so the base start would not connect it.
void SelectionWidgetSinlgeButton::Start() {
    if (SelectOptionsSingleButton* shown = optionButton.Get()) {
        shown->Init();
        shown->OnSelectOption().Add(this, &SelectionWidgetSinlgeButton::OnOptionSelected);
    }
    OptionSelectionWidget::Start();
}

// Only the event is disconnected here; the button drops its click listener in its own OnDestroy.
void SelectionWidgetSinlgeButton::DestroyWidget() {
    if (SelectOptionsSingleButton* shown = optionButton.Get()) {
        shown->OnSelectOption().Remove(this, &SelectionWidgetSinlgeButton::OnOptionSelected);
    }
    OptionSelectionWidget::DestroyWidget();
}

}  // namespace Vorn::Code::UISelection
