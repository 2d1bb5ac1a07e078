#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace Zundrel::Engine {

class World;
class Input;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
    // A mouse drag fed as a touch, so touch controls play on a desktop. The UI's event system already
    // routes the mouse itself and skips these.
    bool fromMouse = false;
};

enum class CursorLockMode { None, Locked, Confined };

enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search,
    DecimalPad
};
enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

// What a caller asks of the on-screen keyboard.
struct KeyboardRequest {
    std::string text;
    KeyboardType type = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    int characterLimit = 0;  // 0: no limit
};

// The caller's handle on one opening of the on-screen keyboard. Opening it again elsewhere takes it
// away: this handle then reads LostFocus and inactive. Valid while the Input lives.
class OnScreenKeyboard {
public:
    OnScreenKeyboard() = default;
    bool valid() const { return input_ != nullptr; }
    std::string text() const;
    void SetText(std::string text);
    KeyboardStatus status() const;
    // True while it is open for this caller.
    bool active() const;
    // Closes it without an answer (status LostFocus).
    void Close();

private:
    friend class Input;
    OnScreenKeyboard(Input* input, uint32_t session) : input_(input), session_(session) {}
    bool Current() const;
    Input* input_ = nullptr;
    uint32_t session_ = 0;
};

// The input state of one frame: touches, keys, the mouse and the on-screen keyboard.
// Found through the world (world.Set<Input>(&input)); Input::Of gives an empty one when none is set.
// Fed once per frame (BeginFrame, then events) by the input system from a script headless, or by the
// interactive runner from the window.
class Input {
public:
    static const Input& Of(const World& world);

    // --- touches
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // --- keys: held, went down this frame, went up this frame
    bool GetKey(KeyCode key) const { return Bit(held_, key); }
    bool GetKeyDown(KeyCode key) const { return Bit(down_, key); }
    bool GetKeyUp(KeyCode key) const { return Bit(up_, key); }
    // By name (see KeyFromName); an unknown name is logged once and reads false.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }

    // --- mouse (buttons 0 left, 1 right, 2 middle)
    Vector3 mousePosition() const { return {mousePosition_.x, mousePosition_.y, 0.0f}; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    bool GetMouseButton(int button) const { return ButtonBit(mouseHeld_, button); }
    bool GetMouseButtonDown(int button) const { return ButtonBit(mouseDown_, button); }
    bool GetMouseButtonUp(int button) const { return ButtonBit(mouseUp_, button); }

    // Axes: "Mouse X" and "Mouse Y" (mouse movement this frame times mouseSensitivity),
    // "Mouse ScrollWheel", "Horizontal" (A/D and the arrows, -1..1) and "Vertical" (S/W and the arrows).
    // No smoothing: GetAxis equals GetAxisRaw, so headless runs repeat exactly. Unknown names log once.
    float GetAxis(std::string_view name) const { return GetAxisRaw(name); }
    float GetAxisRaw(std::string_view name) const;
    float mouseSensitivity = 0.1f;

    // The cursor as the game wants it; the interactive runner applies it.
    CursorLockMode cursorLockState = CursorLockMode::None;
    bool cursorVisible = true;

    // --- on-screen keyboard
    OnScreenKeyboard OpenKeyboard(KeyboardRequest request);
    OnScreenKeyboard OpenKeyboard(std::string text, KeyboardType type = KeyboardType::Default);
    bool keyboardVisible() const {
        return keyboard_.status == KeyboardStatus::Visible && keyboard_.session != 0;
    }
    const KeyboardRequest& keyboardRequest() const { return keyboard_.request; }

    // --- feeding
    // Starts a frame: ended touches go, the rest turn stationary, pressed and released keys reset,
    // and events held back from the last frame are applied.
    void BeginFrame();
    // A finger that already changed this frame keeps its event for the next frame (moves merge),
    // so a quick tap still shows Began and Ended in two frames.
    void TouchBegan(int fingerId, Vector2 position, bool fromMouse = false);
    void TouchMoved(int fingerId, Vector2 position);
    void TouchEnded(int fingerId, Vector2 position);
    void TouchCanceled(int fingerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseMove(Vector2 position);
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    void MouseScroll(Vector2 delta);
    // The player typed into, confirmed or dismissed the open keyboard; false when none is open.
    bool KeyboardText(std::string text);
    bool KeyboardDone(std::optional<std::string> text);
    bool KeyboardCancel();

private:
    friend class OnScreenKeyboard;
    struct PendingTouch {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
        bool fromMouse = false;
    };
    struct KeyboardState {
        uint32_t session = 0;  // 0: never opened
        KeyboardRequest request;
        std::string text;
        KeyboardStatus status = KeyboardStatus::LostFocus;
    };
    using KeyBits = std::bitset<static_cast<size_t>(KeyCode::Count)>;
    static bool Bit(const KeyBits& bits, KeyCode key) { return bits.test(static_cast<size_t>(key)); }
    static bool ButtonBit(uint8_t bits, int button) {
        return button >= 0 && button < 8 && (bits & (1u << button)) != 0;
    }
    std::optional<KeyCode> NamedKey(std::string_view name) const;
    Touch* FindTouch(int fingerId);
    void ApplyTouch(const PendingTouch& event);
    bool OpenSession() const { return keyboard_.session != 0 && keyboard_.status == KeyboardStatus::Visible; }

    std::vector<Touch> touches_;
    std::vector<int> changedFingers_;     // fingers that got an event this frame
    std::vector<PendingTouch> pending_;   // held back to the next frame
    std::vector<PendingTouch> applying_;  // scratch for BeginFrame
    KeyBits held_, down_, up_;
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    Vector2 scroll_{0.0f};
    uint8_t mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;
    KeyboardState keyboard_;
    mutable std::set<std::string, std::less<>> reported_;  // unknown key and axis names already logged
};

}  // namespace Zundrel::Engine
