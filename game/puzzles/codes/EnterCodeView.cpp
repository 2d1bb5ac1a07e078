/*
 * Runs a row of digit wheels whose combined digits are offered as a code after each turn. A button
 * click changes a wheel's value, refreshes its label and raises OnInput; the view answers by
 * reading all the wheels and raising CodeEntered with the joined string. There is no confirm step,
 * and the view does not judge the code: that is left to whoever listens. Listeners are added in
 * Start and removed in OnDestroy.
 */
#include "game/puzzles/codes/EnterCodeView.h"

#include "engine/core/Random.h"

namespace Zundrel::Game::Puzzles {

void KeyCodeInput::Start() {
    value = Engine::Random::Range(0, 9);
    Show();
    if (Engine::Button* up = upValueButton.Get()) {
        up->onClick.AddListener(this, &KeyCodeInput::UpValue);
    }
    if (Engine::Button* down = downValueButton.Get()) {
        down->onClick.AddListener(this, &KeyCodeInput::downValue);
    }
}

void KeyCodeInput::OnDestroy() {
    if (Engine::Button* up = upValueButton.Get()) {
        up->onClick.RemoveListener(this, &KeyCodeInput::UpValue);
    }
    if (Engine::Button* down = downValueButton.Get()) {
        down->onClick.RemoveListener(this, &KeyCodeInput::downValue);
    }
}

void KeyCodeInput::UpValue() {
    // Wraps at the top: 9 + 1 is 10, and 10 % 10 is 0.
    value = (value + 1) % 10;
    Show();
    OnInput.Invoke();
}

void KeyCodeInput::downValue() {
    // Zero is a case of its own because -1 % 10 is -1 in C++, not 9.
    value = value == 0 ? 9 : value - 1;
    Show();
    // Raised last, since EnterCode reads Value() and must find the new digit.
    OnInput.Invoke();
}

void KeyCodeInput::Show() {
    if (Engine::Text* label = valueText.Get()) {
        label->text = std::to_string(value);
    }
}

void EnterCodeView::Start() {
    View::Start();
    if (Engine::Button* cancel = cancelButton.Get()) {
        cancel->onClick.AddListener(this, &EnterCodeView::CancelCode);
    }
    for (const Engine::Ref<KeyCodeInput>& each : keyCodeInputs) {
        if (KeyCodeInput* wheel = each.Get()) {
            wheel->OnInput.Add(this, &EnterCodeView::EnterCode);
        }
    }
}

void EnterCodeView::OnDestroy() {
    if (Engine::Button* cancel = cancelButton.Get()) {
        cancel->onClick.RemoveListener(this, &EnterCodeView::CancelCode);
    }
    for (const Engine::Ref<KeyCodeInput>& each : keyCodeInputs) {
        if (KeyCodeInput* wheel = each.Get()) {
            wheel->OnInput.Remove(this, &EnterCodeView::EnterCode);
        }
    }
}

// Joins the digits in list order, so wheels at 4, 0 and 7 give "407", with the leading zeros kept
// because it is text. An unset reference is skipped and makes the code shorter.
void EnterCodeView::EnterCode() {
    std::string code;
    for (const Engine::Ref<KeyCodeInput>& each : keyCodeInputs) {
        if (const KeyCodeInput* wheel = each.Get()) {
            code += std::to_string(wheel->Value());
        }
    }
    codeEntered_.Invoke(code);
}

void EnterCodeView::CancelCode() {
    cancelEnterCode_.Invoke();
}

}  // namespace Zundrel::Game::Puzzles
