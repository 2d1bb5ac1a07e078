#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/window/Window.h"

union SDL_Event;

namespace Zundrel::Engine {

// The key at a keyboard position (SDL scancodes: WASD stays WASD on any layout); none for keys the
// engine has no name for.
std::optional<KeyCode> KeyFromScancode(int scancode);

// Turns a window's SDL events into the engine's input: keys, the mouse in Screen pixels (origin
// bottom-left), the left button's drags also as touch 0 (fromMouse), touch-screen fingers as touches
// 1 and up. Main thread only.
class WindowInput {
public:
    enum class Outcome {
        None,
        Quit,     // the window was closed
        Resized,  // its drawable changed size
    };

    // What the event means for the run, input aside.
    static Outcome OutcomeOf(const SDL_Event& event);
    // `window`: the window's size in its event coordinates; `screen`: the Screen the positions go in.
    void Apply(const SDL_Event& event, Input& input, PixelSize window, PixelSize screen);
    // The window lost the keyboard: whatever is held is let go, so no key sticks down.
    void ReleaseEverything(Input& input);
    // The game's cursor wishes (Input::cursorLockState, cursorVisible) on the window; SDL is only called
    // when they change.
    void ApplyCursor(const Input& input, Window& window);

private:
    int Finger(int64_t sdlFinger, bool add);
    Vector2 ToScreen(float x, float y, PixelSize window, PixelSize screen) const;

    bool leftHeld_ = false;                         // touch 0 is down
    std::vector<std::pair<int64_t, int>> fingers_;  // SDL's finger ids to ours
    Vector2 mouse_{0.0f};                           // where the input has the mouse, in Screen pixels
    std::optional<CursorLockMode> appliedLock_;
    std::optional<bool> appliedVisible_;
};

}  // namespace Zundrel::Engine
