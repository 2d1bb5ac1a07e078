/*
 * Feeds hand-built SDL events into the window's input translator and reads the results from the
 * engine's input state. Small builders fill in just the event fields the cases need, so no real
 * window or device takes part. Window coordinates are scaled to Screen pixels and flipped to a
 * bottom-left origin on the way. The cases call BeginFrame between events because presses and
 * releases count for a single frame while held state carries over.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/window/WindowInput.h"

namespace Zundrel::Engine {
namespace {

// A 1280x720 window over the headless 1920x1080 Screen: one window pixel is 1.5 Screen pixels.
constexpr PixelSize kWindow{1280, 720};
// Both sizes go into Apply; the ratio 1920 / 1280 = 1080 / 720 = 1.5 is what the expected
// positions are worked out from.
constexpr PixelSize kScreen{1920, 1080};

// A non-zero repeat marks a key-down that the keyboard sends while the key is already held.
SDL_Event Key(Uint32 type, SDL_Scancode code, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
}

// The default of 0 for which stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks an event that
// SDL made from a finger.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1 with y running down, unlike
// the whole pixels of mouse events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(WindowInputTest, KeysGoByTheirPositionOnTheKeyboard) {
    const std::pair<SDL_Scancode, std::optional<KeyCode>> cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_CAPSLOCK, std::nullopt},
    };
    // Enter on the keypad shares Return with the main key, and a key without an engine code gives
    // an empty optional.
    for (const auto& [code, key] : cases) {
        EXPECT_EQ(KeyFromScancode(code), key) << SDL_GetScancodeName(code);
    }

    Input input;
    WindowInput window;
    window.Apply(Key(SDL_KEYDOWN, SDL_SCANCODE_W), input, kWindow, kScreen);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::W));
    // Clears the one-frame press flag but leaves W held, so a repeat wrongly taken for a press
    // would show up in the next check.
    input.BeginFrame();
    window.Apply(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1), input, kWindow, kScreen);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::W)) << "a repeat is no new press";
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    // Leaving the window lets go of what is held, so nothing sticks down.
    window.Apply(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), input, kWindow, kScreen);
    // Sent without any key-up or button-up, so the releases seen below come from the focus loss
    // alone.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window.Apply(lost, input, kWindow, kScreen);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_FALSE(input.GetMouseButton(0));
}

// Positions come in Screen pixels from the bottom-left; the left button's press, drag and release are
// also touch 0, marked as the mouse's; the right button is no touch.
TEST(WindowInputTest, TheMouseIsInScreenPixelsAndItsLeftDragsAreTouchZero) {
    Input input;
    WindowInput window;
    window.Apply(Motion(0, 0), input, kWindow, kScreen);
    // A mouse position is taken at the middle of its window pixel: (0 + 0.5) x 1.5 = 0.75, and the
    // flip gives 1080 - 0.75 = 1079.25.
    EXPECT_FLOAT_EQ(input.mousePosition().x, 0.75f);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 1079.25f) << "the window's top row is the Screen's top";
    window.Apply(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360), input, kWindow, kScreen);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_TRUE(input.GetTouch(0).fromMouse);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // The same sum for the middle of the window: 640.5 x 1.5 = 960.75 across, and 1080 - 360.5 x
    // 1.5 = 539.25 up.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 960.75f);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 539.25f);

    input.BeginFrame();
    window.Apply(Motion(660, 360), input, kWindow, kScreen);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Twenty window pixels make 20 x 1.5 = 30 Screen pixels; the half-pixel offset cancels out in
    // a difference.
    EXPECT_FLOAT_EQ(input.GetTouch(0).deltaPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(input.mouseDelta().x, 30.0f);
    window.Apply(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 660, 360), input, kWindow, kScreen);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_EQ(input.touchCount(), 1) << "only the left button touches";

    input.BeginFrame();
    window.Apply(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 660, 360), input, kWindow, kScreen);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch stays readable for the frame of its release and leaves the list at the next
    // BeginFrame.
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Wheel steps are passed on as they are, with neither the 1.5 scale nor the flip applied.
    wheel.wheel.y = -2;
    window.Apply(wheel, input, kWindow, kScreen);
    EXPECT_FLOAT_EQ(input.mouseScrollDelta().y, -2.0f);
}

// Fingers are touches from 1 up, each keeping its id while down; SDL's mouse copies of fingers are
// left out, so a tap is not also a click.
TEST(WindowInputTest, FingersAreTouchesFromOneAndTheirMouseCopiesAreLeftOut) {
    Input input;
    WindowInput window;
    window.Apply(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f), input, kWindow, kScreen);
    window.Apply(Finger(SDL_FINGERDOWN, 777, 0.0f, 1.0f), input, kWindow, kScreen);
    window.Apply(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360, SDL_TOUCH_MOUSEID), input, kWindow,
                 kScreen);
    // The index in the touch list and the finger id are separate: index 0 holds finger 1, because
    // id 0 is kept for the mouse.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_FALSE(input.GetTouch(0).fromMouse);
    // Fractions scale straight to the Screen with no half-pixel offset, so 0.5 gives exactly 960
    // and 540, and y 1.0 lands on the bottom edge at 0.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 960.0f);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 540.0f);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    EXPECT_FLOAT_EQ(input.GetTouch(1).position.y, 0.0f);
    EXPECT_FALSE(input.GetMouseButton(0));

    input.BeginFrame();
    window.Apply(Finger(SDL_FINGERUP, 501, 0.5f, 0.5f), input, kWindow, kScreen);
    // A move from an unknown finger must not start a touch, otherwise the count below would be 3.
    window.Apply(Finger(SDL_FINGERMOTION, 9999, 0.1f, 0.1f), input, kWindow, kScreen);  // never went down
    input.BeginFrame();
    // Finger 777 is still down and keeps id 2, so the new finger takes the lowest free id, 1,
    // while standing second in the list.
    window.Apply(Finger(SDL_FINGERDOWN, 12, 0.2f, 0.2f), input, kWindow, kScreen);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1) << "the lifted finger's id is free again";
}

// OutcomeOf is static and sorts an event without touching any input state. Quitting the
// application and closing the window both end in Quit.
TEST(WindowInputTest, ClosingTheWindowQuitsAndAResizeIsReported) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(WindowInput::OutcomeOf(quit), WindowInput::Outcome::Quit);
    EXPECT_EQ(WindowInput::OutcomeOf(close), WindowInput::Outcome::Quit);
    EXPECT_EQ(WindowInput::OutcomeOf(resized), WindowInput::Outcome::Resized);
    EXPECT_EQ(WindowInput::OutcomeOf(Motion(1, 1)), WindowInput::Outcome::None);
}

}  // namespace
}  // namespace Zundrel::Engine
