/*
 * Plays whole days of player input on a loaded scene: a day is started, controls are pressed
 * through their views, frames are stepped so that fades and tasks can finish, and the calls noted
 * by the fake player, hints and pause menu are compared. StartDay opens the day in these tests,
 * since the presses count on bindings made by InitPlayerInput. Checks made without stepping a
 * frame after a press pin what happens at once, while those after Frames pin what follows the
 * fades.
 */
#include "game/input/player/PlayerInputController.h"

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "game/input/joysticks/TouchJoysticks.h"

namespace Zundrel::Testing {
namespace {

class PlayerInputControllerTest : public InputFixture {
protected:
    void SetUp() override {
        Load();
        controller->OnBackToMainMenu().Add([this] { ++backToMenu; });
    }
    // Keeps both the task and its token source in the fixture, so the day stays alive for the
    // whole test. Twelve frames are enough for the controls to fade in and the task to complete.
    void StartDay() {
        day = controller->InitPlayerInput(dayToken.Token());
        Frames(12);
        ASSERT_TRUE(day.IsCompletedSuccessfully());
    }
    void Press(const std::string& control) { Get<Views::Input::IGameInputView>(control).ForceAction(); }

    Engine::CancellationTokenSource dayToken;
    Engine::Task<> day;
    int backToMenu = 0;
};

TEST_F(PlayerInputControllerTest, ADayShowsTheControlsBindsThePlayerAndItsEndUnbindsIt) {
    StartDay();
    for (const char* shown :
         {"CanvasView", "TouchControls", "BendDownButton", "PauseButton", "MoveJoystick"}) {
        EXPECT_TRUE(Visible(shown)) << shown;
    }
    EXPECT_FALSE(Visible("StandUpButton"));
    EXPECT_TRUE(Get<Views::Input::GameLookInputMobileJoystick>("LookJoystick").Available());

    auto& joystick = Get<Views::Input::GameMovementInputMobile>("MoveJoystick");
    joystick.SetInput(0.0f, 1.0f);
    joystick.OnActionBegin().Invoke();
    // Returning to the origin ends the movement that was just begun, which gives the single stop
    // expected below.
    joystick.SetToOrigin();
    auto& look = Get<Views::Input::GameLookInputMobileJoystick>("LookJoystick");
    look.SetInput(-2.0f, 0.5f);
    look.OnActionBegin().Invoke();
    Press("HintsButton");
    ASSERT_EQ(player->movement.moves.size(), 1u);
    EXPECT_FLOAT_EQ(player->movement.moves[0].vertical, 1.0f);
    EXPECT_EQ(player->movement.stops, 1) << "the end subscription reached the view through the re-binding";
    ASSERT_EQ(player->camera->turns.size(), 1u);
    EXPECT_FLOAT_EQ(player->camera->turns[0].horizontal, -2.0f) << "passed on unchanged";
    EXPECT_EQ(hints.opened, 1);

    Engine::Task<> stop = controller->StopPlayerInput({});
    Frames(6);
    EXPECT_TRUE(stop.IsCompletedSuccessfully());
    EXPECT_FALSE(Visible("CanvasView"));
    // One stop came from releasing the joystick and the second from ending the day.
    EXPECT_EQ(player->movement.stops, 2) << "the movement control came to rest after the canvas hid";
    // The same three sources fire again after the end of the day. The counts stay at their earlier
    // values, so no binding survived StopPlayerInput.
    joystick.OnActionBegin().Invoke();
    Press("HintsButton");
    player->OnPlayerStun().Invoke();
    EXPECT_EQ(player->movement.moves.size(), 1u);
    EXPECT_EQ(hints.opened, 1);
    EXPECT_EQ(Get<TestCatchedView>("Caught").shows, 0);
}

TEST_F(PlayerInputControllerTest, ASecondStancePressDuringAChangeIsLost) {
    StartDay();
    Press("BendDownButton");
    // No frame passes between these three presses, so the second and third both land inside the
    // change started by the first. Neither is queued: after twenty frames there is one bend down
    // and no stand up.
    Press("BendDownButton");
    Press("StandUpButton");
    Frames(20);
    EXPECT_EQ(player->bendDowns, 1);
    EXPECT_EQ(player->standUps, 0);
    EXPECT_FALSE(player->standing);
    EXPECT_TRUE(Visible("StandUpButton"));
    EXPECT_FALSE(Visible("BendDownButton"));

    Press("StandUpButton");
    Frames(20);
    EXPECT_EQ(player->standUps, 1) << "accepted again once the change has ended";
    EXPECT_TRUE(player->standing);
    EXPECT_TRUE(Visible("BendDownButton"));
}

TEST_F(PlayerInputControllerTest, StandingUpUnderALowCeilingChangesNothing) {
    StartDay();
    Press("BendDownButton");
    Frames(20);
    // Set only once the player is already down, because the room is needed for rising. The refused
    // press must leave the buttons as they were, still offering to stand up.
    player->roomToStand = false;
    Press("StandUpButton");
    Frames(20);
    EXPECT_EQ(player->standUps, 0);
    EXPECT_TRUE(Visible("StandUpButton"));
    EXPECT_FALSE(Visible("BendDownButton"));
}

TEST_F(PlayerInputControllerTest, OnlyChoosingToLeaveInThePauseMenuGoesBackToTheMenuOnce) {
    StartDay();
    Press("PauseButton");
    ASSERT_EQ(pauseMenu.asked.size(), 1u);
    // Answering true resumes play and raises nothing; answering false leaves, and raises the event
    // once.
    pauseMenu.Answer(true);
    Frames(1);
    EXPECT_EQ(backToMenu, 0);
    Press("PauseButton");
    pauseMenu.Answer(false);
    Frames(2);
    EXPECT_EQ(backToMenu, 1);
}

TEST_F(PlayerInputControllerTest, SpawningBringsThePlayerToTheStanceWithItsButtonBeforePlacingIt) {
    StartDay();
    Engine::SceneObject& spawnPoint = world.CreateObject("Spawn");
    // The second argument is the wanted stance. Passing false to a standing player costs one bend
    // down and swaps the buttons; passing true later brings one stand up.
    Engine::Task<> spawn = controller->SpawnPlayer(spawnPoint.transform(), false, true, {});
    Frames(20);
    ASSERT_TRUE(spawn.IsCompletedSuccessfully());
    EXPECT_TRUE(Visible("StandUpButton"));
    EXPECT_FALSE(Visible("BendDownButton"));
    EXPECT_EQ(player->bendDowns, 1);
    EXPECT_EQ(player->spawnedAt, &spawnPoint.transform());
    EXPECT_TRUE(player->spawnedVisible);

    spawn = controller->SpawnPlayer(spawnPoint.transform(), true, false, {});
    Frames(20);
    EXPECT_TRUE(Visible("BendDownButton"));
    EXPECT_FALSE(Visible("StandUpButton"));
    EXPECT_EQ(player->standUps, 1);
    EXPECT_EQ(player->spawns, 2);
}

TEST_F(PlayerInputControllerTest, InteractDoesNothingWhileGrabbingAndOtherwiseHidesTheButtonFirst) {
    StartDay();
    // Shown by hand, since nothing is selected in this test that would bring the button up.
    Get<Views::View>("InteractButton").Show({}).Forget();
    Frames(5);
    player->interactor.grabbing = true;
    Press("InteractButton");
    Frames(2);
    EXPECT_EQ(player->interactor.interactions, 0);
    EXPECT_TRUE(Visible("InteractButton"));

    player->interactor.grabbing = false;
    Press("InteractButton");
    EXPECT_FALSE(Visible("InteractButton"));
    EXPECT_EQ(player->interactor.interactions, 0) << "the button goes first";
    Frames(2);
    EXPECT_FALSE(Object("InteractButton").activeSelf());
    EXPECT_EQ(player->interactor.interactions, 1);
    Press("DropButton");
    EXPECT_EQ(player->interactor.drops, 1);
}

TEST_F(PlayerInputControllerTest, AfterAStunTheControlsComeBackOnlyForAPlayerStillAlive) {
    struct Case {
        const char* name;
        bool diesWhileCaught;
        bool diesDuringTheWait;
        int restores;
        int frees;
    };
    // A death while caught skips both the restore and the freeing, giving 0 and 0. A death in the
    // later wait comes after the restore, giving 1 and 0.
    for (const Case c : {Case{"recovers", false, false, 1, 1}, Case{"dies while caught", true, false, 0, 0},
                         Case{"dies during the wait", false, true, 1, 0}}) {
        SCOPED_TRACE(c.name);
        player->alive = true;
        // The three rounds share one fake player, so its counters and its life are reset before
        // each.
        player->restores = player->frees = 0;
        StartDay();
        auto& caught = Get<TestCatchedView>("Caught");
        player->OnPlayerStun().Invoke();
        Frames(6);
        EXPECT_FALSE(Visible("TouchControls"));
        EXPECT_TRUE(caught.Visible());
        // Must be set before ForceAction ends the catch, because the restore depends on the player
        // being alive at that point.
        player->alive = !c.diesWhileCaught;
        caught.ForceAction();
        Frames(6);
        EXPECT_FALSE(caught.Visible());
        EXPECT_EQ(player->restores, c.restores);
        if (c.diesDuringTheWait) {
            player->alive = false;
        }
        Frames(25);
        EXPECT_EQ(player->frees, c.frees);
        EXPECT_EQ(Visible("TouchControls"), c.frees == 1);
        // Ends the day so that the next round can start its own with the controls hidden.
        controller->StopPlayerInput({}).Forget();
        Frames(6);
    }
}

}  // namespace
}  // namespace Zundrel::Testing
