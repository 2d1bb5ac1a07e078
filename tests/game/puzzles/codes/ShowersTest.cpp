/*
 * Checks the components that reveal a level code to the player: on digit meshes, scene objects,
 * text labels, HUD messages, a key panel and a museum wall. Each test registers a code in the
 * shared store or passes it straight in, triggers the component, then reads the scene back, often
 * as a short string such as "3-01". Fake views record what would reach the HUD. Warnings are
 * counted to see that characters or positions that cannot be shown are skipped and reported while
 * the rest still appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/puzzles/codes/CodeConfigurators.h"
#include "game/puzzles/codes/PasswordShowers.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/puzzles/codes/CodesFixture.h"
#include "tests/ui/hud/FakeGameMessageView.h"
#include "ui/hud/interface/IMultipleLinesGameMessageView.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

// Keeps the lines of each message shown and completes at once, so a test can read them straight
// after the interaction. Titles and durations are dropped.
class FakeLinesView final : public Views::View, public Views::IMultipleLinesGameMessageView {
public:
    using View::Hide;
    using View::Show;
    std::vector<std::vector<std::string>> shown;
    Engine::Task<> ShowMessage(const std::string&, const std::vector<std::string>& messages, float,
                               Engine::CancellationToken) override {
        shown.push_back(messages);
        return Engine::CompletedTask();
    }
    void SetMessages(const std::vector<std::string>&) override {}
    void SetTitle(const std::string&) override {}
    Engine::Task<> ShowMessageWaiting(const std::string& title, const std::vector<std::string>& messages,
                                      float duration, Engine::CancellationToken token) override {
        // Goes through ShowMessage so that both ways of showing a message end up in the same
        // record.
        return ShowMessage(title, messages, duration, token);
    }
};

class ShowersTest : public ::testing::Test, protected CodesWorld {
protected:
    // Mesh n is named "n" and sits at index n, so the name read back from a holder is the digit
    // that was looked up.
    ShowersTest() {
        for (int digit = 0; digit < 10; ++digit) {
            auto mesh = std::make_shared<Engine::Mesh>();
            mesh->name = std::to_string(digit);
            digitMeshes.push_back(mesh);
        }
    }
    // The digit each holder shows, "-" for none.
    static std::string Shown(const std::vector<Engine::Ref<Engine::MeshFilter>>& holders) {
        std::string shown;
        for (const auto& holder : holders) {
            shown += holder->sharedMesh != nullptr ? holder->sharedMesh->name : "-";
        }
        return shown;
    }
    std::vector<Engine::Ref<Engine::MeshFilter>> Holders(int count) {
        std::vector<Engine::Ref<Engine::MeshFilter>> holders;
        for (int i = 0; i < count; ++i) {
            holders.emplace_back(&Object("Slot").AddComponent<Engine::MeshFilter>());
        }
        return holders;
    }
    std::vector<Engine::AssetRef<Engine::Mesh>> digitMeshes;
};

TEST_F(ShowersTest, AMeshDisplayShowsTheCodeDigitByDigitAndSkipsWhatItCannotShow) {
    auto& shower = Object("Wall").AddComponent<MeshesPasswordShower>();
    shower.meshFilters = Holders(4);
    shower.meshes = digitMeshes;
    shower.ShowPassword("3901");
    EXPECT_EQ(Shown(shower.meshFilters), "3901");
    shower.Reset();
    EXPECT_EQ(Shown(shower.meshFilters), "----");

    // A code longer than the holders, and one with a letter, show what they can.
    shower.ShowPassword("39015");
    EXPECT_EQ(Shown(shower.meshFilters), "3901");
    // Position 1 still held the 9 of the show before, so "-" there means the old digit is cleared
    // and not left standing in for the 'x'.
    shower.ShowPassword("3x01");
    EXPECT_EQ(Shown(shower.meshFilters), "3-01");
    EXPECT_EQ(Warnings("no mesh holder at position 4"), 1);
    EXPECT_EQ(Warnings("is no digit"), 1);

    std::vector<std::pair<int, int>> announced;
    // Added after the full shows above, so their digits do not enter the list.
    shower.OnShowingDigit().Add([&](int digit, int position) { announced.emplace_back(digit, position); });
    shower.Reset();
    // Positions count from zero: '9' is at 1 in "3901", and 4 is past the end, which reads as no
    // match.
    EXPECT_TRUE(shower.ShowDigitIfMatch("3901", '9', 1));
    EXPECT_FALSE(shower.ShowDigitIfMatch("3901", '8', 1));
    EXPECT_FALSE(shower.ShowDigitIfMatch("3901", '1', 4));
    EXPECT_EQ(Shown(shower.meshFilters), "-9--");
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{9, 1}}));
}

TEST_F(ShowersTest, AnObjectDisplayResetsBeforeEachShowAndSkipsMissingPositions) {
    auto& shower = Object("Board").AddComponent<SceneObjectsPasswordShower>();
    std::vector<std::vector<Engine::SceneObject*>> objects(4);
    for (auto& position : objects) {
        SceneObjectsPasswordShower::ListOfObjects list;
        for (int digit = 0; digit < 10; ++digit) {
            position.push_back(&Object("Digit"));
            list.Objects.emplace_back(position.back());
        }
        shower.objectsToShow.push_back(list);
    }
    // Writes the active digits of each position followed by a bar, so an unlit position gives just
    // the bar.
    const auto on = [&] {
        std::string shown;
        for (const auto& position : objects) {
            for (size_t digit = 0; digit < position.size(); ++digit) {
                if (position[digit]->activeSelf()) {
                    shown += std::to_string(digit);
                }
            }
            shown += "|";
        }
        return shown;
    };
    shower.ShowPassword("3901");
    shower.ShowPassword("1111");
    // "3901" was shown before, so without a reset the first position would read "13|".
    EXPECT_EQ(on(), "1|1|1|1|");
    shower.ShowPassword("12");
    EXPECT_EQ(on(), "1|2|||");
    EXPECT_EQ(Warnings("has no position 2"), 1);
}

class LabelsTest : public ShowersTest {
protected:
    LabelsTest() {
        display.passwordsProvider = &passwords;
        display.passwordID = "Safe";
        for (int i = 0; i < 4; ++i) {
            auto& label = Object("Label").AddComponent<Engine::Text>();
            label.text = "?";
            display.textMeshes.emplace_back(&label);
        }
    }
    std::string Labels() const {
        std::string shown;
        for (const auto& label : display.textMeshes) {
            shown += label->text;
        }
        return shown;
    }
    // Bound by its initializer after the base classes that provide Object, and before the
    // constructor body, which already uses it.
    ShowPasswordByTextMeshesOnInteract& display =
        Object("Sign").AddComponent<ShowPasswordByTextMeshesOnInteract>();
};

TEST_F(LabelsTest, LabelsShowOneCharacterEachAndKeepTheirTextWhereTheCodeHasNone) {
    display.DoOnInteract({}).Forget();
    EXPECT_EQ(Labels(), "????");
    EXPECT_EQ(Warnings("no level code 'Safe'"), 1);

    passwords.RegisterPassword("Safe", "1231");
    display.DoOnInteract({}).Forget();
    EXPECT_EQ(Labels(), "1231");

    // Two characters for four labels: the first two become 7 and 5, the last two keep 3 and 1 from
    // "1231", with one warning for each.
    passwords.RegisterPassword("Safe", "75");
    display.DoOnInteract({}).Forget();
    EXPECT_EQ(Labels(), "7531");
    EXPECT_EQ(Warnings("has no position"), 2);
}

TEST_F(ShowersTest, HudCluesShowTheCodeAndFillPlaceholdersAsPlainText) {
    passwords.RegisterPassword("Safe", "752");
    Localization::Testing::FakeLocalizationService localization;
    // The text at index i gets the code's character at index i, so with "752" the second text gets
    // 5 for each {0}. The percent sign and {1} have to come through unchanged, which rules out a
    // printf-like or strict formatter.
    localization.table = {
        {"first", "First: {0}"}, {"second", "100% {0}{0} {1}"}, {"third", "no placeholder"}};
    FakeCanvasRoot canvas;
    auto& lines = Object("Lines").AddComponent<FakeLinesView>();
    auto& message = Object("Message").AddComponent<Views::Testing::FakeGameMessageView>();
    canvas.views = {&lines, &message};

    auto& text = Object("Note").AddComponent<ShowTextPasswordOnInteract>();
    text.canvasRoot = &canvas;
    text.localizationService = &localization;
    text.passwordsProvider = &passwords;
    text.passwordID = "Safe";
    text.texts = {"first", "second", "third"};
    text.DoOnInteract({}).Forget();
    // A fourth text has no fourth character in "752", so it is left out with a warning and the
    // other three are shown as before.
    text.texts.push_back("first");
    text.DoOnInteract({}).Forget();
    const std::vector<std::string> expected = {"First: 7", "100% 55 {1}", "no placeholder"};
    EXPECT_EQ(lines.shown, (std::vector<std::vector<std::string>>{expected, expected}));
    EXPECT_EQ(Warnings("past the end of the code"), 1);

    auto& plain = Object("Screen").AddComponent<ShowPasswordOnInteract>();
    plain.canvasRoot = &canvas;
    plain.passwordsProvider = &passwords;
    plain.passwordID = "Safe";
    plain.DoOnInteract({}).Forget();
    EXPECT_EQ(message.messages, (std::vector<std::string>{"752"}));
}

TEST_F(ShowersTest, APanelMarksTheKeysTheCodeUsesOnceItsEventIsAchieved) {
    CheckableEvents::CheckableEventsProvider events;
    passwords.RegisterPassword("Office", "1231");
    auto& panel = Object("Panel").AddComponent<Puzzles::OfficesCodePanelConfigurator>();
    std::vector<Engine::SceneObject*> decals;
    for (int digit = 0; digit < 10; ++digit) {
        decals.push_back(&Object("Decal"));
        panel.numberButtonDecal.emplace_back(decals.back());
    }
    panel.passwordsProvider = &passwords;
    panel.checkableEventsProvider = &events;
    panel.passwordID = "Office";
    panel.eventToCheck = "PanelLit";
    // Gives the panel some game time to start. No decal may be on after it until the event is
    // achieved.
    Seconds(0.1);
    const auto lit = [&] {
        std::string shown;
        for (size_t digit = 0; digit < decals.size(); ++digit) {
            if (decals[digit]->activeSelf()) {
                shown += std::to_string(digit);
            }
        }
        return shown;
    };
    EXPECT_EQ(lit(), "");
    events.GetCheckableEvent("PanelLit")->Achieve();
    // "1231" uses 1 twice, but a key is either marked or not, so three decals are lit.
    EXPECT_EQ(lit(), "123");
}

TEST_F(ShowersTest, AMuseumWallHidesThreeSlotsAndFillsTheRestInOrder) {
    Engine::Random::InitState(11);
    passwords.RegisterPassword("Museum", "4071");
    auto& wall = Object("Wall").AddComponent<Puzzles::MuseumNumbersConfigurator>();
    const std::vector<Engine::Ref<Engine::MeshFilter>> slots = Holders(7);
    // The test reads through its own list, so the order it checks stays the level's order even if
    // the wall changes its copy.
    wall.meshFilters = slots;
    wall.numberMeshes = digitMeshes;
    wall.passwordsProvider = &passwords;
    wall.passwordID = "Museum";
    Seconds(0.1);
    std::string shown;
    int hidden = 0;
    for (const auto& slot : slots) {
        if (!slot->gameObject().activeSelf()) {
            ++hidden;
        } else {
            shown += slot->sharedMesh != nullptr ? slot->sharedMesh->name : "-";
        }
    }
    EXPECT_EQ(hidden, 3);
    // Seven slots less three hidden leave four for four digits. If slots 1, 3 and 6 were hidden,
    // slots 0, 2, 4 and 5 would show 4, 0, 7 and 1.
    EXPECT_EQ(shown, "4071");
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
