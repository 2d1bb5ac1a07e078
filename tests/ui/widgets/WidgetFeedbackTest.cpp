#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetsFixture.h"
#include "ui/widgets/buttons/ButtonReactions.h"
#include "ui/widgets/buttons/ClickSounds.h"
#include "ui/widgets/controls/ControlWidgets.h"
#include "ui/widgets/controls/OptionSelectionWidget.h"
#include "ui/widgets/controls/SelectOption.h"
#include "ui/widgets/controls/WidgetInteractResponses.h"
#include "ui/widgets/tools/OnUpdateWidgets.h"

namespace Zundrel::UI::Widgets::Testing {
namespace {

namespace Tools = Widgets::Tools;

// Every kind of feedback on one responses object, switched by its option.
TEST_F(WidgetsFixture, AnOptionSwitchesEveryResponseOnItsResponsesObject) {
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const auto on = std::make_shared<Engine::Sprite>();
    const auto off = std::make_shared<Engine::Sprite>();
    Engine::SceneObject& feedback = Make("Feedback");
    Engine::SceneObject& mark = Make("Mark", &feedback);
    auto& label = Make("Label", &feedback).AddComponent<Engine::Text>();
    auto& localized = label.gameObject().AddComponent<Engine::LocalizedText>();
    auto& picture = Make("Picture", &feedback).AddComponent<Engine::Image>();
    auto& icon = Make("Icon", &feedback).AddComponent<Engine::Image>();
    feedback.AddComponent<ActivateFeedbackWidgetInteractResponse>().changeActiveStateObject = &mark;
    auto& colour = feedback.AddComponent<ColorFeedbackWidgetInteractResponse>();
    colour.text = &label;
    colour.selectedColor = red;
    colour.deselectedColor = grey;
    auto& tint = feedback.AddComponent<ImageColorFeedbackWidgetInteractResponse>();
    tint.image = &picture;
    tint.selectedColor = red;
    tint.deselectedColor = grey;
    auto& sprite = feedback.AddComponent<SpriteChangeFeedbackWidgetInteractResponse>();
    sprite.image = &icon;
    sprite.selectedSprite = on;
    sprite.deselectedSprite = off;
    auto& term = feedback.AddComponent<UpdateTextFeedbackWidgetInteractResponse>();
    term.text = &label;
    term.key = "option_chosen";
    auto& option = Make("Option").AddComponent<SelectOption>();
    option.responses = &feedback;
    Wake();

    option.Selected();
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_EQ(label.color, red);
    EXPECT_EQ(picture.color, red);
    EXPECT_EQ(icon.sprite(), on);
    EXPECT_EQ(localized.key(), "option_chosen");
    option.Deselected();
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_EQ(label.color, grey);
    EXPECT_EQ(picture.color, grey);
    EXPECT_EQ(icon.sprite(), off);
    EXPECT_EQ(localized.key(), "option_chosen") << "deselecting leaves the term";
}

// A new slide first completes the one running, so a quick select and deselect passes the selected spot.
TEST_F(WidgetsFixture, TheMovementFeedbackCompletesTheRunningSlideBeforeTheNext) {
    Engine::SceneObject& object = MakeTappable("Tab", 0, 0);
    auto& move = Add<MovementFeedbackWidgetInteractResponse>(object);
    move.moveTransform = object.GetComponent<Engine::RectTransform>();
    move.selectedPosition = {0.0f, 40.0f, 0.0f};
    move.deselectedPosition = {0.0f, 0.0f, 0.0f};
    Wake();
    move.Select();
    Frames(1);
    move.Deselect();
    EXPECT_EQ(move.moveTransform->anchoredPosition(), Engine::Vector2(0.0f, 40.0f));
    Frames(4);
    EXPECT_EQ(move.moveTransform->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
}

// The rule lines of the chosen difficulty, texts left over hidden; the route supplies the last line.
TEST_F(WidgetsFixture, TheDifficultyRulesFollowTheWidgetAndTakeTheRoutesLastRule) {
    localization.translate = [](std::string_view key) { return "T(" + std::string(key) + ")"; };
    Engine::SceneObject& object = Make("Difficulty");
    auto& widget = Add<OptionSelectionWidget>(object);
    widget.propertyName = "Difficulty";
    auto& rules = Add<Vorn::UI::Views::VornUpdateTextsOnUpdateWidget>(object);
    rules.widget = &widget;
    rules.gameDifficulties = {{Data::DifficultyMode::Ghost, {"ghost_a", "route"}},
                              {Data::DifficultyMode::Easy, {"easy_a", "easy_b", "route"}}};
    std::vector<Engine::Text*> lines;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& row = Make("Row" + std::to_string(i), &object);
        lines.push_back(&Make("Line", &row).AddComponent<Engine::Text>());
        rules.texts.push_back(lines.back());
    }
    const auto shown = [&] {
        std::vector<std::string> out;
        for (Engine::Text* line : lines) {
            out.push_back(line->gameObject().ParentObject()->activeSelf() ? line->text : "-");
        }
        return out;
    };
    store.SaveIntProperty("Difficulty", 1);
    Wake();
    EXPECT_EQ(shown(), (std::vector<std::string>{"T(easy_a)", "T(easy_b)", "T(route)"}));
    widget.OnOptionSelected(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"T(ghost_a)", "T(route)", "-"}));
    rules.ModifyLastRule("route_rules_1");
    EXPECT_EQ(shown(), (std::vector<std::string>{"T(ghost_a)", "T(route_rules_1)", "-"}));
    widget.OnOptionSelected(1);
    EXPECT_EQ(shown().back(), "T(route_rules_1)");
}

