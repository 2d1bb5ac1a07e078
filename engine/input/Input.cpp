/*
 * Keeps one frame's touches, keys, mouse buttons, axes and on-screen keyboard, written through
 * feeding calls and read back through const queries. BeginFrame has to run before a frame's
 * events, since it clears the per-frame state and replays held-back touch events. Touch calls
 * funnel into ApplyTouch, which gives a finger one phase per frame and queues what does not fit.
 * Keyboard handles point back into this state and compare session numbers to learn whether they
 * still own the keyboard.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

// The fallback is one static object shared by callers whose world has no Input, so the returned
// reference stays usable and reads as nothing pressed.
const Input& Input::Of(const World& world) {
    static const Input empty;
    const Input* input = world.Get<Input>();
    return input != nullptr ? *input : empty;
}

// --- keys and axes

std::optional<KeyCode> Input::NamedKey(std::string_view name) const {
    std::optional<KeyCode> key = KeyFromName(name);
    // The set is shared with GetAxisRaw, so a name already logged there is not logged again here.
    // It is mutable because these queries are const.
    if (!key && reported_.find(name) == reported_.end()) {
        reported_.emplace(name);
        Log::Error("Input: unknown key name '" + std::string(name) + "'");
    }
    return key;
}

bool Input::GetKey(std::string_view name) const {
    const auto key = NamedKey(name);
    return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) const {
    const auto key = NamedKey(name);
    return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) const {
    const auto key = NamedKey(name);
    return key && GetKeyUp(*key);
}

float Input::GetAxisRaw(std::string_view name) const {
    // Opposite directions cancel: with A and RightArrow held the result is 1 - 1 = 0, while
    // holding both D and RightArrow still gives 1.
    auto pair = [this](KeyCode minus1, KeyCode minus2, KeyCode plus1, KeyCode plus2) {
        const float plus = (GetKey(plus1) || GetKey(plus2)) ? 1.0f : 0.0f;
        const float minus = (GetKey(minus1) || GetKey(minus2)) ? 1.0f : 0.0f;
        return plus - minus;
    };
    if (name == "Mouse X") {
        return mouseDelta_.x * mouseSensitivity;
    }
    if (name == "Mouse Y") {
        return mouseDelta_.y * mouseSensitivity;
    }
    if (name == "Mouse ScrollWheel") {
        return scroll_.y * 0.1f;
    }
    if (name == "Horizontal") {
        return pair(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    }
    if (name == "Vertical") {
        return pair(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    }
    if (reported_.find(name) == reported_.end()) {
        reported_.emplace(name);
        Log::Error("Input: unknown axis '" + std::string(name) + "'");
    }
    return 0.0f;
}

// --- feeding

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
    changedFingers_.clear();
    down_.reset();
    up_.reset();
    mouseDown_ = 0;
    mouseUp_ = 0;
    mouseDelta_ = {0.0f, 0.0f};
    scroll_ = {0.0f, 0.0f};
    // ApplyTouch may push to pending_ while the loop below runs, so the loop walks applying_
    // instead; appending to the vector being walked could invalidate its iterators.
    // changedFingers_ is already cleared by now, so the first held-back event of a finger can
    // apply.
    applying_.swap(pending_);
    pending_.clear();
    for (const PendingTouch& e : applying_) {
        ApplyTouch(e);
    }
    applying_.clear();
}

Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

// A tap fed as Began, Moved and Ended within one frame shows Began now, Moved next frame and Ended
// the frame after, as each BeginFrame replays the queue and lets one through.
void Input::ApplyTouch(const PendingTouch& e) {
    Touch* touch = FindTouch(e.fingerId);
    const bool changed =
        std::find(changedFingers_.begin(), changedFingers_.end(), e.fingerId) != changedFingers_.end();
    if (changed) {
        if (touch != nullptr && touch->phase == TouchPhase::Moved && e.phase == TouchPhase::Moved) {
            // Adding keeps the whole frame's movement: from x=100, moves to 110 and then 115 give
            // 10 + 5 = 15.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
        } else {
            pending_.push_back(e);
        }
        return;
    }
    switch (e.phase) {
        case TouchPhase::Began:
            if (touch != nullptr) {
                // A finger that goes down again without lifting: the old press is cancelled first.
                touch->phase = TouchPhase::Canceled;
                // The new press waits because the finger id is still listed as canceled; the next
                // BeginFrame removes that entry and then replays this event.
                pending_.push_back(e);
                break;
            }
            touches_.push_back({e.fingerId, e.position, {0.0f, 0.0f}, TouchPhase::Began, e.fromMouse});
            break;
        case TouchPhase::Moved:
        case TouchPhase::Ended:
            if (touch == nullptr) {
                Log::Warning("Input: finger " + std::to_string(e.fingerId) + " is not down");
                return;
            }
            touch->deltaPosition = e.position - touch->position;
            touch->position = e.position;
            touch->phase = e.phase;
            break;
        case TouchPhase::Canceled:
            if (touch != nullptr) {
                touch->phase = TouchPhase::Canceled;
            }
            break;
        case TouchPhase::Stationary:
            break;
    }
    changedFingers_.push_back(e.fingerId);
}

void Input::TouchBegan(int fingerId, Vector2 position, bool fromMouse) {
    ApplyTouch({fingerId, TouchPhase::Began, position, fromMouse});
}
void Input::TouchMoved(int fingerId, Vector2 position) {
    ApplyTouch({fingerId, TouchPhase::Moved, position});
}
void Input::TouchEnded(int fingerId, Vector2 position) {
    ApplyTouch({fingerId, TouchPhase::Ended, position});
}
void Input::TouchCanceled(int fingerId) {
    const Touch* touch = FindTouch(fingerId);
    ApplyTouch({fingerId, TouchPhase::Canceled, touch != nullptr ? touch->position : Vector2(0.0f)});
}

void Input::KeyDown(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    // Repeated downs of a held key are ignored, so down_ marks only the change from up to down.
    // The range check comes before held_.test, which throws past the end.
    if (key == KeyCode::None || i >= held_.size() || held_.test(i)) {
        return;
    }
    held_.set(i);
    down_.set(i);
}

// A key pressed and released in the same frame reads down and up together, while GetKey is already
// false.
void Input::KeyUp(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    if (key == KeyCode::None || i >= held_.size() || !held_.test(i)) {
        return;
    }
    held_.reset(i);
    up_.set(i);
}

void Input::MouseMove(Vector2 position) {
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
}

void Input::MouseButtonDown(int button) {
    if (button < 0 || button >= 8 || ButtonBit(mouseHeld_, button)) {
        return;
    }
    mouseHeld_ = static_cast<uint8_t>(mouseHeld_ | (1u << button));
    mouseDown_ = static_cast<uint8_t>(mouseDown_ | (1u << button));
}

void Input::MouseButtonUp(int button) {
    if (button < 0 || button >= 8 || !ButtonBit(mouseHeld_, button)) {
        return;
    }
    mouseHeld_ = static_cast<uint8_t>(mouseHeld_ & ~(1u << button));
    mouseUp_ = static_cast<uint8_t>(mouseUp_ | (1u << button));
}

void Input::MouseScroll(Vector2 delta) {
    scroll_ += delta;
}

// --- on-screen keyboard

OnScreenKeyboard Input::OpenKeyboard(KeyboardRequest request) {
    keyboard_.session += 1;
    // Session 0 means never opened, so a counter that wraps past the top of uint32_t goes on to 1.
    if (keyboard_.session == 0) {
        keyboard_.session = 1;
    }
    keyboard_.text = request.text;
    keyboard_.request = std::move(request);
    keyboard_.status = KeyboardStatus::Visible;
    return OnScreenKeyboard(this, keyboard_.session);
}

OnScreenKeyboard Input::OpenKeyboard(std::string text, KeyboardType type) {
    KeyboardRequest request;
    request.text = std::move(text);
    request.type = type;
    return OpenKeyboard(std::move(request));
}

bool Input::KeyboardText(std::string text) {
    if (!OpenSession()) {
        return false;
    }
    keyboard_.text = std::move(text);
    return true;
}

bool Input::KeyboardDone(std::optional<std::string> text) {
    if (!OpenSession()) {
        return false;
    }
    // Without a text here, whatever the keyboard already holds stands as the answer.
    if (text) {
        keyboard_.text = std::move(*text);
    }
    keyboard_.status = KeyboardStatus::Done;
    return true;
}

bool Input::KeyboardCancel() {
    if (!OpenSession()) {
        return false;
    }
    keyboard_.status = KeyboardStatus::Canceled;
    return true;
}

// A later OpenKeyboard changes the session number, which makes older handles stale without keeping
// a list of them.
bool OnScreenKeyboard::Current() const {
    return input_ != nullptr && input_->keyboard_.session == session_;
}

std::string OnScreenKeyboard::text() const {
    return Current() ? input_->keyboard_.text : std::string();
}

void OnScreenKeyboard::SetText(std::string text) {
    // Limited to the visible state, so a confirmed text can't be changed afterwards through the
    // handle.
    if (Current() && input_->keyboard_.status == KeyboardStatus::Visible) {
        input_->keyboard_.text = std::move(text);
    }
}

KeyboardStatus OnScreenKeyboard::status() const {
    return Current() ? input_->keyboard_.status : KeyboardStatus::LostFocus;
}

bool OnScreenKeyboard::active() const {
    return Current() && input_->keyboard_.status == KeyboardStatus::Visible;
}

void OnScreenKeyboard::Close() {
    // After Done or Canceled this does nothing, so the player's answer stays readable.
    if (active()) {
        input_->keyboard_.status = KeyboardStatus::LostFocus;
    }
}

}  // namespace Zundrel::Engine
