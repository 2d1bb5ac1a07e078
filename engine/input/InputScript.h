#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace Zundrel::Engine {

class Input;

// A script line that does not parse; the whole script is refused.
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(std::string file, int line, const std::string& reason);
    const std::string file;
    const int line;  // 1-based; 0 when the file itself could not be read
    const std::string reason;
};

// One scripted input event, applied at the start of its frame (World::clock.frameCount, from 1).
struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseScroll,
        KeyboardText,
        KeyboardDone,
        KeyboardCancel
    };
    int64_t frame = 0;
    int line = 0;
    Kind kind = Kind::KeyDown;
    int id = 0;  // finger id or mouse button
    KeyCode key = KeyCode::None;
    Vector2 position{0.0f};  // touch and mouse positions; the scroll amount
    std::optional<std::string> text;
};

// Headless input: one event per line, frames in rising order, '#' starts a comment.
//     frame 10 touch 0 began 100 200        (finger 0 down at x=100, y=200; also moved, ended)
//     frame 14 touch 0 canceled
//     frame 12 key down Space               (and key up; names as KeyCode, case-insensitive)
//     frame 20 mouse move 640 360
//     frame 21 mouse down left              (and mouse up; left, right, middle or 0, 1, 2)
//     frame 22 mouse scroll -1
//     frame 30 keyboard text "12"           (what the player typed so far)
//     frame 31 keyboard done "1234"         (confirmed; the text is optional)
//     frame 32 keyboard cancel
// Positions are screen pixels, origin bottom-left. Strings are in double quotes with \" and \\.
// A finger must be down before it moves or lifts, and lift before it goes down again.
struct InputScript {
    std::string file;
    std::vector<InputEvent> events;  // in frame order

    // Throws InputScriptError naming the file and the first bad line.
    static InputScript Parse(std::string_view text, std::string file = "<input>");
    static InputScript Load(const std::string& path);
};

// Applies one event to the input state (the on-screen keyboard events log when none is open).
void ApplyInputEvent(Input& input, const InputEvent& event, const std::string& file);

}  // namespace Zundrel::Engine
