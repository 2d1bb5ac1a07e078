/*
 * Checks buttons, events, sliders, toggles and input fields by feeding them taps, drags and setter
 * calls and comparing what their listeners record. A test builds its controls in the fixture's
 * world, attaches listeners that append to local vectors or bump local counters, then acts and
 * compares the record, so order and number of calls both count. The listeners capture locals by
 * reference, which is why the table-driven tests destroy their control before the next round.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Zundrel::Engine::Testing {
namespace {

class ControlsTest : public UiFixture {};

// Stands in for an editor-wired target.
class Door : public Component {
public:
    int opened = 0;
    void Open() { ++opened; }
};

TEST_F(ControlsTest, RemovingRunTimeListenersKeepsTheEditorSetOnes) {
    // The persistent call below names its target by this string, so the name has to be registered
    // before the first tap invokes it.
    PersistentMethods::Register<Door>("Door.Open", &Door::Open);
    Door& door = world.CreateObject("door").AddComponent<Door>();
    SceneObject& o = Element("button", 0, 0, 100, 100);
    auto& button = o.AddComponent<Button>();
    button.onClick.persistentCalls.push_back({&door.gameObject(), "Door.Open"});
    std::vector<std::string> calls;
    button.onClick.AddPersistentListener([&calls] { calls.push_back("editor"); });
    const EventHandle first = button.onClick.AddListener([&calls] { calls.push_back("first"); });
    button.onClick.AddListener([&calls] { calls.push_back("second"); });

    Tap(0, {50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"editor", "first", "second"}));
    EXPECT_TRUE(button.onClick.RemoveListener(first));
    EXPECT_FALSE(button.onClick.RemoveListener(first)) << "a handle removes once";
    Tap(0, {50, 50});
    button.onClick.RemoveAllListeners();
    Tap(0, {50, 50});
    // The first tap reaches three listeners, the second two because "first" is gone, and the third
    // just the persistent one, as RemoveAllListeners drops only the run-time ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"editor", "first", "second", "editor", "second", "editor"}));
    EXPECT_EQ(door.opened, 3);
    EXPECT_EQ(button.onClick.runtimeListenerCount(), 0u);
    EXPECT_EQ(button.onClick.persistentListenerCount(), 2u);
}

TEST_F(ControlsTest, ListenersRemovedByObjectAndMethodAndAFailingListenerDoesNotStopTheOthers) {
    Door& door = world.CreateObject("door").AddComponent<Door>();
    UiEvent<> event;
    int after = 0;
    // The throwing listener goes first, so the counts of the two behind it prove that Invoke
    // carries on after logging the exception.
    event.AddListener([] { throw std::runtime_error("boom"); });
    event.AddListener(&door, &Door::Open);
    event.AddListener([&after] { ++after; });
    CaptureSink log;
    event.Invoke();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(door.opened, 1);
    EXPECT_EQ(after, 1);
    // Object and method together identify the listener, so no handle is needed; the door then
    // stays at 1 through the second Invoke.
    EXPECT_TRUE(event.RemoveListener(&door, &Door::Open));
    event.Invoke();
    EXPECT_EQ(door.opened, 1);
}

TEST_F(ControlsTest, EditorListenerNamingAnUnknownMethodIsLoggedOnce) {
    SceneObject& o = Element("button", 0, 0, 100, 100);
    auto& button = o.AddComponent<Button>();
    button.onClick.persistentCalls.push_back({&o, "Nobody.Nothing"});
    CaptureSink log;
    Tap(0, {50, 50});
    Tap(0, {50, 50});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Button 'button'.onClick"));
    EXPECT_TRUE(log.Contains("Nobody.Nothing"));
}

TEST_F(ControlsTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    SceneObject& panel = Element("panel", 0, 0, 400, 400);
    auto& group = panel.AddComponent<CanvasGroup>();
    SceneObject& o = Element("button", panel, 0, 0, 100, 100);
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    Tap(0, {50, 50});
    button.interactable = false;
    Tap(0, {50, 50});
    button.interactable = true;
    group.interactable = false;
    Tap(0, {50, 50});
    group.interactable = true;
    // Both flags are true again, so the release point outside the 100 by 100 button is the one
    // thing left that can withhold this click.
    events.PointerDown(0, {50, 50});
    events.PointerUp(0, {300, 300});  // released elsewhere
    EXPECT_EQ(clicks, 1);
}

struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float expected;
    // Notifications expected from two equal SetValue calls, starting at min. Setting -3 in 0..1
    // clamps to 0, which is already the value, hence none.
    int events;
};

TEST_F(ControlsTest, SliderClampsRoundsAndRaisesOnlyOnChange) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. In 1..99 a set of 0.2
    // ends at 1 rather than 0, as the result must stay in range.
    const SliderCase cases[] = {
        {0, 1, false, 0.25f, 0.25f, 1}, {0, 1, false, 2.0f, 1.0f, 1}, {0, 1, false, -3.0f, 0.0f, 0},
        {1, 99, true, 17.6f, 18.0f, 1}, {1, 99, true, 0.2f, 1.0f, 0}, {0, 10, true, 0.4f, 0.0f, 0},
        {0, 10, true, 2.5f, 2.0f, 1},   {0, 10, true, 3.5f, 4.0f, 1},
    };
    for (const SliderCase& c : cases) {
        SceneObject& o = Element("slider", 0, 0, 100, 20);
        auto& slider = o.AddComponent<Slider>();
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValueWithoutNotify(c.min);
        std::vector<float> seen;
        slider.onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
        slider.SetValue(c.set);
        slider.SetValue(c.set);  // the same again: no event
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        EXPECT_EQ(static_cast<int>(seen.size()), c.events) << c.min << ".." << c.max << " set " << c.set;
        // The listener refers to seen, which dies with this round, and the next slider takes the
        // same rectangle.
        world.DestroyImmediate(o);
    }
}

TEST_F(ControlsTest, SliderRangeChangesReclampTheValueAndPointersSetIt) {
    SceneObject& o = Element("slider", 100, 100, 200, 20);
    auto& slider = o.AddComponent<Slider>();
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    // Set before the listener is attached, so the 8 is not recorded; lowering the maximum to 5
    // then pulls the value down and does notify.
    slider.SetValue(8.0f);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
    slider.SetMaxValue(5.0f);
    EXPECT_EQ(seen, (std::vector<float>{5.0f}));
    events.PointerDown(0, {150, 110});  // a quarter along
    events.PointerMove(0, {152, 110});  // slider drags need no threshold
    events.PointerMove(0, {400, 110});  // beyond the end
    events.PointerUp(0, {400, 110});
    // The slider spans x 100 to 300. The press at 150 gives 0.25 * 5 = 1.25, rounded to 1; 152
    // gives 1.3, still 1 and so no event; 400 is held at the end, 5.
    EXPECT_EQ(seen, (std::vector<float>{5.0f, 1.0f, 5.0f}));
}

TEST_F(ControlsTest, TogglesRaiseOnChangeAndAGroupKeepsOneOn) {
    SceneObject& groupObject = Element("options", 0, 0, 300, 100, false);
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<std::string> seen;
    Toggle* toggles[3] = {};
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = Element(Named("t", i), groupObject, 100.0f * i, 0, 100, 100);
        Toggle& t = o.AddComponent<Toggle>();
        t.SetIsOnWithoutNotify(false);
        t.SetGroup(&group);
        t.onValueChanged.AddListener(
            [&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles[i] = &t;
    }
    group.EnsureValidState();  // as at Start: none was on, so the first one is
    EXPECT_EQ(seen, (std::vector<std::string>{"0on"}));
    seen.clear();
    Tap(0, {150, 50});  // t1
    Tap(0, {150, 50});  // t1 again: it is the only one on and switching off is not allowed
    toggles[2]->SetIsOn(true);
    // The toggle that goes off reports before the one that comes on, whether by tap or by SetIsOn.
    // The second tap on t1 leaves no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"0off", "1on", "1off", "2on"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    seen.clear();
    group.allowSwitchOff = true;
    Tap(0, {250, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"2off"}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

struct FieldCase {
    InputField::ContentType type;
    // 0 sets no limit, as the first row of the table shows.
    int limit;
    const char* typed;
    const char* expected;
};

TEST_F(ControlsTest, InputFieldKeepsItsTextValidAndWithinTheLimit) {
    using T = InputField::ContentType;
    // A character that would break the type is dropped and the rest kept: a minus survives only in
    // front, a second decimal point goes. Name also changes letters: leading and doubled spaces
    // vanish and words start with a capital, so "jOHN" becomes "John".
    const FieldCase cases[] = {
        {T::Standard, 0, "hello world", "hello world"},
        {T::Standard, 5, "hello world", "hello"},
        {T::Standard, 3, "ñandú", "ñan"},  // the limit counts characters, not bytes
        {T::Standard, 0, "two\nlines", "twolines"},
        {T::IntegerNumber, 0, "-12-3a4", "-1234"},
        {T::DecimalNumber, 0, "3.14.15", "3.1415"},
        {T::Pin, 4, "12ab3456", "1234"},
        {T::Alphanumeric, 0, "a_b-c 9", "abc9"},
        {T::Name, 0, "  jOHN  o'neil", "John O'neil"},
        {T::EmailAddress, 0, "a..b@@c.d e", "a.b@c.de"},
    };
    for (const FieldCase& c : cases) {
        SceneObject& o = Element("field", 0, 0, 100, 30);
        auto& field = o.AddComponent<InputField>();
        field.contentType = c.type;
        field.SetCharacterLimit(c.limit);
        std::vector<std::string> changes;
        field.onValueChanged.AddListener([&changes](const std::string& s) { changes.push_back(s); });
        field.SetText(c.typed);
        EXPECT_EQ(field.text(), c.expected) << c.typed;
        // Exactly one entry, already filtered: the raw input is not reported first.
        EXPECT_EQ(changes, (std::vector<std::string>{c.expected})) << c.typed;
        world.DestroyImmediate(o);
    }
}

TEST_F(ControlsTest, InputFieldEditsThroughTheOnScreenKeyboard) {
    Input input;
    world.Set<Input>(&input);
    SceneObject& o = Element("code", 0, 0, 200, 50);
    auto& field = o.AddComponent<InputField>();
    field.contentType = InputField::ContentType::IntegerNumber;
    field.SetCharacterLimit(4);
    field.SetTextWithoutNotify("7");
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&changes](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.AddListener([&ends](const std::string& s) { ends.push_back(s); });

    Tap(0, {50, 25});
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(input.keyboardVisible());
    EXPECT_EQ(input.keyboardRequest().type, KeyboardType::NumberPad);
    EXPECT_EQ(input.keyboardRequest().text, "7");
    // The keyboard hands over the whole text, which replaces the old "7" rather than extending it.
    // The x is not a digit, so the field ends up with "712".
    input.KeyboardText("7x12");
    field.Update();
    // Six digits are cut to the limit of four. Finishing reports both a change and an end of edit,
    // and drops the focus.
    input.KeyboardDone("123456");
    field.Update();
    EXPECT_EQ(changes, (std::vector<std::string>{"712", "1234"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"1234"}));
    EXPECT_FALSE(field.isFocused());

    Tap(0, {50, 25});
    input.KeyboardText("99");
    field.Update();
    input.KeyboardCancel();
    field.Update();
    EXPECT_EQ(field.text(), "1234") << "a dismissed keyboard puts the old text back";
    EXPECT_EQ(ends.back(), "1234");
    // input is local and dies before the fixture's world does, so the world must not keep the
    // pointer.
    world.Set<Input>(nullptr);
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
