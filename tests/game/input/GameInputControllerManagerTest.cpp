/*
 * Runs the real GameInputControllerManager on a loaded scene with two schemes, keyboard at index 0
 * and touch at index 1. Requests return tasks that advance only as the fixture runs frames, so
 * each test starts a show, hide or switch, runs a number of frames, and checks what is visible.
 * Checks after few frames look at a fade in progress, those after more at its end. The last test
 * builds its own small world to cover a list that is too short.
 */
#include "game/input/manager/GameInputControllerManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "InputFixture.h"
#include "engine/ui/Canvas.h"
#include "game/input/joysticks/TouchJoysticks.h"

namespace Zundrel::Testing {
namespace {

using Game::Input::IGameInputController;

// Each test starts from a freshly loaded scene. The list collects the indices announced by
// OnControllersChanged, in tests that subscribe.
class GameInputControllerManagerTest : public InputFixture {
protected:
    void SetUp() override { Load(); }
    std::vector<int> changes;
};

TEST_F(GameInputControllerManagerTest, TheSecondSchemeIsCurrentAndChangeControlsTogglesBetweenTheTwo) {
    // Subscribed after loading, so the list holds only the switches made below: from 1 to 0, then
    // back to 1.
    manager->OnControllersChanged().Add([this](int position) { changes.push_back(position); });
    EXPECT_EQ(manager->GameInputController(), Scheme("TouchScheme"));

    manager->ChangeControls().Forget();
    // Enough frames for the old controls to fade out and the new ones to come in; the current
    // scheme is checked only after that.
    Frames(10);
    EXPECT_EQ(manager->GameInputController(), Scheme("KeyboardScheme"));
    manager->ChangeControls().Forget();
    Frames(10);
    EXPECT_EQ(manager->GameInputController(), Scheme("TouchScheme"));
    EXPECT_EQ(changes, (std::vector<int>{0, 1}));
}

TEST_F(GameInputControllerManagerTest, ASwitchCarriesTheDropButtonAndTheStanceOverToTheNewScheme) {
    ShowControls(false);  // crouched: the stand-up button is the one shown
    // Shown by hand because the button depends on what the player carries, and the switch has to
    // take that state along.
    Get<Views::View>("DropButton").Show({}).Forget();
    Frames(5);
    ASSERT_TRUE(Visible("StandUpButton"));

    manager->ChangeControls().Forget();
    Frames(12);
    EXPECT_FALSE(Visible("TouchControls"));
    EXPECT_TRUE(Visible("KeyboardControls"));
    EXPECT_TRUE(Visible("KeyDrop"));
    // The shoot button was not shown before the switch, so it has to stay hidden: only the drop
    // button's state is carried over.
    EXPECT_FALSE(Visible("KeyShoot"));
    EXPECT_TRUE(Visible("KeyStandUp"));
    EXPECT_FALSE(Visible("KeyBendDown"));
    for (const char* shown : {"KeyMove", "MouseLook", "KeyPause", "KeyHints"}) {
        EXPECT_TRUE(Visible(shown)) << shown;
    }
}

TEST_F(GameInputControllerManagerTest,
       TheStanceButtonShownIsTheOneThatChangesTheStanceAndTheOtherKeepsItsState) {
    // One row per stance and per group: which button the call must show, and which it must leave
    // alone.
    struct Case {
        bool standingUp;
        bool movementGroupOnly;
        const char* shown;
        const char* untouched;
    };
    for (const Case c : {Case{true, false, "BendDownButton", "StandUpButton"},
                         Case{false, false, "StandUpButton", "BendDownButton"},
                         Case{true, true, "BendDownButton", "StandUpButton"},
                         Case{false, true, "StandUpButton", "BendDownButton"}}) {
        SCOPED_TRACE(std::string(c.shown) + (c.movementGroupOnly ? " (movement group)" : ""));
        // The starting state is the reverse of the expected one: the button to be shown is hidden
        // and the other is visible. Neither check can then pass by leftover state from the
        // previous row.
        manager->Show({}).Forget();
        Get<Views::View>(c.untouched).Show({}).Forget();
        Get<Views::View>(c.shown).Hide({}).Forget();
        Frames(5);
        if (c.movementGroupOnly) {
            manager->ShowMovementControlsView(c.standingUp, {}).Forget();
        } else {
            manager->ShowControlsView(c.standingUp, {}).Forget();
        }
        Frames(10);
        EXPECT_TRUE(Visible(c.shown));
        EXPECT_TRUE(Visible(c.untouched)) << "the other stance button is left as it was";
        EXPECT_TRUE(Visible("MoveJoystick"));
        EXPECT_TRUE(Visible("LookJoystick"));
        EXPECT_EQ(Visible("TouchControls"), !c.movementGroupOnly || Visible("TouchControls"));
    }
}

// Works in two steps. Hiding the controls takes away the stance, hint and trap buttons; hiding the
// movement group then removes both joysticks, and the pause button outlasts both.
TEST_F(GameInputControllerManagerTest, HidingTheControlsLeavesPauseMovementAndLookOnScreen) {
    ShowControls();
    manager->HideControlsView({}).Forget();
    Frames(6);
    for (const char* hidden :
         {"TouchControls", "StandUpButton", "BendDownButton", "HintsButton", "TrapButton"}) {
        EXPECT_FALSE(Visible(hidden)) << hidden;
    }
    for (const char* shown : {"PauseButton", "MoveJoystick", "LookJoystick"}) {
        EXPECT_TRUE(Visible(shown)) << shown;
    }

    manager->HideMovementControlsView({}).Forget();
    Frames(6);
    EXPECT_FALSE(Visible("MoveJoystick"));
    EXPECT_FALSE(Visible("LookJoystick"));
    EXPECT_TRUE(Visible("PauseButton"));
}

TEST_F(GameInputControllerManagerTest, TheInteractButtonAppearsAtOnceWhileTheItemNameFadesIn) {
    ShowControls();
    manager->ShowInteractionControlsView({}).Forget();
    manager->ShowItemInfoView("Drawer", {}).Forget();
    // A single frame separates the two: the button is already at full alpha while the name is
    // still below it. Four more frames finish the fade.
    Frames(1);
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("InteractButton").alpha, 1.0f);
    EXPECT_LT(Get<Engine::CanvasGroup>("TouchItemInfo").alpha, 1.0f);
    EXPECT_EQ(Get<TestItemInfoView>("TouchItemInfo").ItemName(), "Drawer");
    Frames(4);
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("TouchItemInfo").alpha, 1.0f);

