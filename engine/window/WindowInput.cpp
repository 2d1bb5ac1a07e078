/*
 * Translates SDL events into calls on the engine's Input and applies the game's cursor wishes back
 * to SDL. Apply is the way in: it maps keys through KeyFromScancode, positions through ToScreen
 * and SDL finger ids through Finger. Between events it remembers the mouse position, whether the
 * left button is down and which fingers are down, so later moves and releases match their start.
 * ReleaseEverything empties that held state on focus loss. ApplyCursor sets SDL's relative mode,
 * which Apply reads to decide how a mouse event gives a position.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>

namespace Zundrel::Engine {

// Letters, 1 to 9 and F1 to F12 are mapped by their distance from the first of the run, so KeyCode
// must keep those runs unbroken and in the same order. SDL's D is three after its A, so it becomes
// KeyCode::A + 3.
std::optional<KeyCode> KeyFromScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    // Zero is left to the switch because SDL puts its scancode after 9, not before 1.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    }
    switch (scancode) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        // Both Enter keys give the same KeyCode, so the input can't tell them apart.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_INSERT:
            return KeyCode::Insert;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_COMMA:
            return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD:
            return KeyCode::Period;
        case SDL_SCANCODE_SLASH:
            return KeyCode::Slash;
        default:
            return std::nullopt;
    }
}

namespace {

// SDL's buttons (1 left, 2 middle, 3 right) as the engine counts them (0 left, 1 right, 2 middle).
std::optional<int> EngineButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Scales a point in window coordinates to the Screen and turns y over. With a 1280x720 window and
// a 2560x1440 screen, the event (0, 0) gives x = 0.5 * 2 = 1 and y = 719.5 * 2 = 1439, near the
// top left. A window without area would divide by zero, so the last mouse position is returned
// instead.
Vector2 WindowInput::ToScreen(float x, float y, PixelSize window, PixelSize screen) const {
    if (window.width <= 0 || window.height <= 0) {
        return mouse_;
    }
    // Pixel centres; SDL's y goes down from the top, the Screen's up from the bottom.
    const float sx = (x + 0.5f) * static_cast<float>(screen.width) / static_cast<float>(window.width);
    const float sy = (static_cast<float>(window.height) - y - 0.5f) * static_cast<float>(screen.height) /
                     static_cast<float>(window.height);
    return {sx, sy};
}

// Gives the engine's touch id for an SDL finger. An unknown finger gets a new id when add is true,
// otherwise -1.
int WindowInput::Finger(int64_t sdlFinger, bool add) {
    for (const auto& [sdl, ours] : fingers_) {
        if (sdl == sdlFinger) {
            return ours;
        }
    }
    if (!add) {
        return -1;
    }
    // The smallest free id from 1: touch 0 is the mouse's.
    int id = 1;
    // Freed ids are used again: with touches 1 and 2 down, lifting 1 lets the next finger become 1
    // while the other stays 2.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) {
        ++id;
    }
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

WindowInput::Outcome WindowInput::OutcomeOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        return Outcome::Quit;
    }
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            return Outcome::Quit;
        }
        // SIZE_CHANGED comes for every change of size, including those made by the program, while
        // SDL's RESIZED event leaves the latter out.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            return Outcome::Resized;
        }
    }
    return Outcome::None;
}

void WindowInput::Apply(const SDL_Event& event, Input& input, PixelSize window, PixelSize screen) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReleaseEverything(input);
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL marks the key-downs it generates while a key is held with a nonzero repeat.
            if (event.key.repeat != 0) {
                return;  // held keys stay down; the repeats are no new presses
            }
            if (const std::optional<KeyCode> key = KeyFromScancode(event.key.keysym.scancode)) {
                if (event.type == SDL_KEYDOWN) {
                    input.KeyDown(*key);
                } else {
                    input.KeyUp(*key);
                }
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return;  // SDL's copy of a finger, which comes as a touch too
            }
            if (SDL_GetRelativeMouseMode() == SDL_TRUE) {
                // A locked cursor stays put; only its movement counts.
                const float sx = window.width > 0 ? static_cast<float>(screen.width) / window.width : 1.0f;
                const float sy = window.height > 0 ? static_cast<float>(screen.height) / window.height : 1.0f;
                // Movement is scaled like a position but needs no half-pixel offset, and y is
                // negated because SDL counts down as positive. With a screen twice the window's
                // size, a move of (3, 2) adds (6, -4).
                mouse_ += Vector2(static_cast<float>(event.motion.xrel) * sx,
                                  -static_cast<float>(event.motion.yrel) * sy);
            } else {
                mouse_ = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                  window, screen);
            }
            input.MouseMove(mouse_);
            // Touch 0 follows the mouse only during a left-button drag; plain hovering moves no
            // touch.
            if (leftHeld_) {
                input.TouchMoved(0, mouse_);
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            const std::optional<int> button = EngineButton(event.button.button);
            if (!button) {
                return;
            }
            // The position is updated before the button, so the press or release is reported where
            // it happened. In relative mode the event's coordinates are passed over and the
            // accumulated position stands.
            if (SDL_GetRelativeMouseMode() != SDL_TRUE) {
                mouse_ = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                  window, screen);
                input.MouseMove(mouse_);
            }
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down) {
                input.MouseButtonDown(*button);
            } else {
                input.MouseButtonUp(*button);
            }
            // Only a real change of the left button begins or ends touch 0. If focus loss has
            // already cancelled it, the late button-up finds leftHeld_ false and does not end the
            // touch a second time.
            if (*button == 0 && down != leftHeld_) {
                leftHeld_ = down;
                if (down) {
                    input.TouchBegan(0, mouse_, true);
                } else {
                    input.TouchEnded(0, mouse_);
                }
            }
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            // A flipped wheel reports both axes with the opposite sign, so a y of -1 becomes 1
            // here.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.MouseScroll(
                {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
            return;
        }
        // The half pixel taken off below cancels the one ToScreen adds, since a finger position is
        // a point and not a pixel index. A finger at x = 0.5 on a 1280 wide window passes 639.5
        // and lands exactly on the middle of the Screen.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 across the window from its top-left.
            const Vector2 at =
                ToScreen(event.tfinger.x * static_cast<float>(window.width) - 0.5f,
                         event.tfinger.y * static_cast<float>(window.height) - 0.5f, window, screen);
            const int64_t sdlFinger = static_cast<int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                input.TouchBegan(Finger(sdlFinger, true), at);
                return;
            }
            // Moves and lifts only look the finger up; adding it here would produce a touch that
            // never began.
            const int id = Finger(sdlFinger, false);
            if (id < 0) {
                return;  // went down before the window had it
            }
            if (event.type == SDL_FINGERMOTION) {
                input.TouchMoved(id, at);
            } else {
                input.TouchEnded(id, at);
                // The entry goes after the touch has ended, which frees its id for the next
                // finger.
                std::erase_if(fingers_, [sdlFinger](const auto& f) { return f.first == sdlFinger; });
            }
            return;
        }
        default:
            return;
    }
}

// Asks the input what is down and releases just that, so it can be called when nothing is held.
// Touches are cancelled rather than ended, so the input can tell an interruption from a lifted
// finger.
void WindowInput::ReleaseEverything(Input& input) {
    // Starts at 1, so the KeyCode with value 0 is never released.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        if (input.GetKey(static_cast<KeyCode>(k))) {
            input.KeyUp(static_cast<KeyCode>(k));
        }
    }
    // The three buttons are the ones EngineButton can return.
    for (int b = 0; b < 3; ++b) {
        if (input.GetMouseButton(b)) {
            input.MouseButtonUp(b);
        }
    }
    if (leftHeld_) {
        leftHeld_ = false;
        input.TouchCanceled(0);
    }
    for (const auto& finger : fingers_) {
        input.TouchCanceled(finger.second);
    }
    // Fingers still on the glass are forgotten too: their later moves and lifts find no id and are
    // dropped until they go down again.
    fingers_.clear();
}

// The applied values start empty, and an empty optional differs from any value, so the first call
// sets both lock and visibility.
void WindowInput::ApplyCursor(const Input& input, Window& window) {
    if (appliedLock_ != input.cursorLockState) {
        appliedLock_ = input.cursorLockState;
        // Locked uses relative mode and Confined uses the grab; both are set on each change so
        // that leaving one mode also switches it off.
        SDL_SetRelativeMouseMode(input.cursorLockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window.handle(),
                          input.cursorLockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
    // A locked cursor is hidden whatever is asked, as relative mode does.
    if (appliedVisible_ != input.cursorVisible) {
        appliedVisible_ = input.cursorVisible;
        SDL_ShowCursor(input.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace Zundrel::Engine
