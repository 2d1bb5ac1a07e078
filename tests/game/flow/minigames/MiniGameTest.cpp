/*
 * Checks how a minigame treats an item the player is holding: it is dropped and hidden, a message
 * is shown, the game is played, and the item is then shown and grabbed again. A scripted game
 * stays suspended until the test supplies a result or an exception, so the state during play can
 * be inspected. The fakes record calls to the hand and the message view, and the tests compare
 * these for a win, a loss, a failure, a cancellation and a destroyed item.
 */
#include "game/flow/minigames/MiniGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "tests/game/flow/minigames/MinigamesFixture.h"

namespace Zundrel::Game {
namespace {

// A challenge whose outcome the test decides; it notes whether the item was out of sight meanwhile.
class ScriptedMiniGame final : public MiniGame {
public:
    // Takes its notes before the first suspension, so they are ready as soon as PlayGameSequence
    // returns to the test.
    Engine::Task<bool> PlayMinigameSequence(Engine::CancellationToken token) override {
        ++plays;
        itemHiddenDuringPlay = item != nullptr && !item->activeSelf();
        handEmptyDuringPlay = !player->ItemsGrabber()->CarryingItem();
        // A fresh completion source for every play, since the previous one already has its result
        // when a test plays twice.
        outcome.emplace();
        const bool won = co_await outcome->GetTask();
        // The token is looked at only once the outcome arrives. A test that cancels must therefore
        // also set a result, and that result is then discarded in favour of the cancellation.
        token.ThrowIfCancellationRequested();
        co_return won;
    }

    Engine::SceneObject* item = nullptr;
    std::optional<Engine::TaskCompletionSource<bool>> outcome;
    int plays = 0;
    bool itemHiddenDuringPlay = false;
    bool handEmptyDuringPlay = false;
};

class MiniGameTest : public Testing::MinigamesFixture {
public:
    MiniGameTest() {
        localization.table["PutAside"] = "Item guardado";
        Engine::SceneObject& hud = Dormant("Message");
        messages = &hud.AddComponent<Testing::FakeMessageView>();  // never shown: needs no services
        Wake(hud);
        // The message component finds its view through this list, so emptying it later is enough
        // to take the view away.
        canvasRoot.views = {messages};

        Engine::SceneObject& object = Dormant("Arcade");
        game = &AddInjected<ScriptedMiniGame>(object);
        auto& text = AddInjected<ShowTextOnMinigameSaveObjectInHand>(object);
        text.text = "PutAside";
        Wake(object);
        game->OnSaveObjectInHand().Add([this] { ++saves; });

        Engine::SceneObject& itemObject = Dormant("Wrench");
        wrench = &itemObject.AddComponent<Testing::FakeItem>();
        wrench->identifier = "Wrench";
        Wake(itemObject);
        game->item = &itemObject;
    }
    // Sets the held item directly instead of grabbing it, so the call list contains only what the
    // game does.
    void HoldWrench() { grabber.current = wrench; }

    ScriptedMiniGame* game = nullptr;
    Testing::FakeMessageView* messages = nullptr;
    Testing::FakeItem* wrench = nullptr;
    int saves = 0;
};

TEST_F(MiniGameTest, EmptyHandsPutNothingAsideAndGrabNothing) {
    Engine::Task<bool> play = game->PlayGameSequence(tokens.GetToken());
    game->outcome->SetResult(true);
    Frames(1);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_TRUE(play.Result());
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(grabber.calls.empty());
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(MiniGameTest, ItemInHandIsHiddenDuringTheGameAndGivenBackWithTheResult) {
    // Both outcomes run on the same game object, which also shows that one play leaves nothing
    // behind for the next. The recorded lists are cleared each round, but saves keeps counting and
    // ends at 2.
    for (const bool won : {true, false}) {
        HoldWrench();
        grabber.calls.clear();
        messages->shown.clear();
        Engine::Task<bool> play = game->PlayGameSequence(tokens.GetToken());
        EXPECT_TRUE(game->itemHiddenDuringPlay);
        EXPECT_TRUE(game->handEmptyDuringPlay);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text, "Item guardado");
        EXPECT_EQ(messages->shown[0].color, (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));

        game->outcome->SetResult(won);
        // The item is visible again as soon as the outcome is set, while the task is given one
        // more frame to finish grabbing it.
        EXPECT_TRUE(wrench->gameObject().activeSelf());
        Frames(1);
        ASSERT_TRUE(play.IsCompletedSuccessfully());
        EXPECT_EQ(play.Result(), won);
        EXPECT_EQ(grabber.calls, (std::vector<std::string>{"Drop", "Grab Wrench"}));
        EXPECT_EQ(grabber.CurrentItem(), wrench);
        EXPECT_EQ(game->itemGrabbable, nullptr);
    }
    EXPECT_EQ(saves, 2);
}

TEST_F(MiniGameTest, FailedGameGivesTheItemBackAndStillFails) {
    HoldWrench();
    Engine::Task<bool> play = game->PlayGameSequence(tokens.GetToken());
    game->outcome->SetException(std::make_exception_ptr(std::runtime_error("machine broke")));
    Frames(1);
    ASSERT_TRUE(play.IsFaulted());
    // The item is given back first, and the original exception still reaches whoever reads the
    // result.
    EXPECT_THROW(play.Result(), std::runtime_error);
    EXPECT_TRUE(wrench->gameObject().activeSelf());
    EXPECT_EQ(grabber.calls, (std::vector<std::string>{"Drop", "Grab Wrench"}));
    EXPECT_EQ(grabber.CurrentItem(), wrench);
}

TEST_F(MiniGameTest, CancelledGameLeavesTheItemVisibleInTheLevelAndStaysCancelled) {
    HoldWrench();
    Engine::CancellationTokenSource source;
    Engine::Task<bool> play = game->PlayGameSequence(source.Token());
    source.Cancel();
    game->outcome->SetResult(true);
    Frames(2);
    ASSERT_TRUE(play.IsCanceled());
    EXPECT_TRUE(wrench->gameObject().activeSelf());
    // The grab is attempted but stopped by the cancelled token, so the item stays in the level,
    // visible, with the hand empty.
    EXPECT_EQ(grabber.calls, (std::vector<std::string>{"Drop", "Grab stopped"}));
    EXPECT_EQ(grabber.CurrentItem(), nullptr);
    EXPECT_EQ(game->itemGrabbable, nullptr);
}

TEST_F(MiniGameTest, ItemDestroyedDuringTheGameIsForgotten) {
    HoldWrench();
    Engine::Task<bool> play = game->PlayGameSequence(tokens.GetToken());
    // The wrench pointer dangles from here on, so the checks below use only the recorded calls. No
    // grab may follow the drop.
    world.DestroyImmediate(wrench->gameObject());
    game->outcome->SetResult(true);
    Frames(1);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(grabber.calls, (std::vector<std::string>{"Drop"}));
}

TEST_F(MiniGameTest, NoMessageViewMeansNoMessage) {
    canvasRoot.views.clear();
    HoldWrench();
    Engine::Task<bool> play = game->PlayGameSequence(tokens.GetToken());
    game->outcome->SetResult(true);
    Frames(1);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_TRUE(messages->shown.empty());
    // The event that an item was put aside is still raised; only the text depends on a view.
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace Zundrel::Game
