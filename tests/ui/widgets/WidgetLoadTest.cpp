#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/widgets/controls/ControlWidgets.h"
#include "ui/widgets/controls/OptionSelectionWidget.h"
#include "ui/widgets/controls/SelectOption.h"
#include "ui/widgets/controls/SelectionWidgetSinlgeButton.h"
#include "ui/widgets/controls/WidgetInteractResponses.h"
#include "ui/widgets/interface/CustomCheckboxWidget.h"

namespace Zundrel::UI::Widgets::Testing {
namespace {

using Vorn::Code::UISelection::SelectionWidgetSinlgeButton;
using Vorn::Code::UISelection::SelectOptionsSingleButton;

struct CheckBoxCase {
    const char* name;
    std::optional<bool> stored;
    bool toggleInEditor;
    bool shown;
    int announcedAtLoad;
};

class CheckBoxLoadTest : public WidgetsFixture, public ::testing::WithParamInterface<CheckBoxCase> {};

// The toggle reports only real changes, so a load is announced only when it moves the toggle; showing
// the screen again puts the stored state back over what the player left unsaved.
TEST_P(CheckBoxLoadTest, ALoadIsAnnouncedOnlyWhenItMovesTheToggle) {
    const CheckBoxCase& c = GetParam();
    if (c.stored) {
        store.SaveBoolProperty("Tutorial", *c.stored);
    }
    Engine::SceneObject& object = MakeTappable("Tutorial", 10, 10);
    auto& toggle = object.AddComponent<Engine::Toggle>();
    toggle.SetIsOnWithoutNotify(c.toggleInEditor);
    auto& widget = Add<CheckBoxWidget>(object);
    widget.propertyName = "Tutorial";
    int& announced = Count(widget);
    Wake();
    EXPECT_EQ(toggle.isOn(), c.shown);
    EXPECT_EQ(widget.GetBool(), c.shown);
    EXPECT_EQ(announced, c.announcedAtLoad);

    Tap(toggle);
    EXPECT_EQ(toggle.isOn(), !c.shown);
    EXPECT_EQ(announced, c.announcedAtLoad + 1);
    ShowAgain(object);
    EXPECT_EQ(toggle.isOn(), c.shown) << "nothing saved the player's change";
    EXPECT_EQ(announced, c.announcedAtLoad + 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckBoxLoadTest,
                         ::testing::Values(CheckBoxCase{"StoredAsShown", true, true, true, 0},
                                           CheckBoxCase{"StoredUnlikeTheEditor", true, false, true, 1},
                                           CheckBoxCase{"NeverStoredReadsOff", std::nullopt, true, false, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Three options, each marking itself through an activate response when selected.
class OptionsTest : public WidgetsFixture {
protected:
    OptionSelectionWidget& MakeOptions(const std::vector<int>& values) {
        Engine::SceneObject& object = Make("Quality");
        auto& widget = Add<OptionSelectionWidget>(object);
        widget.propertyName = "Quality";
        for (size_t i = 0; i < values.size(); ++i) {
            const std::string name = "Option" + std::to_string(values[i]);
            Engine::SceneObject& optionObject = MakeTappable(name, 10.0f + 110.0f * i, 10, &object);
            auto& option = optionObject.AddComponent<SelectOptionsButtonSource>();
            option.button = &optionObject.AddComponent<Engine::Button>();
            option.optionValue = values[i];
            option.responses = &optionObject;
            marks.push_back(&Make(name + "Mark", &optionObject));
            optionObject.AddComponent<ActivateFeedbackWidgetInteractResponse>().changeActiveStateObject =
                marks.back();
            widget.options.push_back(&option);
        }
        return widget;
    }
    std::vector<bool> Marked() const {
        std::vector<bool> shown;
        for (const Engine::SceneObject* mark : marks) {
            shown.push_back(mark->activeSelf());
        }
        return shown;
    }
    std::vector<Engine::SceneObject*> marks;
};

struct OptionsCase {
    const char* name;
    std::optional<int> stored;
    std::vector<bool> marked;
};

class OptionsLoadTest : public OptionsTest, public ::testing::WithParamInterface<OptionsCase> {};

// Every load announces the value once, whether or not an option matches it.
TEST_P(OptionsLoadTest, ALoadSelectsTheOptionOfTheStoredValueAndAnnouncesIt) {
    const OptionsCase& c = GetParam();
    if (c.stored) {
        store.SaveIntProperty("Quality", *c.stored);
    }
    OptionSelectionWidget& widget = MakeOptions({0, 1, 2});
    int& announced = Count(widget);
    Wake();
    EXPECT_EQ(Marked(), c.marked);
    EXPECT_EQ(widget.GetInt(), c.stored.value_or(0));
    EXPECT_EQ(announced, 1);

    ShowAgain(widget.gameObject());
    EXPECT_EQ(Marked(), c.marked);
    EXPECT_EQ(announced, 2);
    Tap(*widget.options[1]);
    EXPECT_EQ(Marked(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(widget.GetInt(), 1);
    EXPECT_EQ(announced, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsLoadTest,
                         ::testing::Values(OptionsCase{"StoredTwo", 2, {false, false, true}},
                                           OptionsCase{
                                               "NeverStoredIsZero", std::nullopt, {true, false, false}},
                                           OptionsCase{"NoOptionOfThatValue", 7, {false, false, false}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The slider form places a marker on the option: at once when the option is the one already selected,
// else by a slide that runs on unscaled time only when the game was paused as it started.
TEST_F(OptionsTest, TheSliderMarkerSnapsToTheSelectedOptionAndSlidesToAnotherOnTheClockOfTheMoment) {
    Engine::SceneObject& object = Make("Difficulty");
    auto& widget = Add<OptionSelectionWidgetSlider>(object);
    widget.propertyName = "Difficulty";
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& optionObject =
            MakeTappable("Option" + std::to_string(i), 10.0f + 110.0f * i, 10, &object);
        auto& option = optionObject.AddComponent<SelectOptionsButtonSource>();
        option.button = &optionObject.AddComponent<Engine::Button>();
        option.optionValue = i;
        widget.options.push_back(&option);
    }
    Engine::SceneObject& marker = Make("Marker", &object);
    widget.slider = &marker;
    store.SaveIntProperty("Difficulty", 1);
    int& announced = Count(widget);
    Wake();
    const auto at = [](const SelectOption* option) { return option->transform().position(); };
    EXPECT_EQ(marker.transform().position(), at(widget.options[1].Get())) << "a load snaps";

    Tap(*widget.options[1]);
    EXPECT_EQ(marker.transform().position(), at(widget.options[1].Get()));
    EXPECT_EQ(announced, 2) << "a click on the selected option is still announced";

    // The clock stands still; only a slide begun during a pause runs on.
    world.clock.timeScale = 0.0f;
    Tap(*widget.options[2]);
    Frames(10);
    EXPECT_EQ(marker.transform().position(), at(widget.options[1].Get())) << "game time stood still";
    pause.paused = true;
    Tap(*widget.options[0]);
    Frames(10);
    EXPECT_EQ(marker.transform().position(), at(widget.options[0].Get()));
    EXPECT_EQ(widget.GetInt(), 0);
    EXPECT_EQ(announced, 4);
}

// One button steps through three entries and wraps; its label shows the entry's translation.
TEST_F(WidgetsFixture, TheCyclingButtonStepsThroughItsEntriesAndAStoredValueBeyondThemShowsTheFirst) {
    localization.table = {{"mode_ghost", "Ghost"}, {"mode_easy", "Easy"}, {"mode_medium", "Medium"}};
    for (const int stored : {1, 5}) {
        SCOPED_TRACE(stored);
        store.SaveIntProperty("Difficulty", stored);
        Engine::SceneObject& object = Make("Difficulty");
        auto& widget = Add<SelectionWidgetSinlgeButton>(object);
        widget.propertyName = "Difficulty";
        widget.optionsToChooseList = {
            {nullptr, "mode_ghost"}, {nullptr, "mode_easy"}, {nullptr, "mode_medium"}};
        Engine::SceneObject& buttonObject = MakeTappable("Cycle", 10, 10, &object);
        auto& cycle = Add<SelectOptionsSingleButton>(buttonObject);
        cycle.button = &buttonObject.AddComponent<Engine::Button>();
        cycle.buttonText = &Make("Label", &buttonObject).AddComponent<Engine::Text>();
        widget.optionButton = &cycle;
        std::vector<int> shown;
        widget.OnSelectedButton().Add([&shown](int entry) { shown.push_back(entry); });
        Wake();
        std::vector<std::string> labels = {cycle.buttonText->text};
        for (int click = 0; click < 3; ++click) {
            Tap(cycle);
            labels.push_back(cycle.buttonText->text);
        }
        if (stored == 1) {
            EXPECT_EQ(labels, (std::vector<std::string>{"Easy", "Medium", "Ghost", "Easy"}));
            EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
        } else {
            EXPECT_EQ(labels, (std::vector<std::string>{"Ghost", "Easy", "Medium", "Ghost"}));
            EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
        }
        EXPECT_EQ(widget.GetInt(), shown.back());
        world.DestroyImmediate(object);
    }
}

// A custom checkbox is switched by its owner: its own click, its loads and SetEnable stay silent.
TEST_F(WidgetsFixture, ACustomCheckboxClickChangesNothingByItselfAndItsLoadsAreSilent) {
    store.SaveBoolProperty("Skin", true);
    Engine::SceneObject& object = MakeTappable("Skin", 10, 10);
    auto& widget = Add<CustomCheckboxWidget>(object);
    widget.propertyName = "Skin";
    widget.button = &object.AddComponent<Engine::Button>();
    Engine::SceneObject& tick = Make("Tick", &object);
    widget.enabledImage = &tick.AddComponent<Engine::Image>();
    int clicks = 0;
    widget.OnClickCheckboxEvent().Add([&clicks] { ++clicks; });
    int& announced = Count(widget);
    Wake();
    EXPECT_TRUE(widget.GetBool());
    EXPECT_TRUE(tick.activeSelf());

    Tap(widget);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(widget.isOn);
    widget.SetDisable();
    EXPECT_FALSE(tick.activeSelf());
    ShowAgain(object);
    EXPECT_TRUE(widget.isOn) << "the stored state is back";
    EXPECT_EQ(announced, 0);
}

// Loads fill the text silently; the end of an edit announces it.
TEST_F(WidgetsFixture, AnInputIsLoadedSilentlyAndAnnouncedAtTheEndOfAnEdit) {
    Engine::CaptureSink log;
    store.SaveStringProperty("PlayerName", "Ann");
    Engine::SceneObject& object = MakeTappable("Name", 10, 10);
    auto& field = object.AddComponent<Engine::InputField>();
    auto& widget = Add<InputWidget>(object);
    widget.propertyName = "PlayerName";
    int& announced = Count(widget);
    Wake();
    EXPECT_EQ(widget.GetString(), "Ann");
    EXPECT_EQ(announced, 0);

    field.ActivateInputField();
    field.AppendText("a");
    field.DeactivateInputField();
    EXPECT_EQ(widget.GetString(), "Anna");
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(log.Contains("On End edit"));
}

}  // namespace
}  // namespace Zundrel::UI::Widgets::Testing