    manager->HideInteractionControlsView({}).Forget();
    manager->HideItemInfoView({}).Forget();
    // Again one frame, now for hiding: the button's object is inactive at once, while the name's
    // object stays active until its fade is over.
    Frames(1);
    EXPECT_FALSE(Object("InteractButton").activeSelf()) << "gone without a fade";
    EXPECT_TRUE(Object("TouchItemInfo").activeSelf()) << "still fading out";
}

TEST_F(GameInputControllerManagerTest,
       OnlyHideAndForceHideRestTheJoystickHideOnceTheCanvasHasHiddenForceHideAtOnce) {
    ShowControls();
    int ends = 0;
    // The handler stays subscribed for the whole test, so the counter is set back to 0 before each
    // of the later hides.
    Get<Views::Input::GameMovementInputMobile>("MoveJoystick").OnActionEnd().Add([&ends] { ++ends; });

    // The task is kept here rather than forgotten, so that its completion can be checked together
    // with the end event.
    Engine::Task<> hiding = manager->Hide({});
    Frames(2);
    // Two frames in, the fade is running and the joystick has not been reset; after six in all the
    // task is done and exactly one end has arrived.
    EXPECT_EQ(ends, 0) << "the canvas is still fading out";
    Frames(4);
    EXPECT_TRUE(hiding.IsCompletedSuccessfully());
    EXPECT_EQ(ends, 1);

    ShowControls();
    ends = 0;
    manager->HideInput({}).Forget();
    Frames(6);
    EXPECT_FALSE(Visible("CanvasView"));
    EXPECT_EQ(ends, 0) << "the cutscenes' hide leaves the movement control alone";

    ShowControls();
    ends = 0;
    manager->ForceHide();
    // Checked before any frame runs: the reset has to happen inside the call itself.
    EXPECT_EQ(ends, 1);
    Frames(1);
    EXPECT_FALSE(Object("CanvasView").activeSelf()) << "hidden without a fade";
}