class CountingEffect final : public Engine::Component, public Tools::IWidgetUpdateConditionEffect {
public:
    void OnUpdateEffect(Widget& widget) override { seen.push_back(&widget); }
    std::vector<Widget*> seen;
};

// The check box tools redraw from the first moment and on every change; the condition's effects run after.
TEST_F(WidgetsFixture, TheCheckBoxToolsRedrawAtCreationAndOnEveryChangeAndRunTheConditionsEffects) {
    const auto on = std::make_shared<Engine::Sprite>();
    const auto off = std::make_shared<Engine::Sprite>();
    store.SaveBoolProperty("Music", true);
    Engine::SceneObject& object = MakeTappable("Music", 10, 10);
    object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
    auto& box = Add<CheckBoxWidget>(object);
    box.propertyName = "Music";
    auto& icon = Make("Icon", &object).AddComponent<Engine::Image>();
    auto& sprite = object.AddComponent<Tools::WidgetUpdateSpriteOnCheckbox>();
    sprite.widget = &box;
    sprite.image = &icon;
    sprite.selectedSprite = on;
    sprite.unselectedSprite = off;
    auto& label = Make("Label", &object).AddComponent<Engine::Text>();
    auto& localized = label.gameObject().AddComponent<Engine::LocalizedText>();
    auto& text = object.AddComponent<Tools::WidgetUpdateTextOnCheckbox>();
    text.widget = &box;
    text.textMesh = &label;
    text.enabledKey = "music_on";
    text.disabledKey = "music_off";
    Engine::SceneObject& conditionObject = Make("Condition", &object);
    text.condition = &conditionObject.AddComponent<Tools::WidgetUpdateCondition>();
    auto& effect = conditionObject.AddComponent<CountingEffect>();
    Wake();
    // Created before the box loaded: the off state first, then the loaded on state.
    EXPECT_EQ(icon.sprite(), on);
    EXPECT_EQ(localized.key(), "music_on");
    EXPECT_EQ(effect.seen, (std::vector<Widget*>{&box, &box}));
    Tap(box);
    EXPECT_EQ(icon.sprite(), off);
    EXPECT_EQ(localized.key(), "music_off");
    EXPECT_EQ(effect.seen.size(), 3u);
}

class CountingPress final : public OnPressButton {
public:
    int presses = 0;

protected:
    void OnPressed() override { ++presses; }
};

// A press acts at the finger's touch, not for a button that is not interactable; a move to a place cuts
// short the move before it, on unscaled time.
TEST_F(WidgetsFixture, PressesActOnlyOnAnInteractableButtonAndTheirMovesRunOnUnscaledTime) {
    Engine::Button& button = MakeButton("Press", 10, 10);
    auto& press = button.gameObject().AddComponent<CountingPress>();
    Engine::SceneObject& panel = MakeTappable("Panel", 200, 200);
    auto& moveDown = button.gameObject().AddComponent<MoveToOnPressButton>();
    moveDown.rectTransform = panel.GetComponent<Engine::RectTransform>();
    moveDown.toLocalPosition = {200.0f, 100.0f, 0.0f};
    moveDown.animDuration = 0.2f;
    auto& moveUp = button.gameObject().AddComponent<MoveToOnReleaseButton>();
    moveUp.rectTransform = moveDown.rectTransform;
    moveUp.toLocalPosition = {200.0f, 300.0f, 0.0f};
    moveUp.animDuration = 0.2f;
    Wake();
    world.clock.timeScale = 0.0f;
    const Engine::Rect r = button.GetComponent<Engine::RectTransform>()->screenRect();
    events.PointerDown(0, {r.x + 5.0f, r.y + 5.0f});
    EXPECT_EQ(press.presses, 1);
    Frames(2);
    const Engine::Vector2 halfway = moveDown.rectTransform->anchoredPosition();
    EXPECT_LT(halfway.y, 200.0f) << "moving down while the clock stands still";
    events.PointerUp(0, {r.x + 5.0f, r.y + 5.0f});
    Frames(6);
    EXPECT_EQ(moveDown.rectTransform->anchoredPosition(), Engine::Vector2(200.0f, 300.0f))
        << "the release move took over from where the press move stood";

    button.interactable = false;
    press.DoOnPressed();
    events.PointerDown(0, {r.x + 5.0f, r.y + 5.0f});
    EXPECT_EQ(press.presses, 2) << "only the direct press";
}

// Click sounds: a plain click (with its delay), a toggle switched on and off, a slider grabbed.
TEST_F(WidgetsFixture, ClickSoundsPlayForTheirControlsAndASwitchOffIsSilentUnlessItHasASound) {
    Engine::Button& button = MakeButton("Play", 10, 10);
    auto& click = Add<PlaySoundOnClick>(button.gameObject());
    click.audioName = "Click";
    Engine::SceneObject& boxObject = MakeTappable("Box", 200, 10);
    auto& toggle = boxObject.AddComponent<Engine::Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    Add<PlaySoundOnClickCheckbox>(boxObject).audioName = "Tick";
    Engine::SceneObject& pairObject = MakeTappable("Pair", 400, 10);
    auto& pair = pairObject.AddComponent<Engine::Toggle>();
    pair.SetIsOnWithoutNotify(false);
    auto& both = Add<PlaySoundOnClickCheckboxAndUncheck>(pairObject);
    both.checkAudioName = "Check";
    Wake();

    Tap(button);
    Tap(toggle);
    Tap(toggle);
    Tap(pair);
    Tap(pair);
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Click", "Tick", "Check"}));
}

}  // namespace
}  // namespace Zundrel::UI::Widgets::Testing
