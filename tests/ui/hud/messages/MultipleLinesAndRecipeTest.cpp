/*
 * Checks the view that shows several lines under a title, and the component that fills them from a
 * level code and localised texts. The fixture connects the two through a fake canvas and gives the
 * recipe a fake code provider, so a test changes the recipe's lines by setting passwords.code. The
 * recipe shows without a time limit; the other showings go straight to the view to check its
 * timer, the pause and replacement.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/framework/ViewFixture.h"
#include "ui/hud/messages/MultipleLinesGameMessageView.h"
#include "ui/hud/messages/ShowRecipeMessage.h"

namespace Zundrel::Views {
namespace {

using Zundrel::Testing::FakeCanvasRoot;

// Gives the same code whatever name it is asked for, so the tests do not check which name the
// recipe uses. An empty optional stands for no code.
class FakePasswords final : public Game::Interaction::IPasswordsProvider {
public:
    std::optional<std::string> code;
    bool CheckPassword(const std::string&, const std::string&) const override { return false; }
    void RegisterPassword(const std::string&, const std::string&) override {}
    std::optional<std::string> GetPassword(const std::string&) const override { return code; }
};

// The multiple-lines view with three lines, and a recipe showing on it.
class MultipleLinesAndRecipeTest : public Testing::ViewFixture {
protected:
    MultipleLinesAndRecipeTest() {
        view = &MakeView<MultipleLinesGameMessageView>("Lines");
        view->showTextTime = 1.0f;
        for (const char* name : {"L1", "L2", "L3"}) {
            view->textMeshes.push_back(&MakeText(name, view->gameObject()));
        }
        view->textTitle = &MakeText("Title", view->gameObject());
        // The recipe is handed no pointer to the view; it reaches it through this canvas.
        canvas.views.push_back(view);
        recipe = &world.CreateObject("Recipe").AddComponent<ShowRecipeMessage>();
        recipe->Inject({&canvas}, {&localization}, {}, {&passwords});
        // The three lines share one key, so only what replaces {0} tells them apart.
        recipe->texts = {"line", "line", "line"};
        recipe->title = "recipe_title";
        localization.table = {{"line", "Digit {0}"}, {"recipe_title", "Recipe"}};
        Frames(1);
    }
    // Reads only the active lines, because the view switches off those it has no text for: two
    // texts on three lines come back as two entries.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& line : view->textMeshes) {
            if (line->gameObject().activeSelf()) {
                out.push_back(line->text);
            }
        }
        return out;
    }

    FakeCanvasRoot canvas;
    FakePasswords passwords;
    MultipleLinesGameMessageView* view = nullptr;
    ShowRecipeMessage* recipe = nullptr;
};

TEST_F(MultipleLinesAndRecipeTest, ALevelCodeFillsTheLinesByCharacterOrWhole) {
    passwords.code = "4721";
    // Each line takes the character at its own position. The fourth one, 1, has no line and is
    // left out.
    EXPECT_EQ(recipe->GetFinalTexts(), (std::vector<std::string>{"Digit 4", "Digit 7", "Digit 2"}));
    recipe->isPassword = true;
    EXPECT_EQ(recipe->GetFinalTexts(), (std::vector<std::string>{"Digit 4721", "Digit 4721", "Digit 4721"}));
    // A code too short, or none at all, leaves the missing part empty.
    recipe->isPassword = false;
    passwords.code = "47";
    EXPECT_EQ(recipe->GetFinalTexts(), (std::vector<std::string>{"Digit 4", "Digit 7", "Digit "}));
    passwords.code.reset();
    EXPECT_EQ(recipe->GetFinalTexts(), (std::vector<std::string>{"Digit ", "Digit ", "Digit "}));
}

TEST_F(MultipleLinesAndRecipeTest, ARecipeStaysUntilHiddenWhileATimedShowingGoesAfterItsGameTime) {
    passwords.code = "123";
    recipe->Show(Engine::CancellationToken::None()).Forget();
    // 100 frames are 5 s, five times showTextTime, so a recipe on the timer would be long gone.
    Frames(4 + 100);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Digit 1", "Digit 2", "Digit 3"}));
    EXPECT_EQ(view->textTitle->text, "Recipe");
    recipe->Hide(Engine::CancellationToken::None()).Forget();
    Frames(5);
    EXPECT_FALSE(view->Visible());

    Engine::Task<> waiting =
        view->ShowMessageWaiting("", {"a", "b"}, 3.0f, Engine::CancellationToken::None());
    Frames(4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(view->textTitle->gameObject().activeSelf());
    Pause();
    Frames(100);
    EXPECT_TRUE(view->Visible()) << "game time stands still in a pause";
    Resume();
    // The pause used up none of the 1 s, so 20 frames are still due, then the fade. The 3 s passed
    // in would have needed 60.
    Frames(20 + 5);
    EXPECT_FALSE(view->Visible()) << "showTextTime, not the duration given";
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(MultipleLinesAndRecipeTest, ANewShowingCutsTheTimerBeforeAndExtraLinesAreLeftOut) {
    view->ShowMessage("T", {"a"}, 1.0f, Engine::CancellationToken::None()).Forget();
    Frames(4 + 10);
    // The first showing has about 10 of its 20 frames left here, so its timer, if not cut, would
    // hide the view well within the 40 frames below.
    view->ShowMessage("T", {"1", "2", "3", "4"}, -1.0f, Engine::CancellationToken::None()).Forget();
    Frames(40);
    EXPECT_TRUE(view->Visible()) << "the first timer was cut, the second showing has none";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace Zundrel::Views
