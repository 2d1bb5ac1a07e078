/*
 * Filters text by content type and runs the editing session of a field. ActivateInputField takes
 * focus and opens a keyboard, Update polls that keyboard and copies its text in, and
 * DeactivateInputField closes it and reports the end. Assign stores only text that has passed
 * Validate, then updates an active keyboard and the listeners. The text from the start of the
 * session is kept so that cancelling can restore it.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/text/Utf8.h"

namespace Zundrel::Engine {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters beyond ASCII count as letters for names.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0xC0;
}
char32_t Upper(char32_t c) {
    // Only ASCII letters change case; others pass through as they are.
    return (c >= U'a' && c <= U'z') ? c - 32 : c;
}
char32_t Lower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c + 32 : c;
}

// The character to keep when `c` is typed after `before`, or 0 to drop it.
char32_t ValidChar(InputField::ContentType type, const std::u32string& before, char32_t c) {
    using T = InputField::ContentType;
    // The rules look at the characters already kept, not at the raw input, so a dropped character
    // has no effect on the ones after it.
    switch (type) {
        case T::Standard:
        case T::Autocorrected:
        case T::Password:
            return c;
        case T::Pin:
            return IsDigit(c) ? c : 0;
        case T::IntegerNumber:
            if (IsDigit(c)) {
                return c;
            }
            // A minus counts only as the first kept character: "-1-2" becomes "-12".
            return (c == U'-' && before.empty()) ? c : 0;
        case T::DecimalNumber:
            if (IsDigit(c)) {
                return c;
            }
            if (c == U'-' && before.empty()) {
                return c;
            }
            // Only the first point is kept: "1.2.3" becomes "1.23".
            return (c == U'.' && before.find(U'.') == std::u32string::npos) ? c : 0;
        case T::Alphanumeric:
            return (IsDigit(c) || IsAsciiLetter(c)) ? c : 0;
        case T::Name: {
            if (IsLetter(c)) {
                // Only the start or a space begins a word, so "mARY ann" becomes "Mary Ann" and
                // "o'NEIL" becomes "O'neil".
                const bool wordStart = before.empty() || before.back() == U' ';
                return wordStart ? Upper(c) : Lower(c);
            }
            if (c == U' ') {
                // Drops leading spaces, doubled spaces and a space right after an apostrophe.
                return (!before.empty() && before.back() != U' ' && before.back() != U'\'') ? c : 0;
            }
            if (c == U'\'') {
                return (!before.empty() && before.back() != U' ' && before.back() != U'\'' &&
                        before.find(U'\'') == std::u32string::npos)
                           ? c
                           : 0;
            }
            return 0;
        }
        case T::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) {
                return c;
            }
            if (c == U'@') {
                // One at sign is kept and dots may not lead or repeat: "a..b@x@y" becomes
                // "a.b@xy".
                return before.find(U'@') == std::u32string::npos ? c : 0;
            }
            if (c == U'.') {
                return (!before.empty() && before.back() != U'.') ? c : 0;
            }
            static const std::u32string kAllowed = U"!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(c) != std::u32string::npos ? c : 0;
        }
    }
    return c;
}

}  // namespace

std::string InputField::Validate(std::string_view value) const {
    const std::u32string in = Utf8::Decode(value);
    std::u32string out;
    out.reserve(in.size());
    for (char32_t c : in) {
        // The limit counts kept code points, not bytes or dropped characters: a Pin field limited
        // to 3 turns "1a2b3c4" into "123". Zero means no limit.
        if (characterLimit_ > 0 && out.size() >= static_cast<size_t>(characterLimit_)) {
            break;
        }
        // Tested apart from ValidChar, which would keep line breaks for the Standard type.
        if ((c == U'\n' || c == U'\r') && lineType == LineType::SingleLine) {
            continue;
        }
        if (const char32_t kept = ValidChar(contentType, out, c)) {
            out.push_back(kept);
        }
    }
    return Utf8::Encode(out);
}

void InputField::Assign(std::string_view value, bool notify) {
    std::string valid = Validate(value);
    // Compares after filtering, so typing that is dropped entirely raises no event: a Pin holding
    // "12" ignores "12x".
    if (valid == text_) {
        return;
    }
    // Stored before the keyboard and the listeners are told, so both see the accepted text.
    text_ = std::move(valid);
    if (keyboard_.active()) {
        keyboard_.SetText(text_);
    }
    if (notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // The new limit must be in place first, because the current text is submitted again under it.
    SetText(text_);
}

void InputField::Awake() {
    onValueChanged.owner = "InputField '" + gameObject().name + "'.onValueChanged";
    onEndEdit.owner = "InputField '" + gameObject().name + "'.onEndEdit";
    // Written directly, so filtering the initial text does not raise onValueChanged.
    text_ = Validate(text_);
}

KeyboardType InputField::KeyboardFor() const {
    switch (contentType) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            return KeyboardType::NumberPad;
        case ContentType::DecimalNumber:
            return KeyboardType::DecimalPad;
        case ContentType::EmailAddress:
            return KeyboardType::EmailAddress;
        case ContentType::Name:
            return KeyboardType::NamePhonePad;
        case ContentType::Alphanumeric:
            return KeyboardType::ASCIICapable;
        default:
            return KeyboardType::Default;
    }
}

void InputField::ActivateInputField() {
    // Activating again while focused must stop here, or originalText_ would be overwritten with
    // half-edited text.
    if (focused_ || readOnly || !IsInteractable()) {
        return;
    }
    focused_ = true;
    originalText_ = text_;
    // Focus is taken even without an Input, so AppendText and Backspace still work.
    if (Input* input = world().Get<Input>()) {
        KeyboardRequest request;
        request.text = text_;
        request.type = KeyboardFor();
        request.autocorrection = contentType == ContentType::Autocorrected;
        request.multiline = lineType != LineType::SingleLine;
        request.secure = contentType == ContentType::Password || contentType == ContentType::Pin;
        request.characterLimit = characterLimit_;
        keyboard_ = input->OpenKeyboard(std::move(request));
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Focus and keyboard are cleared before the event, so a listener that deactivates again
    // returns early, and one that reactivates the field keeps its new keyboard.
    focused_ = false;
    keyboard_.Close();
    keyboard_ = {};
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_ || readOnly) {
        return;
    }
    SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
    if (!focused_ || readOnly || text_.empty()) {
        return;
    }
    // Works on code points, because removing one byte could split a character: "aé" becomes "a",
    // though "é" takes two bytes in UTF-8.
    std::u32string cps = Utf8::Decode(text_);
    cps.pop_back();
    SetText(Utf8::Encode(cps));
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Update() {
    if (!focused_ || !keyboard_.valid()) {
        return;
    }
    switch (keyboard_.status()) {
        case KeyboardStatus::Visible:
            if (keyboard_.text() != text_) {
                SetText(keyboard_.text());
            }
            break;
        case KeyboardStatus::Done:
            // Takes the final text before closing, since it may have changed after the last poll.
            SetText(keyboard_.text());
            DeactivateInputField();
            break;
        case KeyboardStatus::Canceled:
            // Restores the text first, so onEndEdit reports the value from before the edit.
            SetText(originalText_);
            DeactivateInputField();
            break;
        case KeyboardStatus::LostFocus:
            // Unlike a cancel, losing focus keeps what has been accepted so far.
            DeactivateInputField();
            break;
    }
}

void InputField::OnDisable() {
    // Ends a running session with its onEndEdit; an unfocused field is left alone.
    DeactivateInputField();
}

}  // namespace Zundrel::Engine
