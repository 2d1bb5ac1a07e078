/*
 * Checks how a contextual hint is chosen, shown, reported and kept for the diary, with the real
 * hint components running against fake views and services. InteractableHint picks a hint in
 * UpdateHint and shows it in ShowHint, taking the text from the source component the hint names;
 * the outcome is read from the message view, the analytics events and the manager's currentHints.
 * The fixture wires the parts, runs one frame and then raises onStartGame, so a test begins in a
 * started game. The diary test calls the manager directly and reads the diary's text slots and
 * tabs.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/hints/contextual/ContextualHints.h"
#include "tests/game/hints/HintsTestWorld.h"
#include "ui/widgets/interface/IOptionSelection.h"

namespace Vorn::Game::Hints::Testing {
namespace {

// Keeps codes in a map that a test fills directly or through RegisterPassword, where a second call
// for the same id replaces the first. An unknown id fails CheckPassword even against an empty
// value and gives nullopt from GetPassword, so a missing code stays distinct from an empty one.
class FakePasswords final : public Zundrel::Game::Interaction::IPasswordsProvider {
public:
    std::map<std::string, std::string> codes;
    bool CheckPassword(const std::string& id, const std::string& value) const override {
        // The count test comes first because at() throws for a missing key.
        return codes.count(id) != 0 && codes.at(id) == value;
    }
    void RegisterPassword(const std::string& id, const std::string& value) override { codes[id] = value; }
    std::optional<std::string> GetPassword(const std::string& id) const override {
        return codes.count(id) != 0 ? std::optional<std::string>(codes.at(id)) : std::nullopt;
    }
};

class ContextualHintsTest : public ::testing::Test, protected HintsTestWorld {
protected:
    // Fields are set before the frame runs, so whatever the components do on their first frame
    // finds its services and canvas. The raw pointers kept here only borrow components that live
    // on the world's objects.
    ContextualHintsTest() {
        auto& managerObject = Object("HintsManager");
        manager = &managerObject.AddComponent<HintsManager>();
        manager->gameRestarter = &restarter;
        manager->analyticsService = &analytics;
        manager->localizationService = &localization;
        manager->canvasRoot = &canvas;
        message = &AddView<FakeMessageView>("GameMessage");
        auto& sources = Object("Sources");
        text = &sources.AddComponent<ShowTextSource>();
        text->localizationService = &localization;
        text->canvasRoot = &canvas;
        code = &sources.AddComponent<ShowTextCodeSource>();
        code->localizationService = &localization;
        code->canvasRoot = &canvas;
        code->passwordsProvider = &passwords;
        // This is the id to look up, not the code itself; a test stores the code under the same
        // key in passwords.codes.
        code->password = "Safe";
        hint = &Object("Drawer").AddComponent<InteractableHint>();
        hint->checkableEventsProvider = &checkables;
        hint->hintsManager = manager;
        Frames(1);
        restarter.onStartGame.Invoke();
    }
    // By default a hint has no conditions and can be shown once. The source is a plain component
    // pointer, so either kind of text source fits, and nullptr gives a hint without one.
    HintInfo Info(const std::string& key, Engine::Component* source,
                  std::vector<HintCondition> conditions = {}, bool repeat = false) {
        HintInfo info;
        info.hint = key;
        info.textSource = source;
        info.conditions = std::move(conditions);
        info.canBeRepeated = repeat;
        return info;
    }
    // UpdateHint must run first, as it chooses the hint that ShowHint shows. ASSERT_TRUE returns
    // from this helper only: with no hint available nothing is shown, but the calling test goes
    // on.
    void Show() {
        ASSERT_TRUE(hint->UpdateHint());
        hint->ShowHint({}).Forget();
    }

    FakePasswords passwords;
    HintsManager* manager = nullptr;
    FakeMessageView* message = nullptr;
    ShowTextSource* text = nullptr;
    ShowTextCodeSource* code = nullptr;
    InteractableHint* hint = nullptr;
};

TEST_F(ContextualHintsTest, PriorityConditionsAndRepeatsPickTheHintAndEachIsReportedOnce) {
    // HINT_KEY stands first and so has priority, but its condition holds it back until KeyFound is
    // achieved. Until then the choice falls to HINT_LOOK, which has no condition.
    hint->hints = {Info("HINT_KEY", text, {{"KeyFound", true}}), Info("HINT_LOOK", text, {}, true)};
    Frames(1);
    ASSERT_TRUE(hint->UpdateHint());
    EXPECT_EQ(hint->LastHint()->hint, "HINT_LOOK");
    checkables.GetCheckableEvent("KeyFound")->Achieve();
    ASSERT_TRUE(hint->UpdateHint());
    EXPECT_EQ(hint->LastHint()->hint, "HINT_KEY");

    // Round one shows HINT_KEY, which cannot be repeated, so rounds two and three fall to
    // HINT_LOOK.
    for (int i = 0; i < 3; ++i) {
        hint->UpdateHint();
        hint->ShowHint({}).Forget();
    }
    // The key hint, once shown, is skipped; the repeatable one is shown twice but reported once.
    EXPECT_EQ(message->shown, (Lines{"T(HINT_KEY)", "T(HINT_LOOK)", "T(HINT_LOOK)"}));
    EXPECT_EQ(analytics.events, (Lines{"HintUnlocked HintName=HINT_KEY", "HintUnlocked HintName=HINT_LOOK"}));
    EXPECT_EQ(manager->currentHints, (Lines{"T(HINT_KEY)", "T(HINT_LOOK)"}));

    ShowViewNoHintsAvailableCondition& condition =
        hint->gameObject().AddComponent<ShowViewNoHintsAvailableCondition>();
    Frames(1);
    EXPECT_TRUE(condition.ConditionIsMet()) << "the last hint was shown and can be repeated";
    // Both hints have been shown, so clearing this flag leaves none to choose, and the condition
    // must now hold for that reason instead.
    hint->hints[1].canBeRepeated = false;
    hint->UpdateHint();
    EXPECT_TRUE(condition.ConditionIsMet()) << "nothing available";
}

TEST_F(ContextualHintsTest, ACodeHintShowsTheWholeCodeInEveryPlaceAndAHintWithoutSourceIsLogged) {
    passwords.codes["Safe"] = "4711";
    // Gives the same template for any key. The placeholder stands in it twice, so replacing only
    // the first would leave a visible {0} in the message.
    localization.translate = [](std::string_view) { return std::string("Code {0}, again {0}"); };
    hint->hints = {Info("HINT_CODE", code), Info("HINT_LOST", nullptr)};
    Show();
    EXPECT_EQ(message->shown, (Lines{"Code 4711, again 4711"}));
    // HINT_CODE is used up, so HINT_LOST is chosen. UpdateHint still accepts it; the absent source
    // only matters on showing, which logs and adds no second message.
    Show();
    EXPECT_EQ(message->shown.size(), 1u);
    EXPECT_TRUE(log.Contains("InteractableHint on 'Drawer': hint 'HINT_LOST' has no text source"));
}

TEST_F(ContextualHintsTest, TheDiaryFillsItsSlotsLogsTheRestAndNotifiesTheRecipeOncePerGame) {
    manager->tips_info = "TIPS";
    // The constructor started a game before tips_info was set. Starting again puts the translated
    // tip first in the list, where it takes the first diary slot below.
    restarter.onStartGame.Invoke();
    EXPECT_EQ(manager->currentHints, (Lines{"T(TIPS)"}));

    auto& diaryObject = Object("Diary");
    // Stays inactive while its fields and options are filled in, so that activation finds them
    // complete.
    diaryObject.SetActive(false);
    auto& diary = diaryObject.AddComponent<DiaryUIView>();
    diary.showTimeSeconds = diary.hideTimeSeconds = 0.0f;
    canvas.views.push_back(&diary);
    auto& tabs = Object("Tabs").AddComponent<FakeTabs>();
    diary.optionsWidget = &tabs;
    diary.gameRestarter = &restarter;
    diary.localizationService = &localization;
    for (int id = 0; id < 2; ++id) {
        DiaryOption option;
        option.optionID = id;
        option.content = &Object("Content" + std::to_string(id), &diaryObject);
        option.textsParent = &Object("Texts" + std::to_string(id), option.content.Get());
        option.notification = &Object("Notification" + std::to_string(id), &diaryObject);
        for (int slot = 0; slot < 2; ++slot) {
            // Only the Text components are made here. The diary fills each option's texts from
            // them, in its own copy of the option, which is why the checks read
            // diary.diaryOptions.
            Object("Line", option.textsParent.Get()).AddComponent<Engine::Text>();
        }
        diary.diaryOptions.push_back(option);
    }
    diaryObject.SetActive(true);
    Frames(1);

    // With the tip this makes three lines for two slots: the tip and "line a" are placed, and
    // "line b" is left to the log entry.
    manager->OnShowHint("A", "line a");
    manager->OnShowHint("B", "line b");
    manager->OnShowRecipe("Safe", "RECIPE_TITLE", {"first", "second"});
    manager->OpenHintsMenu({}).Forget();
    Frames(2);
    const auto& hintTexts = diary.diaryOptions[0].texts;
    ASSERT_EQ(hintTexts.size(), 2u);
    EXPECT_EQ(hintTexts[0]->text, "T(TIPS)");
    EXPECT_EQ(hintTexts[1]->text, "line a");
    EXPECT_TRUE(log.Contains("option 0 has 2 text slots for 3 lines"));
    EXPECT_EQ(diary.diaryOptions[1].texts[0]->text, "T(RECIPE_TITLE)");
    EXPECT_EQ(diary.diaryOptions[1].texts[1]->text, "first");
    EXPECT_TRUE(tabs.interactable[1]);
    EXPECT_TRUE(diary.diaryOptions[1].notification->activeSelf());
    EXPECT_EQ(analytics.events.back(), "RecipeHintUnlocked Recipe=Safe");

    tabs.SelectOptionAt(1);  // seeing the tab clears its notification
    EXPECT_FALSE(diary.diaryOptions[1].notification->activeSelf());
    // The same recipe arrives again within one game, so the cleared notification must stay off.
    diary.UpdateContent(manager->currentHints, manager->currentRecipeData);
    EXPECT_FALSE(diary.diaryOptions[1].notification->activeSelf()) << "once per game";

    // Ending the game locks the recipe tab, returns to tab 0 and forgets that the recipe was
    // notified, so the same title raises the notification again below.
    restarter.onEndGame.Invoke();
    EXPECT_FALSE(tabs.interactable[1]);
    EXPECT_EQ(tabs.selected, 0);
    diary.UpdateContent({}, {"RECIPE_TITLE"});
    EXPECT_TRUE(diary.diaryOptions[1].notification->activeSelf()) << "a new game notifies again";
}

}  // namespace
}  // namespace Vorn::Game::Hints::Testing
