#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ILocalizationService.h"
#include "ui/widgets/controls/OptionSelectionWidget.h"

namespace Vorn::Code::UISelection {

// One entry of a cycling button: its label key and, when it has one, its icon.
struct OptionsToChoose {
    Zundrel::Engine::AssetRef<Zundrel::Engine::Sprite> optionSprite;
    std::string optionKey;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("optionSprite", &OptionsToChoose::optionSprite);
        f.Field("optionKey", &OptionsToChoose::optionKey);
    }
};

// The single button of a cycling choice: each click asks for the entry after the one it shows.
class SelectOptionsSingleButton : public Zundrel::UI::Widgets::SelectOption {
public:
    Zundrel::Engine::Ref<Zundrel::Engine::Button> button;
    Zundrel::Engine::Ref<Zundrel::Engine::Image> iconImage;  // may be empty
    Zundrel::Engine::Ref<Zundrel::Engine::Text> buttonText;

    template <class F>
    static void DeclareFields(F& f) {
        SelectOption::DeclareFields(f);
        f.Field("button", &SelectOptionsSingleButton::button);
        f.Field("iconImage", &SelectOptionsSingleButton::iconImage);
        f.Field("buttonText", &SelectOptionsSingleButton::buttonText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&SelectOptionsSingleButton::localization);
    }

    void Init() override;
    void DestroyOption() override;
    // Shows the entry: its value, its icon (when given) and its label.
    void Selected(const std::string& currentKey, int currentValue,
                  Zundrel::Engine::AssetRef<Zundrel::Engine::Sprite> currentSprite);
    using SelectOption::Selected;

    Zundrel::Game::Localization::ILocalizationService* localization = nullptr;  // injected

private:
    void OnClick();
};

// A choice shown on one button that steps through its entries, wrapping to the first after the last.
class SelectionWidgetSinlgeButton : public Zundrel::UI::Widgets::OptionSelectionWidget {
public:
    std::vector<OptionsToChoose> optionsToChooseList;
    Zundrel::Engine::Ref<SelectOptionsSingleButton> optionButton;

    template <class F>
    static void DeclareFields(F& f) {
        OptionSelectionWidget::DeclareFields(f);
        f.Field("optionsToChooseList", &SelectionWidgetSinlgeButton::optionsToChooseList);
        f.Field("optionButton", &SelectionWidgetSinlgeButton::optionButton);
    }

    // Raised with the entry shown after each choice.
    Zundrel::Engine::Event<int>& OnSelectedButton() { return onSelectedButton_; }
    int GetSelectedOption() const { return selected; }

    void OnOptionSelected(int optionValue) override;
    void RefreshValue() override;
    void SetInteractable(bool) override {}

    void Start() override;

protected:
    void DestroyWidget() override;

private:
    Zundrel::Engine::Event<int> onSelectedButton_;
};

}  // namespace Vorn::Code::UISelection
