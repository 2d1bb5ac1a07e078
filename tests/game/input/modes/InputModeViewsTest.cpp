/*
 * Exercises the input views that take over the controls for a while: being caught, skipping a
 * cutscene or event, and looking through a telescope. Fakes for the restarter, the player and the
 * input manager are bound first, then a view is made, shown, ended by a tap or an event, and
 * hidden. Because these are real views that fade, frames are stepped between the steps. The tests
 * read the task returned by Show, the events a view raises and which controls are visible, and
 * they also check that a mode stops listening once it is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/views/GameInputCatchedView.h"
#include "game/input/views/GameInputTelescopeView.h"
#include "game/input/views/SkipButtonViews.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/ui/framework/ViewFixture.h"

namespace Zundrel::Views::Input {
namespace {

// A control of the scheme as a real view, so its shows and hides fade.
class TestButton final : public View, public virtual IGameInputView {
public:
    Engine::Event<>& OnActionBegin() override { return onAction; }
    Engine::Transform& Transform() const override { return transform(); }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Game::Data::BidimensionalInput) override {}
    void ChangeIcon(Engine::AssetRef<Engine::Sprite>) override {}
    void ChangeText(const std::string&) override {}
    void ForceAction() override { onAction.Invoke(); }
    void CanInteract(bool) override {}
    // Public so that a test can press the control without a tap on the screen, as is done with the
    // pause button.
    Engine::Event<> onAction;
};

// Only its visibility matters here. Its begin and end share one event, and input given to it is
// dropped.
class TestMovement final : public View, public virtual IGameMovementInputView {
public:
    Engine::RectTransform* RectTransform() const override { return nullptr; }
    Engine::Event<>& OnActionBegin() override { return onAction_; }
    Engine::Event<>& OnActionEnd() override { return onAction_; }
    bool Visible() const override { return View::Visible(); }
    Game::Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(float, float) override {}
    void SetToOrigin() override {}

private:
    Engine::Event<> onAction_;
};

// The controls left null are ones the modes have to do without. The others stay null as well until
// a fixture fills them in.
class TestScheme final : public Game::Input::IGameInputController {
public:
    TestMovement* movement = nullptr;
    TestButton *standUp = nullptr, *bendDown = nullptr, *pause = nullptr, *trap = nullptr, *cheat = nullptr,
               *hints = nullptr;
    // The telescope fixture lists only the movement control here; the remaining controls are
    // reached through their accessors.
    std::vector<Engine::Ref<View>> views;

    IWindow* ControllerView() const override { return nullptr; }
    IGameMovementInputView* MovementInput() const override { return movement; }
    IGameLookInputView* LookInput() const override { return nullptr; }
    IGameInputView* InteractInputView() const override { return nullptr; }
    IGameInputView* DropItemInputView() const override { return nullptr; }
    IGameInputView* ShootWeaponInputView() const override { return nullptr; }
    IGameInputView* RewardedVideoAdView() const override { return nullptr; }
    IGameInputView* ActionButtonInputView() const override { return nullptr; }
    IGameInputView* HintInputView() const override { return nullptr; }
    IGameInputView* StandUpInputView() const override { return standUp; }
    IGameInputView* BendDownInputView() const override { return bendDown; }
    IGameInputView* HidingPlaceInputView() const override { return nullptr; }
    IGameInputView* ExitHidingPlaceInputView() const override { return nullptr; }
    IGameInputView* PauseGameInputView() const override { return pause; }
    IGameInputView* OpenHintsInputButton() const override { return hints; }
    IGameInputView* TrapInputView() const override { return trap; }
    IGameInputView* CheaterInputView() const override { return cheat; }
    IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<View>>& InputViews() const override { return views; }
};

class InputModeViewsTest : public Zundrel::Testing::ViewFixture {
public:
    // A base constructor runs before those of the derived fixtures, so the bindings exist by the
    // time they make their views.
    InputModeViewsTest() {
        container.Bind<Game::IGameRestarter>().FromInstance(&restarter);
        container.Bind<Game::Player::IPlayer>().FromInstance(&player);
        container.Bind<Game::Input::IGameInputControllerManager>().FromInstance(&manager);
        manager.currentController = &scheme;
    }

    Game::Testing::FakeGameRestarter restarter;
    Game::Player::Testing::FakePlayer player;
    Game::Input::Testing::FakeGameInputControllerManager manager;
    TestScheme scheme;
};

class CaughtViewTest : public InputModeViewsTest {
public:
    CaughtViewTest() {
        view = &MakeView<GameInputCatchedView>("Caught");
        button = &MakeButton("Free", view->gameObject(), 300, 200);
        // Made as a button only because that brings an image, whose fill serves as the bar.
        bar = &MakeButton("Bar", view->gameObject(), 0, 0).GetComponent<Engine::Image>()->gameObject();
        view->buttonFreePlayer = button;
        view->slider = bar->GetComponent<Engine::Image>();
        Frames(1);
    }
    float Fill() const { return bar->GetComponent<Engine::Image>()->fillAmount(); }

    GameInputCatchedView* view = nullptr;
    Engine::Button* button = nullptr;
    Engine::SceneObject* bar = nullptr;
};

TEST_F(CaughtViewTest, TenTapsFreeThePlayerEachEmptyingATenthOfTheBar) {
    view->ForceAction();  // before any show: nothing to free
    Engine::Task<> wait = view->Show({});
    Frames(5);
    for (int tap = 1; tap <= 10; ++tap) {
        // Checked before each tap, so the wait is proved open up to and including the moment
        // before the tenth.
        EXPECT_FALSE(wait.IsCompleted()) << tap;
        Tap(*button);
        // The fill drops by a tenth for each tap: after the third it is 0.7 and after the tenth it
        // is 0. The tolerance absorbs float rounding.
        EXPECT_NEAR(Fill(), 1.0f - 0.1f * static_cast<float>(tap), 1e-5f) << tap;
    }
    EXPECT_TRUE(wait.IsCompleted());
    Tap(*button);  // a tap before the hide completes nothing more
    // Ten taps from the loop and the one after it. The early ForceAction is not among them.
    EXPECT_EQ(view->count, 11);

    // The next catch starts from a full bar.
    Engine::Task<> again = view->Show({});
    Frames(5);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(again.IsCompleted());
    // Hiding must complete a wait that is still open, or whoever awaits the catch would hang. No
    // tap has been made on this second show.
    view->Hide({}).Forget();
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(CaughtViewTest, TheEndOfTheGameANewCatchForceActionOrAHideEndTheWait) {
    struct Case {
        const char* label;
        void (*end)(CaughtViewTest&);
    };
    // Each entry ends the wait in a different way. The lambdas capture nothing, so they convert to
    // plain function pointers and receive the fixture as an argument.
    for (const Case c : {Case{"end of the game", [](CaughtViewTest& t) { t.restarter.onEndGame.Invoke(); }},
                         Case{"caught again", [](CaughtViewTest& t) { t.player.onCatched.Invoke(); }},
                         Case{"force", [](CaughtViewTest& t) { t.view->ForceAction(); }},
                         Case{"hide", [](CaughtViewTest& t) { t.view->Hide({}).Forget(); }}}) {
        Engine::Task<> wait = view->Show({});
        Frames(5);
        EXPECT_FALSE(wait.IsCompleted()) << c.label;
        c.end(*this);
        EXPECT_TRUE(wait.IsCompleted()) << c.label;
        // Runs even when the case itself already hid the view, so every round starts from a hidden
        // one.
        view->Hide({}).Forget();
        Frames(5);
    }
    // Left after each wait: a later end of the game reaches nothing.
    restarter.onEndGame.Invoke();
    player.onCatched.Invoke();
}

template <class T>
class SkipViewTest : public InputModeViewsTest {};
using SkipViews = ::testing::Types<GameInputCutsceneView, GameInputSkipEventView>;
// Both skip views go through the same test, since they are expected to behave alike.
TYPED_TEST_SUITE(SkipViewTest, SkipViews);

TYPED_TEST(SkipViewTest, ASkipTapCountsOnlyWhileTheViewIsShown) {
    TypeParam& view = this->template MakeView<TypeParam>("Skip");
    Engine::Button& button = this->MakeButton("SkipButton", view.gameObject(), 300, 200);
    view.buttonSkip = &button;
    int skips = 0;
    view.OnSkip().Add([&skips] { ++skips; });
    this->Frames(1);
    view.Show({}).Forget();
    // Showing twice must leave one handler on the button; with two, the single tap below would
    // count as two skips.
    view.Show({}).Forget();
    this->Frames(5);
    this->Tap(button);
    EXPECT_EQ(skips, 1);
    // Skipping from code raises the same event as a tap.
    view.Skip();
    EXPECT_EQ(skips, 2);
    view.Hide({}).Forget();
    this->Frames(5);
    button.onClick.Invoke();  // a click that still reaches the button skips nothing
    EXPECT_EQ(skips, 2);
}

class TelescopeViewTest : public InputModeViewsTest {
protected:
    // Builds a scheme in ordinary play, with movement, trap, cheat and hints visible. Neither
    // stance button is shown, so a test chooses which one the mode finds on entry.
    TelescopeViewTest() {
        scheme.movement = &MakeView<TestMovement>("Move");
        scheme.views.push_back(scheme.movement);
        scheme.standUp = &MakeView<TestButton>("StandUp");
        scheme.bendDown = &MakeView<TestButton>("BendDown");
        scheme.pause = &MakeView<TestButton>("Pause");
        scheme.trap = &MakeView<TestButton>("Trap");
        scheme.cheat = &MakeView<TestButton>("Cheat");
        scheme.hints = &MakeView<TestButton>("Hints");
        background = &MakeView<TelescopeBackgroundView>("Background");
        view = &MakeView<GameInputTelescopeView>("Telescope");
        lever = &MakeButton("Lever", view->gameObject(), 300, 200);
        leave = &MakeButton("Leave", view->gameObject(), 500, 200);
        view->buttonUseLever = lever;
        view->buttonLeave = leave;
        view->backgroundView = background;
        // The tests reach these two events by the same names, one to see that the lever was pulled
        // and one to say that the bulbs ran out.
        view->eventToAchieveWhenUseLever = "LeverPulled";
        view->checkableEventRunOutOfLightBulbs = "NoBulbs";
        view->OnLeave().Add([this] { ++leaves; });
        Frames(1);
        for (View* control : std::vector<View*>{scheme.movement, scheme.trap, scheme.cheat, scheme.hints}) {
            control->Show({}).Forget();
        }
        Frames(5);
    }
    // The lever is a plain button without a fade, so its object's active flag answers at once.
    bool LeverShown() const { return lever->gameObject().activeSelf(); }

    TelescopeBackgroundView* background = nullptr;
    GameInputTelescopeView* view = nullptr;
    Engine::Button* lever = nullptr;
    Engine::Button* leave = nullptr;
    int leaves = 0;
};

TEST_F(TelescopeViewTest, TheModeSwapsTheControlsForItsOwnAndPutsThemBack) {
    // Gives the mode a stance button to remember. On the way out this one must return, and not the
    // bend down button.
    scheme.standUp->Show({}).Forget();
    Frames(5);
    view->Show({}).Forget();
    Frames(5);
    EXPECT_TRUE(background->Visible());
    for (View* control :
         std::vector<View*>{scheme.movement, scheme.standUp, scheme.trap, scheme.cheat, scheme.hints}) {
        EXPECT_FALSE(control->Visible()) << control->gameObject().name;
    }
    EXPECT_TRUE(LeverShown());
    // Achieving and failing the event switch the lever immediately, with no frames in between, so
    // the mode follows the event while it is shown.
    checkables.GetCheckableEvent("NoBulbs")->Achieve();
    EXPECT_FALSE(LeverShown()) << "no bulbs left: no lever";
    checkables.GetCheckableEvent("NoBulbs")->Fail();
    EXPECT_TRUE(LeverShown());
    Tap(*lever);
    EXPECT_TRUE(checkables.GetCheckableEvent("LeverPulled")->Achieved());

    scheme.pause->onAction.Invoke();  // the pause button also leaves the mode
    EXPECT_EQ(leaves, 1);
    // A catch can also end the mode, but the pause press has already done so and must have removed
    // this subscription.
    player.onCatched.Invoke();
    EXPECT_EQ(leaves, 1) << "left once, the mode no longer hears the catch";

    // Leaving only raises the event; it is the hide that brings the controls back.
    view->Hide({}).Forget();
    Frames(5);
    EXPECT_FALSE(background->Visible());
    for (View* control :
         std::vector<View*>{scheme.movement, scheme.standUp, scheme.trap, scheme.cheat, scheme.hints}) {
        EXPECT_TRUE(control->Visible()) << control->gameObject().name;
    }
    EXPECT_FALSE(scheme.bendDown->Visible());
    checkables.GetCheckableEvent("NoBulbs")->Achieve();
    EXPECT_TRUE(LeverShown()) << "the bulbs no longer reach the lever after the mode";
}

TEST_F(TelescopeViewTest, WithNoBulbsTheLeverIsGoneFromTheStartAndWithoutAStanceButtonBendDownComesBack) {
    // Achieved before the show, so the view has to read the current state on entry and cannot rely
    // on hearing the change.
    checkables.GetCheckableEvent("NoBulbs")->Achieve();
    view->Show({}).Forget();
    Frames(5);
    EXPECT_FALSE(LeverShown());
    Tap(*leave);
    EXPECT_EQ(leaves, 1);
    view->Hide({}).Forget();
    Frames(5);
    // No stance button was visible on entry, so there was none to remember and bend down is the
    // fallback.
    EXPECT_TRUE(scheme.bendDown->Visible());
    EXPECT_FALSE(scheme.standUp->Visible());
}

}  // namespace
}  // namespace Zundrel::Views::Input