// Switches to the keyboard and back. The lock is there after one frame, survives the first two
// frames of the hide, and is gone once the hide is over.
TEST_F(GameInputControllerManagerTest, TheKeyboardSchemeLocksTheCursorWhileItsControlsAreShown) {
    const Engine::Input& state = input->input();
    manager->ChangeControls(0).Forget();
    Frames(1);
    EXPECT_EQ(state.cursorLockState, Engine::CursorLockMode::Locked);
    EXPECT_FALSE(state.cursorVisible);
    manager->ChangeControls(1).Forget();
    Frames(2);
    EXPECT_EQ(state.cursorLockState, Engine::CursorLockMode::Locked) << "released once the hide has ended";
    Frames(10);
    EXPECT_EQ(state.cursorLockState, Engine::CursorLockMode::None);
    EXPECT_FALSE(state.cursorVisible) << "visibility is left as it was";
}

// The touch scheme, index 1, stays current until its controls have hidden. A second press in that
// time therefore aims at index 0 again, not back at 1, and the change is announced twice.
TEST_F(GameInputControllerManagerTest, ASecondF1DuringTheHideGoesToTheSameScheme) {
    ShowControls();
    manager->OnControllersChanged().Add([this](int position) { changes.push_back(position); });
    Key(Engine::KeyCode::F1, true);
    Frames(1);
    // Released for a frame so that the next key-down counts as a new press and not as the same one
    // held.
    Key(Engine::KeyCode::F1, false);
    Frames(1);
    Key(Engine::KeyCode::F1, true);  // the touch controls are still fading out
    Frames(1);
    Key(Engine::KeyCode::F1, false);
    Frames(15);
    EXPECT_EQ(changes, (std::vector<int>{0, 0}));
    EXPECT_EQ(manager->GameInputController(), Scheme("KeyboardScheme"));
}

TEST_F(GameInputControllerManagerTest, AnIndexOutsideTheListFailsAfterTheOldControlsHid) {
    ShowControls();
    // Valid indices are 0 and 1. The task is kept because the failure arrives through it, not as
    // an exception from the call.
    Engine::Task<> change = manager->ChangeControls(2);
    Frames(6);
    ASSERT_TRUE(change.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(change.Exception()), std::out_of_range);
    EXPECT_FALSE(Visible("TouchControls"));
    // The old controls are gone but the old scheme is still current, since the failure comes
    // before the new one is taken.
    EXPECT_EQ(manager->GameInputController(), Scheme("TouchScheme"));
}

TEST(GameInputControllerManagerCreationTest, FewerThanTwoSchemesLeaveNoSchemeCurrentAndSaySo) {
    // Created before the manager so that it catches what Awake logs.
    Engine::CaptureSink log;
    Engine::World world;
    Engine::SceneObject& object = world.CreateObject("Input");
    auto& manager = object.AddComponent<Game::Input::GameInputControllerManager>();
    // One entry, one short of the two needed. The list has to be filled before Awake, which reads
    // it.
    manager.gameInputControllersObjects = {&object};
    manager.Awake();
    EXPECT_EQ(manager.GameInputController(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "gameInputControllersObjects"));
}

}  // namespace
}  // namespace Zundrel::Testing
