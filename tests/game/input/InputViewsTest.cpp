/*
 * Checks how single input views react to taps, keys, shows, hides and events. One group runs on
 * the loaded canvas: listeners count what a view raises, and frames are stepped until fades and
 * waits are over. The other group has no canvas or frame loop; it puts a camera, two colliders and
 * a screen view into a bare world and calls the handlers directly. Components built by hand get
 * their fields before their first frame or handler call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "InputFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "game/input/views/ButtonNotInteractableWhileSecondsOnShow.h"
#include "game/input/views/CheatButtonViews.h"
#include "game/input/views/GameInputButtonView.h"
#include "game/input/views/GameInputKeyboardView.h"
#include "game/input/views/GameInputScreenViews.h"
#include "game/input/views/ShowOrHideHintButtonOnAchieveCheckableEvent.h"

namespace Zundrel::Testing {
namespace {

using namespace Views::Input;

class InputViewsTest : public InputFixture {
protected:
    void SetUp() override {
        Load();
        ShowControls();
    }
    // A button view on the touch controls with its own button and canvas group, injected and shown.
    template <class T>
    T& MakeButton(const std::string& name, float x, float y) {
        // With anchors and pivot at zero, x and y place the button's corner: (600, 400) covers
        // 600..650 by 400..450 inside the touch controls.
        Engine::SceneObject& object = world.CreateObject(name, &Object("TouchControls"));
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({50.0f, 50.0f});
        rect.SetAnchoredPosition({x, y});
        object.AddComponent<Engine::Image>();
        auto& button = object.AddComponent<Engine::Button>();
        object.AddComponent<Engine::CanvasGroup>();
        T& view = object.AddComponent<T>();
        view.button = &button;
        container.Inject(view);
        return view;
    }
};

TEST_F(InputViewsTest, AGreyedButtonIgnoresTapsButNotForcedPresses) {
    auto& pause = Get<GameInputButtonView>("PauseButton");
    int presses = 0;
    // Taps and forced presses raise the same event, so one counter covers both. It stands still at
    // 1 for the greyed tap and reaches 2 with ForceAction.
    pause.OnActionBegin().Add([&presses] { ++presses; });
    Tap("PauseButton");
    EXPECT_EQ(presses, 1);
    pause.CanInteract(false);
    Tap("PauseButton");
    EXPECT_EQ(presses, 1);
    pause.ForceAction();
    EXPECT_EQ(presses, 2);
}

TEST_F(InputViewsTest, AGreyedKeyIsIgnoredAndLogsNothingWhileAForcedPressStillActs) {
    // The key views belong to the keyboard scheme at position 0; 12 frames give the switch 0.6 s
    // to finish.
    manager->ChangeControls(0).Forget();
    Frames(12);
    auto& pause = Get<GameInputKeyboardView>("KeyPause");
    int presses = 0;
    pause.OnActionBegin().Add([&presses] { ++presses; });
    Key(Engine::KeyCode::P, true);
    Frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(log.Contains("Clicked button P"));
    // The release is only queued here and arrives with the next frame. Without it, P would still
    // be held and the second press would be no new one. The log is emptied because the first press
    // already left a matching line.
    Key(Engine::KeyCode::P, false);
    pause.CanInteract(false);
    log.records.clear();
    Frames(1);
    Key(Engine::KeyCode::P, true);
    Frames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(log.Contains("Clicked button"));
    pause.ForceAction();
    EXPECT_EQ(presses, 2);

    // Greyed in the scene file.
    auto& trap = Get<GameInputKeyboardView>("KeyTrap");
    // Shown first, so that being greyed is what stops the key.
    trap.Show({}).Forget();
    Frames(12);
    int trapPresses = 0;
    trap.OnActionBegin().Add([&trapPresses] { ++trapPresses; });
    Key(Engine::KeyCode::T, true);
    Frames(1);
    EXPECT_EQ(trapPresses, 0);
    trap.CanInteract(true);
    // T is still held from the ignored press, so it is let go for a frame before it is pressed
    // again.
    Key(Engine::KeyCode::T, false);
    Frames(1);
    Key(Engine::KeyCode::T, true);
    Frames(1);
    EXPECT_EQ(trapPresses, 1);
}

TEST_F(InputViewsTest, IconsAndLabelsChangeOnlyWhereThereIsSomethingToChange) {
    auto& interact = Get<GameInputButtonView>("InteractButton");
    auto icon = std::make_shared<Engine::Sprite>();
    interact.ChangeIcon(icon);
    EXPECT_EQ(Get<Engine::Image>("InteractButton").sprite(), icon);
    interact.ChangeIcon(icon);
    EXPECT_EQ(Get<Engine::Image>("InteractButton").sprite(), icon);
    interact.ChangeText("Abrir");  // no label: nothing happens, nothing breaks
    // Confirms that this button has no label, the case ChangeText was just called for.
    EXPECT_EQ(interact.updateText.Get(), nullptr);
}

TEST_F(InputViewsTest, TheCheatButtonMirrorsItsVisibilityIntoItsCheckableEvent) {
    auto& cheat = MakeButton<GameInputCheatButtonView>("Cheat", 600, 400);
    // Named after MakeButton has injected the view but before its first frame. Asking the provider
    // for the same name then gives the event the view drives.
    cheat.checkableEventName = "CheatButtonShown";
    Frames(1);
    auto event = checkables.GetCheckableEvent("CheatButtonShown");
    int achieved = 0, failed = 0;
    event->OnAchieve().Add([&achieved] { ++achieved; });
    event->OnFail().Add([&failed] { ++failed; });

    // The counters are read without a frame in between: the event changes as soon as Hide or Show
    // is called, not when the fade ends.
    cheat.Hide({}).Forget();
    EXPECT_EQ(failed, 1) << "failed also when it was never achieved";
    cheat.Show({}).Forget();
    cheat.Show({}).Forget();
    EXPECT_EQ(achieved, 2) << "listeners hear every show";
    EXPECT_TRUE(event->Achieved());
    Frames(5);
    cheat.Hide({}).Forget();
    EXPECT_FALSE(event->Achieved());
}

TEST_F(InputViewsTest, HintButtonsFollowTheirEventOnlyBetweenTheStartAndTheEndOfAGame) {
    auto& hint = MakeButton<GameInputHintButtonView>("Hint", 600, 300);
    Engine::SceneObject& watcherObject = world.CreateObject("HintWatcher");
    auto& watcher = watcherObject.AddComponent<ShowOrHideHintButtonOnAchieveCheckableEvent>();
    watcher.hintButtonsToShow = {&hint};
    watcher.eventToCheckName = "RouteDone";
    container.Inject(watcher);
    Frames(1);
    auto event = checkables.GetCheckableEvent("RouteDone");

    // Fail is what shows the hint and Achieve what hides it. Fail is sent before, during and after
    // the game, and only the middle one may show the hint.
    event->Fail();
    Frames(5);
    EXPECT_FALSE(hint.Visible()) << "before the game started";
    restarter.StartGame();
    event->Fail();
    Frames(5);
    EXPECT_TRUE(hint.Visible());
    event->Achieve();
    Frames(5);
    EXPECT_FALSE(hint.Visible());
    // The hint is already hidden at this point, so a Fail that still got through would make it
    // visible.
    restarter.EndGame();
    event->Fail();
    Frames(5);
    EXPECT_FALSE(hint.Visible()) << "after the game ended";
}

TEST_F(InputViewsTest, AButtonStaysUnpressableForSomeSecondsAfterEachShowOnceArmed) {
    auto& action = Get<GameInputButtonView>("ActionButton");
    auto& button = Get<Engine::Button>("ActionButton");
    // The view has to be on when the lock's first wait ends, or the lock would not arm, as the
    // next test shows.
    action.Show({}).Forget();
    Frames(5);
    Engine::SceneObject& lockObject = world.CreateObject("Lock");
    auto& lock = lockObject.AddComponent<ButtonNotInteractableWhileSecondsOnShow>();
    lock.seconds = 0.5f;
    lock.view = &action;
    lock.button = &button;
    container.Inject(lock);
    Frames(1);
    EXPECT_FALSE(button.interactable);
    // Together with the frame before, 0.55 s have passed, just over the 0.5 s lock.
    Frames(10);
    EXPECT_TRUE(button.interactable);

    action.Hide({}).Forget();
    Frames(5);
    action.Show({}).Forget();
    Frames(1);
    EXPECT_FALSE(button.interactable) << "armed: locked again by the show";
    Frames(10);
    EXPECT_TRUE(button.interactable);
}

TEST_F(InputViewsTest, ALockWhoseViewIsOffWhenTheFirstWaitEndsNeverArms) {
    auto& shoot = Get<GameInputButtonView>("ShootButton");
    auto& button = Get<Engine::Button>("ShootButton");
    Engine::SceneObject& lockObject = world.CreateObject("Lock");
    auto& lock = lockObject.AddComponent<ButtonNotInteractableWhileSecondsOnShow>();
    lock.seconds = 0.5f;
    lock.view = &shoot;
    lock.button = &button;
    container.Inject(lock);
    // Twelve frames are 0.6 s, so the 0.5 s wait ends while the view is still off.
    Frames(12);
    EXPECT_FALSE(button.interactable) << "left unpressable";
    shoot.Show({}).Forget();
    Frames(12);
    EXPECT_FALSE(button.interactable) << "a show does not re-arm it";
}

// A component as well as a selectable, so it can sit on the same object as the collider that a tap
// hits.
class SelectableBox final : public Engine::Component, public FakeSelectable {};

// A camera at the origin looking along +Z at a selectable box 5 m ahead and a plain wall to its right.
class ScreenTapTest : public ::testing::Test {
protected:
    ScreenTapTest() {
        world.Set<Engine::Screen>(&screen);
        Engine::SceneObject& cameraObject = world.CreateObject("Camera");
        player->camera->camera = &cameraObject.AddComponent<Engine::Camera>();
        Engine::SceneObject& box = world.CreateObject("Box");
        box.transform().SetPosition({0.0f, 0.0f, 5.0f});
        box.AddComponent<Engine::BoxCollider>();
        selectable = &box.AddComponent<SelectableBox>();
        Engine::SceneObject& wall = world.CreateObject("Wall");
        wall.transform().SetPosition({3.0f, 0.0f, 5.0f});
        wall.AddComponent<Engine::BoxCollider>();
        // Hands the positions set above to the physics world. No frame loop runs here to do it
        // before the taps are cast.
        physics.SyncTransforms();
        view = &world.CreateObject("Screen").AddComponent<GameInputScreenView>();
        view->player = player;
        view->interactDistance = 10.0f;
        view->OnActionBegin().Add([this] { ++raised; });
    }
    void Tap(Engine::Vector2 at) {
        Engine::PointerEventData data;
        data.position = at;
        view->OnPointerDown(data);
    }

    Engine::CaptureSink log;
    Engine::World world;
    Engine::Screen screen{800, 600, 160.0f};
    Engine::PhysicsWorld physics{world};
    // These initializers run in declaration order, before the constructor body: world must come
    // first, and the new camera is assigned to the player and to the fixture in one go.
    FakePlayer* player = &world.CreateObject("Player").AddComponent<FakePlayer>();
    FakeCamera* camera = player->camera = &world.CreateObject("Eye").AddComponent<FakeCamera>();
    SelectableBox* selectable = nullptr;
    GameInputScreenView* view = nullptr;
    int raised = 0;
};

TEST_F(ScreenTapTest, ATapOnASelectableInteractsWithItAndAnyOtherTapOnlyUnselects) {
    struct Case {
        const char* what;
        Engine::Vector2 at;
        float distance;
        int raised;
    };
    // The wall 3 m right at 5 m depth is at about x = 400 + 3/5 * 520 px with a 60 degree field of view.
    for (const Case c :
         {Case{"the box", {400.0f, 300.0f}, 10.0f, 1}, Case{"the box, too far", {400.0f, 300.0f}, 3.0f, 0},
          Case{"the wall", {712.0f, 300.0f}, 10.0f, 0}, Case{"nothing", {400.0f, 590.0f}, 10.0f, 0}}) {
        // The first two cases tap the same spot and differ in reach alone: 3 falls short of the
        // box 5 m ahead. The wall's x of 712 is 400 + 312, from the formula above.
        SCOPED_TRACE(c.what);
        raised = 0;
        player->selector.unselects = 0;
        player->selector.selected = nullptr;
        view->interactDistance = c.distance;
        Tap(c.at);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(player->selector.unselects, 1) << "a hit is unselected after its action, a miss at once";
        EXPECT_EQ(player->selector.selected, nullptr);
        EXPECT_TRUE(log.Contains("Clickar la pantalla!"));
    }
}

TEST_F(ScreenTapTest, TheInteractKeyActsOnWhatTheCrosshairRestsOnAndCastsOnlyOnAPress) {
    // A bare input state without an input system: the test plays the frames itself through
    // BeginFrame and Update.
    Engine::Input keys;
    world.Set<Engine::Input>(&keys);
    Engine::SceneObject& crosshair = world.CreateObject("Crosshair");
    auto& rect = crosshair.AddComponent<Engine::RectTransform>();
    auto& keyView = world.CreateObject("KeyScreen").AddComponent<GameInputKeyboardScreenView>();
    keyView.player = player;
    keyView.key = Engine::KeyCode::E;
    keyView.centerPoint = &rect;
    keyView.interactDistace = 10.0f;
    int pressed = 0;
    keyView.OnActionBegin().Add([&pressed] { ++pressed; });
    for (const Engine::Vector2 at : {Engine::Vector2(400.0f, 300.0f), Engine::Vector2(400.0f, 590.0f)}) {
        // The crosshair is placed in screen pixels: first at the screen's centre, over the box,
        // then near the edge, away from it.
        rect.transform().SetPosition({at.x, at.y, 0.0f});
        player->selector.unselects = 0;
        keyView.Update();
        EXPECT_EQ(player->selector.unselects, 0) << "no key, no cast";
        keys.KeyDown(Engine::KeyCode::E);
        keyView.Update();
        // Starts a new input frame, so the first Update of the next pass finds no fresh press.
        keys.BeginFrame();
        keys.KeyUp(Engine::KeyCode::E);
        EXPECT_EQ(player->selector.unselects, 1);
    }
    EXPECT_EQ(pressed, 1) << "only the press while the crosshair was on the box";
    // keys is a local and dies before the fixture's world, so the world must not keep its address.
    world.Set<Engine::Input>(nullptr);
}

}  // namespace
}  // namespace Zundrel::Testing
