#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/widgets/companions/WidgetCheckableEvents.h"
#include "ui/widgets/companions/WidgetSaveProperty.h"
#include "ui/widgets/controls/ControlWidgets.h"
#include "ui/widgets/controls/OptionSelectionWidget.h"

namespace Zundrel::UI::Widgets::Testing {
namespace {

// Each value kind with its save companion: what the player does to the control, and what is stored.
struct SaveCase {
    const char* name;
    std::function<Widget&(WidgetsFixture&, Engine::SceneObject&)> makeWidget;
    std::function<void(Engine::SceneObject&)> change;
    std::string stored;
};

class SavePropertyTest : public WidgetsFixture, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavePropertyTest, TheCompanionStoresEachChangeUnderTheWidgetsProperty) {
    const SaveCase& c = GetParam();
    Engine::SceneObject& object = MakeTappable("Setting", 10, 10);
    Widget& widget = c.makeWidget(*this, object);
    widget.propertyName = "Setting";
    Wake();
    store.values.clear();
    c.change(object);
    EXPECT_EQ(store.values["Setting"], c.stored);
}

template <class W, class S>
Widget& WithCompanion(WidgetsFixture& f, Engine::SceneObject& object) {
    auto& widget = f.Add<W>(object);
    f.Add<S>(object).widget = &widget;
    return widget;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SavePropertyTest,
    ::testing::Values(
        SaveCase{"Bool",
                 [](WidgetsFixture& f, Engine::SceneObject& o) -> Widget& {
                     o.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
                     return WithCompanion<CheckBoxWidget, WidgetSaveBoolProperty>(f, o);
                 },
                 [](Engine::SceneObject& o) { o.GetComponent<Engine::Toggle>()->SetIsOn(true); }, "1"},
        SaveCase{"Int",
                 [](WidgetsFixture& f, Engine::SceneObject& o) -> Widget& {
                     return WithCompanion<OptionSelectionWidget, WidgetSaveIntProperty>(f, o);
                 },
                 [](Engine::SceneObject& o) { o.GetComponent<OptionSelectionWidget>()->OnOptionSelected(2); },
                 "2"},
        SaveCase{"Float",
                 [](WidgetsFixture& f, Engine::SceneObject& o) -> Widget& {
                     o.AddComponent<Engine::Slider>();
                     return WithCompanion<SliderWidget, WidgetSaveFloatProperty>(f, o);
                 },
                 [](Engine::SceneObject& o) { o.GetComponent<Engine::Slider>()->SetValue(0.75f); },
                 std::to_string(0.75f)},
        SaveCase{"String",
                 [](WidgetsFixture& f, Engine::SceneObject& o) -> Widget& {
                     o.AddComponent<Engine::InputField>();
                     return WithCompanion<InputWidget, WidgetSaveStringProperty>(f, o);
                 },
                 [](Engine::SceneObject& o) {
                     auto* field = o.GetComponent<Engine::InputField>();
                     field->ActivateInputField();
                     field->SetText("Zed");
                     field->DeactivateInputField();
                 },
                 "Zed"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Exactly the value 1 achieves the event; 0 and 2 fail it. The companion hears the widget's first load.
TEST_F(WidgetsFixture, AnOptionWidgetAchievesItsEventOnlyForTheValueOne) {
    store.SaveIntProperty("Radar", 1);
    Engine::SceneObject& object = Make("Radar");
    auto& widget = Add<OptionSelectionWidget>(object);
    widget.propertyName = "Radar";
    auto& companion = Add<WidgetAchieveOrFailEvent>(object);
    companion.widget = &widget;
    companion.eventName = "RadarOn";
    Wake();
    const auto radar = level.GetCheckableEvent("RadarOn");
    EXPECT_TRUE(radar->Achieved()) << "the load of 1";
    for (const int value : {0, 1, 2}) {
        widget.OnOptionSelected(value);
        EXPECT_EQ(radar->Achieved(), value == 1) << value;
    }
    EXPECT_FALSE(persistent.GetCheckableEvent("RadarOn")->Achieved());
}

// The persistent forms: a bool switch and an int value, each on the provider that outlives games.
TEST_F(WidgetsFixture, ThePersistentCompanionsSetTheEventsThatOutliveTheGame) {
    Engine::SceneObject& boxObject = MakeTappable("Hints", 10, 10);
    boxObject.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
    auto& box = Add<CheckBoxWidget>(boxObject);
    box.propertyName = "Hints";
    auto& boolCompanion = Add<Vorn::UI::Views::WidgetAchieveOrFailPersistentBoolEvent>(boxObject);
    boolCompanion.widget = &box;
    boolCompanion.eventName = "HintsOn";
    Engine::SceneObject& optionsObject = Make("Mode");
    auto& options = Add<OptionSelectionWidget>(optionsObject);
    options.propertyName = "Mode";
    auto& intCompanion = Add<WidgetAchieveOrFailPersistentEvent>(optionsObject);
    intCompanion.widget = &options;
    intCompanion.eventName = "ModeOne";
    Wake();

    box.SetBool(true);
    options.OnOptionSelected(1);
    EXPECT_TRUE(persistent.GetCheckableEvent("HintsOn")->Achieved());
    EXPECT_TRUE(persistent.GetCheckableEvent("ModeOne")->Achieved());
    EXPECT_FALSE(level.GetCheckableEvent("HintsOn")->Achieved());
    box.SetBool(false);
    options.OnOptionSelected(2);
    EXPECT_FALSE(persistent.GetCheckableEvent("HintsOn")->Achieved());
    EXPECT_FALSE(persistent.GetCheckableEvent("ModeOne")->Achieved());
}

}  // namespace
}  // namespace Zundrel::UI::Widgets::Testing
