/*
 * Drives the HUD message line through simulated frames and checks its text, colour, visibility and
 * the task each showing returns. The fixture sets a default colour and records the text at every
 * show event, which lets a test tell an accepted text from an ignored repeat. Say starts a
 * showing; the frame counts that follow add up fade in, showing time and fade out.
 */
#include "ui/hud/messages/GameMessageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/ui/framework/ViewFixture.h"

namespace Zundrel::Views {
namespace {

// The message line on the view fixture's 50 ms frames, with the game restarter bound.
class GameMessageViewTest : public Testing::ViewFixture {
protected:
    GameMessageViewTest() {
        container.Bind<Game::IGameRestarter>().FromInstance(&restarter);
        view = &MakeView<GameMessageView>("Message");
        text = &MakeText("Line", view->gameObject());
        view->textMesh = text;
        view->defaultColor = {1.0f, 0.5f, 0.0f, 1.0f};
        view->OnShowMessage().Add([this] { shown.push_back(text->text); });
        Frames(1);
    }
    // A duration of 0 makes the view use its own time, and a colour of four zeros, alpha included,
    // makes it use defaultColor.
    Engine::Task<> Say(const std::string& message, float duration = 0.0f,
                       Engine::Color color = {0.0f, 0.0f, 0.0f, 0.0f}) {
        return view->ShowMessage(message, duration, Engine::CancellationToken::None(), color);
    }

    Game::Testing::FakeGameRestarter restarter;
    GameMessageView* view = nullptr;
    Engine::Text* text = nullptr;
    std::vector<std::string> shown;
};

TEST_F(GameMessageViewTest, ADurationOfZeroAndNoColourShowForTheViewsTimeInItsColour) {
    Engine::Task<> task = Say("Locked");
    EXPECT_EQ(text->color, (Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    Frames(4 + 18);  // the fade in, then 0.9 s
    EXPECT_TRUE(view->Visible());
    Frames(2 + 4);  // past 1 s, then the fade out
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(task.IsCompleted());
    Say("Red", 0.0f, {1.0f, 0.0f, 0.0f, 1.0f}).Forget();
    EXPECT_EQ(text->color, (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(GameMessageViewTest, ANewTextRenewsTheTimeAndTheSameTextChangesNothing) {
    Engine::Task<> first = Say("One", 1.0f);
    Frames(4 + 12);  // 0.6 s into the showing
    Engine::Task<> second = Say("Two", 1.0f);
    EXPECT_TRUE(second.IsCompleted()) << "it only updated the running showing";
    EXPECT_EQ(text->text, "Two");
    // Were this repeat to renew the time, its 5 s would keep the view up past the last visibility
    // check.
    Engine::Task<> again = Say("Two", 5.0f);
    EXPECT_TRUE(again.IsCompleted());
    // 16 frames ran before the second text and 18 after it, 34 in all or 1.7 s. Without the
    // renewal the first 1 s would have run out near frame 24.
    Frames(18);  // 0.9 s after the second text: still up
    EXPECT_TRUE(view->Visible());
    EXPECT_FALSE(first.IsCompleted());
    Frames(3 + 4);
    EXPECT_FALSE(view->Visible()) << "the repeat did not renew the time";
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(shown, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(GameMessageViewTest, TheCountdownRunsOnRealTimeThroughAPause) {
    Pause();
    Engine::Task<> task = Say("Paused", 1.0f);
    // 21 frames are 1.05 s, just past the duration, with 4 for each fade. On game time, which
    // stands still here, the view would still be up.
    Frames(4 + 21 + 4);
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(GameMessageViewTest, TheEndOfAGameATokenOrAHideEndTheShowingEarly) {
    Engine::Task<> ended = Say("Game", 10.0f);
    Frames(5);
    restarter.onEndGame.Invoke();
    Frames(5);
    EXPECT_TRUE(ended.IsCompleted());
    EXPECT_FALSE(view->Visible());

    Engine::CancellationTokenSource source;
    Engine::Task<> cancelled = view->ShowMessage("Token", 10.0f, source.Token(), {0.0f, 0.0f, 0.0f, 0.0f});
    Frames(5);
    source.Cancel();
    Frames(5);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(view->Visible());

    Engine::Task<> hidden = Say("Hide", 10.0f);
    Frames(5);
    // The hide comes from outside the showing, yet the showing's own task has to end with it, or
    // its caller would wait out the 10 s.
    view->Hide(Engine::CancellationToken::None()).Forget();
    Frames(10);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(view->ShowingMessage());
    Say("Hide", 1.0f).Forget();
    EXPECT_EQ(shown.back(), "Hide") << "a showing that ended takes the same text again";
}

}  // namespace
}  // namespace Zundrel::Views
