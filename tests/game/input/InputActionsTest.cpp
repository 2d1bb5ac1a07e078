/*
 * Checks the link between the views on screen and the input actions that gameplay code listens to.
 * The manager binds the actions to a scheme's views when controls are shown or switched; a press
 * on a view then travels through its action to the subscribers. The tests cover rebinding after a
 * switch, repeated bindings, the pairing of each button with its action, and the values carried by
 * movement and look. The last test covers the lookup of an action by kind, without a scene.
 */
#include "game/input/actions/InputActions.h"

#include <gtest/gtest.h>

#include <vector>

#include "InputFixture.h"
#include "game/input/joysticks/TouchJoysticks.h"

namespace Zundrel::Testing {
namespace {

using namespace Game::Input;

class InputActionsTest : public InputFixture {
protected:
    void SetUp() override { Load(); }
    // Finds the first action of the given kind in the manager's list. It returns a reference, so a
    // missing action throws and ends the test there.
    template <class T>
    T& Action() {
        T* found = InputActionExtensions::GetFirstInputOfType<T>(manager->InputActions());
        if (found == nullptr) {
            throw std::runtime_error("no such action");
        }
        return *found;
    }
    // Looks a button up by its object's name, through the interface, so touch and keyboard
    // controls are handled alike.
    Views::Input::IGameInputView& Control(const std::string& name) {
        return Get<Views::Input::IGameInputView>(name);
    }
};

TEST_F(InputActionsTest, TheInteractActionFollowsTheCurrentScheme) {
    ShowControls();
    int presses = 0;
    // Subscribed once, to the action and not to the button: the same handler has to hear the
    // keyboard's press after the switch.
    Action<IInteractInputAction>().OnActionBegin().Add([&presses] { ++presses; });
    Get<Views::View>("InteractButton").Show({}).Forget();
    // Lets the button finish appearing before the tap.
    Frames(5);
    Tap("InteractButton");
    EXPECT_EQ(presses, 1);

    manager->ChangeControls(0).Forget();
    Frames(12);
    Get<Views::View>("KeyInteract").Show({}).Forget();
    Frames(5);
    Key(Engine::KeyCode::E, true);
    Frames(1);
    EXPECT_EQ(presses, 2);
    // Forced directly on the old button, so the unchanged count shows that its link to the action
    // was cut by the switch.
    Control("InteractButton").ForceAction();
    EXPECT_EQ(presses, 2) << "the touch button is no longer bound";
}

TEST_F(InputActionsTest, RepeatedBindingsToTheSameSchemeLeaveOneHandler) {
    ShowControls();
    // A second binding to the scheme that ShowControls has already bound. If handlers piled up,
    // the single press below would count 2.
    manager->ShowControlsView(true, {}).Forget();
    Frames(5);
    int presses = 0;
    Action<IPauseInputAction>().OnActionBegin().Add([&presses] { ++presses; });
    Control("PauseButton").ForceAction();
    EXPECT_EQ(presses, 1);
}

TEST_F(InputActionsTest, EachSimpleActionListensToItsOwnControl) {
    ShowControls();
    struct Case {
        const char* control;
        ISimpleInputAction* action;
    };
    const std::vector<Case> cases{
        {"InteractButton", &Action<IInteractInputAction>()},
        {"DropButton", &Action<IDropItemInputAction>()},
        {"BendDownButton", &Action<ICrouchInputAction>()},
        {"StandUpButton", &Action<IStandUpInputAction>()},
        {"PauseButton", &Action<IPauseInputAction>()},
        {"HintsButton", &Action<IOpenHintsInputAction>()},
        {"ActionButton", &Action<IShootWeaponInputAction>()},
    };
    // Sized up front: the handlers below refer to this vector and write by index.
    std::vector<int> raised(cases.size(), 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index is captured by value, since each handler outlives its turn of the loop.
        cases[i].action->OnActionBegin().Add([&raised, i] { ++raised[i]; });
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        Control(cases[i].control).ForceAction();
        for (size_t j = 0; j < cases.size(); ++j) {
            // The counts add up over the loop. After the third control (i = 2) the first three
            // stand at 1 and the other four at 0, so a press that reached a wrong action, or the
            // right one twice, shows up at once.
            EXPECT_EQ(raised[j], j <= i ? 1 : 0) << cases[i].control << " raised action " << j;
        }
    }
    Control("ShootButton").ForceAction();
    EXPECT_EQ(raised.back(), 1) << "the shoot action listens to the action button, not the shoot button";
}

TEST_F(InputActionsTest, MovementAndLookCarryTheViewsInputAndLateEndSubscribersWaitForTheNextBinding) {
    ShowControls();
    std::vector<BidimensionalInput> moves;
    std::vector<BidimensionalInput> looks;
    int ends = 0;
    // All three handlers are added after the controls were bound. The begin handlers work straight
    // away; the end handler does not until the views are bound again.
    Action<IMovementInputAction>().OnActionBegin().Add(
        [&moves](BidimensionalInput i) { moves.push_back(i); });
    Action<ILookInputAction>().OnActionBegin().Add([&looks](BidimensionalInput i) { looks.push_back(i); });
    Action<IMovementInputAction>().OnActionEnd().Add([&ends] { ++ends; });

    auto& joystick = Get<Views::Input::GameMovementInputMobile>("MoveJoystick");
    // The value is set first and the event raised after it, because the event itself carries
    // nothing: the action reads the view's input when it is raised.
    joystick.SetInput(0.25f, -0.5f);
    joystick.OnActionBegin().Invoke();
    auto& look = Get<Views::Input::GameLookInputMobileJoystick>("LookJoystick");
    look.SetInput(2.0f, 1.0f);
    look.OnActionBegin().Invoke();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].horizontal, 0.25f);
    EXPECT_FLOAT_EQ(moves[0].vertical, -0.5f);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_FLOAT_EQ(looks[0].horizontal, 2.0f);

    // Returning to the origin is what raises the joystick's end event.
    joystick.SetToOrigin();
    EXPECT_EQ(ends, 0) << "added after the last binding";
    // Showing the controls again binds the views anew, and that picks up the end handler added
    // above.
    manager->ShowControlsView(true, {}).Forget();
    Frames(5);
    joystick.SetToOrigin();
    EXPECT_EQ(ends, 1);
}

TEST(InputActionExtensionsTest, TheFirstActionOfTheKindInListOrderOrNone) {
    Engine::World world;
    Engine::SceneObject& root = world.CreateObject("Actions");
    auto& drop = world.CreateObject("Drop", &root).AddComponent<DropItemInputAction>();
    auto& first = world.CreateObject("Pause1", &root).AddComponent<PauseInputAction>();
    auto& second = world.CreateObject("Pause2", &root).AddComponent<PauseInputAction>();
    // List order decides, not creation order or name. The drop action in front has to be skipped,
    // and the first of the two pause actions wins.
    const std::vector<Engine::Ref<InputAction>> actions{&drop, &first, &second};
    // The cast gives both sides the same interface pointer type, so the comparison is about the
    // same object.
    EXPECT_EQ(InputActionExtensions::GetFirstInputOfType<IPauseInputAction>(actions),
              static_cast<IPauseInputAction*>(&first));
    // No movement action is in the list, so the lookup answers null instead of failing.
    EXPECT_EQ(InputActionExtensions::GetFirstInputOfType<IMovementInputAction>(actions), nullptr);
}

}  // namespace
}  // namespace Zundrel::Testing
