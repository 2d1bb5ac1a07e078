/*
 * Checks what the movement and look controls report for touch, keyboard and mouse. Finger events
 * go through the event system to a joystick, which raises OnActionBegin; listeners copy Input() at
 * that moment, so a vector holds one entry per step. The walking joystick steps once per drag
 * event and the look joystick once per frame while held, so the look tests have to run frames
 * before they find a value. The offset arithmetic is tested first, without a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "InputFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/input/joysticks/GameLookInputMobile.h"
#include "game/input/joysticks/KeyboardMouseInputs.h"
#include "game/input/joysticks/TouchJoystick.h"
#include "game/input/joysticks/TouchJoysticks.h"

namespace Zundrel::Testing {
namespace {

using Views::Input::JoystickOffset;

// The offset is pointer minus centre, cut to whole units and kept within the radius. (200.7,
// 100.2) lies (50.7, -49.8) away and gives (50, -49), where rounding down would give -50. (-150,
// 550) lies (-300, 400) away, 500 long, and shrinks by 100/500 to (-60, 80).
TEST(JoystickOffsetTest, WholeUnitOffsetsKeptInsideTheRing) {
    struct Case {
        Engine::Vector2 pointer;
        float radius;
        Engine::Vector2 offset;
    };
    const Engine::Vector2 centre{150.0f, 150.0f};
    for (const Case c : {
             Case{{150.0f, 150.0f}, 100.0f, {0.0f, 0.0f}},      // on the centre
             Case{{150.9f, 149.1f}, 100.0f, {0.0f, 0.0f}},      // less than a unit on each axis
             Case{{200.7f, 100.2f}, 100.0f, {50.0f, -49.0f}},   // cut toward zero
             Case{{210.0f, 230.0f}, 100.0f, {60.0f, 80.0f}},    // exactly on the ring
             Case{{450.0f, 150.0f}, 100.0f, {100.0f, 0.0f}},    // far out: onto the ring
             Case{{-150.0f, 550.0f}, 100.0f, {-60.0f, 80.0f}},  // far out on a diagonal
             Case{{450.0f, 150.0f}, 200.0f, {200.0f, 0.0f}},    // a canvas scaled by 2
         }) {
        const Engine::Vector2 got = JoystickOffset(c.pointer, centre, c.radius);
        EXPECT_NEAR(got.x, c.offset.x, 1e-4f) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(got.y, c.offset.y, 1e-4f) << c.pointer.x << "," << c.pointer.y;
    }
}

class JoysticksTest : public InputFixture {
protected:
    void SetUp() override {
        Load();
        ShowControls();
        move = &Get<Views::Input::GameMovementInputMobile>("MoveJoystick");
        look = &Get<Views::Input::GameLookInputMobileJoystick>("LookJoystick");
        move->OnActionBegin().Add([this] { moves.push_back(move->Input()); });
        move->OnActionEnd().Add([this] { ++moveEnds; });
        look->OnActionBegin().Add([this] { looks.push_back(look->Input()); });
        look->OnActionEnd().Add([this] { ++lookEnds; });
    }
    // A finger that lands 20 units right of the control's centre, so its move to `offset` is a drag.
    void Drag(int finger, const std::string& control, Engine::Vector2 offset) {
        // The finger stays down until the test sends PointerUp with the same number.
        const Engine::Vector2 centre = Centre(control);
        events.PointerDown(finger, centre + Engine::Vector2(20.0f, 0.0f));
        events.PointerMove(finger, centre + offset);
    }

    Views::Input::GameMovementInputMobile* move = nullptr;
    Views::Input::GameLookInputMobileJoystick* look = nullptr;
    std::vector<BidimensionalInput> moves, looks;
    int moveEnds = 0, lookEnds = 0;
};

TEST_F(JoysticksTest, TheWalkingJoystickReadsTheKnobOffsetOverAHundred) {
    struct Case {
        Engine::Vector2 offset;
        float horizontal, vertical;
    };
    // Expected values are the whole-unit offset over 100: (0.6, 55.5) is cut to (0, 55) and reads
    // (0, 0.55); (-300, -400) is 500 long, is pulled in to (-60, -80) and reads (-0.6, -0.8).
    for (const Case c : {Case{{0.0f, 0.0f}, 0.0f, 0.0f}, Case{{40.0f, -30.0f}, 0.4f, -0.3f},
                         Case{{0.6f, 55.5f}, 0.0f, 0.55f}, Case{{500.0f, 0.0f}, 1.0f, 0.0f},
                         Case{{-300.0f, -400.0f}, -0.6f, -0.8f}}) {
        moves.clear();
        Drag(0, "MoveJoystick", c.offset);
        ASSERT_EQ(moves.size(), 1u) << "one step per drag event, also on the centre";
        EXPECT_NEAR(moves[0].horizontal, c.horizontal, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(moves[0].vertical, c.vertical, 1e-5f) << c.offset.x << "," << c.offset.y;
        const Engine::Vector3 knob = Get<Engine::RectTransform>("MoveKnob").transform().localPosition();
        // The knob has to sit where the input says: an input of length 1 puts it 100 units out.
        EXPECT_NEAR(std::hypot(knob.x, knob.y), 100.0f * std::hypot(c.horizontal, c.vertical), 1e-3f);
        // moveEnds keeps counting across the cases, so the release is measured against the count
        // just before it.
        const int endsBefore = moveEnds;
        events.PointerUp(0, Centre("MoveJoystick") + c.offset);
        EXPECT_EQ(moveEnds, endsBefore + 1);
        EXPECT_EQ(Get<Engine::RectTransform>("MoveKnob").transform().localPosition(), Engine::Vector3(0.0f))
            << "back at rest";
        EXPECT_FLOAT_EQ(move->Input().horizontal, c.horizontal) << "the input keeps its last value";
    }
}

TEST_F(JoysticksTest, AHeldLookJoystickTurnsEveryFrameAndReleasingEndsOnce) {
    Drag(1, "LookJoystick", {500.0f, 0.0f});
    // The drag itself records nothing: three frames give exactly three turns.
    Frames(3);
    ASSERT_EQ(looks.size(), 3u) << "one step per frame while held";
    for (const BidimensionalInput& value : looks) {
        EXPECT_FLOAT_EQ(value.horizontal, 2.0f) << "divisor 50: the ring's edge reads 2";
        EXPECT_FLOAT_EQ(value.vertical, 0.0f);
    }
    events.PointerUp(1, Centre("LookJoystick"));
    // Running on after the release shows that no further turn comes and that the end is raised
    // once, not per frame.
    Frames(3);
    EXPECT_EQ(looks.size(), 3u);
    EXPECT_EQ(lookEnds, 1);
}

TEST_F(JoysticksTest, ALookJoystickWithoutAPositiveAccuracyTurnsNothingAndSaysSo) {
    // The offset is divided by this field, so at 0 the turn is left out altogether. The release at
    // the end of the test still raises the end event.
    look->joystickAccuracy = 0;
    log.Clear();
    Drag(1, "LookJoystick", {30.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(looks.empty()) << "no infinite turn reaches the camera";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'joystickAccuracy' is 0"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "logged once, not every frame";
    events.PointerUp(1, Centre("LookJoystick"));
    EXPECT_EQ(lookEnds, 1);
}

TEST_F(JoysticksTest, TwoFingersDriveBothJoysticksAtOnce) {
    Drag(0, "MoveJoystick", {0.0f, 50.0f});
    Drag(1, "LookJoystick", {0.0f, -25.0f});
    // The frame is for the look joystick and adds no second step to the walking one. 50 / 100
    // gives 0.5 and -25 / 50 gives -0.5.
    Frames(1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].vertical, 0.5f);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_FLOAT_EQ(looks[0].vertical, -0.5f);
}

TEST_F(JoysticksTest, AnAdvertACutsceneOrTheEndOfTheGameReleasesTheKnobs) {
    struct Case {
        const char* what;
        Engine::Event<>* event;
        // Ends that the event raises by itself, with both fingers still down. Closing an advert
        // releases the walking joystick but leaves the look joystick held, hence its 0; the other
        // four events release both.
        int moveEnds, lookEnds;
    };
    for (const Case c :
         {Case{"advert start", &ads.adStarted, 1, 1}, Case{"advert close", &ads.adClosed, 1, 0},
          Case{"cutscene begin", &cutscenes.begin, 1, 1}, Case{"cutscene end", &cutscenes.end, 1, 1},
          Case{"end of game", &restarter.OnEndGame(), 1, 1}}) {
        SCOPED_TRACE(c.what);
        Drag(0, "MoveJoystick", {0.0f, 50.0f});
        Drag(1, "LookJoystick", {25.0f, 0.0f});
        Frames(1);
        // Set to zero after the drags and just before the event, so ends raised by the PointerUp
        // calls of the previous pass are not counted.
        moveEnds = lookEnds = 0;
        c.event->Invoke();
        EXPECT_EQ(moveEnds, c.moveEnds);
        EXPECT_EQ(lookEnds, c.lookEnds);
        if (c.lookEnds == 1) {
            looks.clear();
            Frames(2);
            EXPECT_TRUE(looks.empty()) << "a released look joystick stops turning until the next press";
        }
        // Lifts both fingers so that the next case starts with new presses.
        events.PointerUp(0, Centre("MoveJoystick"));
        events.PointerUp(1, Centre("LookJoystick"));
    }
}

class KeyboardMouseTest : public InputFixture {
protected:
    void SetUp() override {
        Load();
        // The canvas, the controls and the switch to the keyboard scheme are started together, and
        // 12 frames (0.6 s) let them finish before the views are used.
        manager->Show({}).Forget();
        manager->ShowControlsView(true, {}).Forget();
        manager->ChangeControls(0).Forget();
        Frames(12);
        walk = &Get<Views::Input::GameMovementInputPC>("KeyMove");
        walk->OnActionBegin().Add([this] { ++begins; });
        walk->OnActionEnd().Add([this] { ++ends; });
    }
    Views::Input::GameMovementInputPC* walk = nullptr;
    int begins = 0, ends = 0;
};

TEST_F(KeyboardMouseTest, HeldKeysSetTheAxesAndNoKeyEndsTheMovementEveryFrame) {
    using K = Engine::KeyCode;
    struct Case {
        std::vector<K> held;
        float horizontal, vertical;
        int begins;
    };
    // A held key raises its own begin, and opposite keys do not cancel out: D wins over A and W
    // over S. All four together thus give 4 begins and (1, 1).
    for (const Case& c :
         {Case{{K::A}, -1.0f, 0.0f, 1}, Case{{K::A, K::D}, 1.0f, 0.0f, 2}, Case{{K::W, K::S}, 0.0f, 1.0f, 2},
          Case{{K::S, K::D}, 1.0f, -1.0f, 2}, Case{{K::W, K::A, K::S, K::D}, 1.0f, 1.0f, 4}}) {
        for (K key : c.held) {
            Key(key, true);
        }
        begins = ends = 0;
        Frames(1);
        EXPECT_EQ(begins, c.begins);
        EXPECT_EQ(ends, 0);
        EXPECT_FLOAT_EQ(walk->Input().horizontal, c.horizontal);
        EXPECT_FLOAT_EQ(walk->Input().vertical, c.vertical);
        for (K key : c.held) {
            Key(key, false);
        }
        begins = ends = 0;
        // The releases arrive in the first of these frames, so it already counts as one without
        // keys: 3 frames, 3 ends.
        Frames(3);
        EXPECT_EQ(begins, 0);
        EXPECT_EQ(ends, 3);
        EXPECT_FLOAT_EQ(walk->Input().horizontal, 0.0f);
        EXPECT_FLOAT_EQ(walk->Input().vertical, 0.0f);
    }
}

TEST_F(KeyboardMouseTest, TheMouseTurnsOnlyWhileTheLookControlIsShown) {
    auto& mouse = Get<Views::Input::GameLookInputPC>("MouseLook");
    std::vector<BidimensionalInput> turns;
    mouse.OnActionBegin().Add([&] { turns.push_back(mouse.Input()); });
    // Gives the mouse a known start. A turn caused by this first move is thrown away, so the next
    // one measures from (400, 300).
    MouseTo({400.0f, 300.0f});
    Frames(1);
    turns.clear();
    // Moves by (4, -2), which times 0.1 and 25 gives (10, -5). The second frame has no move and
    // adds no turn.
    MouseTo({404.0f, 298.0f});
    Frames(2);
    ASSERT_EQ(turns.size(), 1u) << "only in the frame the mouse moved";
    EXPECT_NEAR(turns[0].horizontal, 10.0f, 1e-4f) << "4 px x 0.1 x 25";
    EXPECT_NEAR(turns[0].vertical, -5.0f, 1e-4f);

    mouse.SetAvailable(false);
    MouseTo({420.0f, 300.0f});
    // The mouse did move in this frame, so the unchanged count comes from the control being
    // unavailable.
    Frames(1);
    EXPECT_EQ(turns.size(), 1u);
}

// A look area between the two joysticks (300..500 x 0..300) that also takes drags from the action button.
class LookAreaTest : public InputFixture {
protected:
    void SetUp() override {
        Load();
        ShowControls();
        Engine::SceneObject& object = world.CreateObject("LookArea", &Object("TouchControls"));
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({200.0f, 300.0f});
        rect.SetAnchoredPosition({300.0f, 0.0f});
        object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::CanvasGroup>();
        area = &object.AddComponent<Views::Input::GameLookInputMobile>();
        area->canvasParent = &Get<Engine::Canvas>("InputCanvas");
        area->dragButtons = {&Get<Views::Input::GameInputButtonView>("ActionButton")};
        container.Inject(*area);
        area->OnActionBegin().Add([this] { ++begins; });
        // One test starts its drag on this button, so it has to be shown; 5 frames, 0.25 s, let
        // its fade and the area's finish.
        Get<Views::View>("ActionButton").Show({}).Forget();
        area->Show({}).Forget();
        Frames(5);
    }
    Views::Input::GameLookInputMobile* area = nullptr;
    int begins = 0;
};

TEST_F(LookAreaTest, DraggingTheAreaTurnsTheCameraByEachStepAndOnlyTheFirstStepRaisesTheEvent) {
    events.PointerDown(0, {400.0f, 100.0f});
    // The first move turns the camera twice, once as the start of the drag and once as its first
    // step, but raises one event.
    events.PointerMove(0, {400.0f, 120.0f});
    EXPECT_EQ(begins, 1);
    ASSERT_EQ(player->camera->turns.size(), 2u) << "the drag's start and its first step";
    EXPECT_FLOAT_EQ(player->camera->turns[0].vertical, 20.0f);
    events.PointerMove(0, {395.0f, 120.0f});
    EXPECT_EQ(begins, 1);
    ASSERT_EQ(player->camera->turns.size(), 3u);
    EXPECT_FLOAT_EQ(player->camera->turns[2].horizontal, -5.0f);
    events.PointerUp(0, {395.0f, 120.0f});
}

TEST_F(LookAreaTest, ADragThatStartsOnAListedButtonStillTurnsTheCamera) {
    const Engine::Vector2 at = Centre("ActionButton");
    events.PointerDown(0, at);
    // The area gets this drag because the button is listed in dragButtons. The 30 px step reaches
    // the camera directly, so a listener on the area's event does not hear it.
    events.PointerMove(0, at + Engine::Vector2(30.0f, 0.0f));
    ASSERT_FALSE(player->camera->turns.empty());
    EXPECT_FLOAT_EQ(player->camera->turns.back().horizontal, 30.0f);
    EXPECT_EQ(begins, 0) << "steps from a button raise no event";
}

}  // namespace
}  // namespace Zundrel::Testing
