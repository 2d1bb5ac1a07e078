/*
 * Fills the type registry with the widget toolkit's components, each under the string by which
 * scene files name it. Types that receive services from outside go through
 * RegisterInjectableComponent, and the others through RegisterComponent. The string is independent
 * of the C++ class: a class can be renamed without touching scenes, but a changed string no longer
 * matches the scenes that use the old one. The strings carry no namespace, so Zundrel and Vorn
 * classes share one set of names.
 */
#include "ui/widgets/WidgetTypes.h"

#include "engine/di/Container.h"
#include "ui/widgets/buttons/ButtonReactions.h"
#include "ui/widgets/buttons/ClickSounds.h"
#include "ui/widgets/companions/WidgetCheckableEvents.h"
#include "ui/widgets/companions/WidgetSaveProperty.h"
#include "ui/widgets/controls/ControlWidgets.h"
#include "ui/widgets/controls/OptionSelectionWidget.h"
#include "ui/widgets/controls/SelectOption.h"
#include "ui/widgets/controls/SelectionWidgetSinlgeButton.h"
#include "ui/widgets/controls/WidgetInteractResponses.h"
#include "ui/widgets/interface/CustomCheckboxWidget.h"
#include "ui/widgets/tools/OnUpdateWidgets.h"

namespace Zundrel::UI::Widgets {

void RegisterWidgetTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<CheckBoxWidget>(registry, "CheckBoxWidget");
    RegisterInjectableComponent<SliderWidget>(registry, "SliderWidget");
    RegisterInjectableComponent<InputWidget>(registry, "InputWidget");
    RegisterInjectableComponent<CustomCheckboxWidget>(registry, "CustomCheckboxWidget");
    RegisterInjectableComponent<OptionSelectionWidget>(registry, "OptionSelectionWidget");
    RegisterInjectableComponent<OptionSelectionWidgetSlider>(registry, "OptionSelectionWidgetSlider");
    // The string repeats the spelling of the class name exactly, and scene files have to use that
    // same spelling.
    RegisterInjectableComponent<Vorn::Code::UISelection::SelectionWidgetSinlgeButton>(
        registry, "SelectionWidgetSinlgeButton");

    registry.RegisterComponent<SelectOption>("SelectOption");
    registry.RegisterComponent<SelectOptionsButtonSource>("SelectOptionsButtonSource");
    registry.RegisterComponent<SelectOptionsToggleSource>("SelectOptionsToggleSource");
    // Of these four option types, only this one is registered as injectable.
    RegisterInjectableComponent<Vorn::Code::UISelection::SelectOptionsSingleButton>(
        registry, "SelectOptionsSingleButton");

    registry.RegisterComponent<BasicWidgetInteractResponse>("BasicWidgetInteractResponse");
    registry.RegisterComponent<ActivateFeedbackWidgetInteractResponse>(
        "ActivateFeedbackWidgetInteractResponse");
    registry.RegisterComponent<ColorFeedbackWidgetInteractResponse>("ColorFeedbackWidgetInteractResponse");
    registry.RegisterComponent<ImageColorFeedbackWidgetInteractResponse>(
        "ImageColorFeedbackWidgetInteractResponse");
    registry.RegisterComponent<SpriteChangeFeedbackWidgetInteractResponse>(
        "SpriteChangeFeedbackWidgetInteractResponse");
    registry.RegisterComponent<UpdateImageFeedbackWidgetInteractResponse>(
        "UpdateImageFeedbackWidgetInteractResponse");
    registry.RegisterComponent<UpdateTextFeedbackWidgetInteractResponse>(
        "UpdateTextFeedbackWidgetInteractResponse");
    // The only interact response registered as injectable; a response that starts to declare
    // injections has to move to this call as well.
    RegisterInjectableComponent<MovementFeedbackWidgetInteractResponse>(
        registry, "MovementFeedbackWidgetInteractResponse");

    // One save companion for each value type. The name chosen in a scene must suit the widget on
    // the same object: WidgetSaveIntProperty beside a widget without an int interface logs an
    // error and saves nothing.
    RegisterInjectableComponent<WidgetSaveBoolProperty>(registry, "WidgetSaveBoolProperty");
    RegisterInjectableComponent<WidgetSaveIntProperty>(registry, "WidgetSaveIntProperty");
    RegisterInjectableComponent<WidgetSaveFloatProperty>(registry, "WidgetSaveFloatProperty");
    RegisterInjectableComponent<WidgetSaveStringProperty>(registry, "WidgetSaveStringProperty");
    RegisterInjectableComponent<WidgetAchieveOrFailEvent>(registry, "WidgetAchieveOrFailEvent");
    // Inherits its field and injection declarations from WidgetAchieveOrFailEvent, so a scene
    // fills the same `widget` and `eventName` fields; its own name is what selects the bool
    // behaviour.
    RegisterInjectableComponent<Vorn::UI::Views::WidgetAchieveOrFailPersistentBoolEvent>(
        registry, "WidgetAchieveOrFailPersistentBoolEvent");
    // Not derived from WidgetAchieveOrFailEvent, though its fields have the same names; a field
    // added to one has to be added to the other separately.
    RegisterInjectableComponent<WidgetAchieveOrFailPersistentEvent>(registry,
                                                                    "WidgetAchieveOrFailPersistentEvent");

    registry.RegisterComponent<Tools::WidgetUpdateCondition>("WidgetUpdateCondition");
    registry.RegisterComponent<Tools::UpdateWidgetBasic>("UpdateWidgetBasic");
    registry.RegisterComponent<Tools::WidgetUpdateSpriteOnCheckbox>("WidgetUpdateSpriteOnCheckbox");
    registry.RegisterComponent<Tools::WidgetUpdateTextOnCheckbox>("WidgetUpdateTextOnCheckbox");
    RegisterInjectableComponent<Tools::UpdateTextsOnUpdateWidget>(registry, "UpdateTextsOnUpdateWidget");
    RegisterInjectableComponent<Vorn::UI::Views::VornUpdateTextsOnUpdateWidget>(
        registry, "VornUpdateTextsOnUpdateWidget");

    // These three declare fields but no injections, so the plain call is enough. The sound
    // components below declare an optional audio provider and therefore need the injectable one.
    registry.RegisterComponent<MoveToOnPressButton>("MoveToOnPressButton");
    registry.RegisterComponent<MoveToOnReleaseButton>("MoveToOnReleaseButton");
    registry.RegisterComponent<DisableObjectOnClick>("DisableObjectOnClick");
    RegisterInjectableComponent<PlaySoundOnClick>(registry, "PlaySoundOnClick");
    RegisterInjectableComponent<PlaySoundOnClickCheckbox>(registry, "PlaySoundOnClickCheckbox");
    RegisterInjectableComponent<PlaySoundOnClickCheckboxAndUncheck>(registry,
                                                                    "PlaySoundOnClickCheckboxAndUncheck");
    RegisterInjectableComponent<PlaySoundOnSlider>(registry, "PlaySoundOnSlider");
}

}  // namespace Zundrel::UI::Widgets
