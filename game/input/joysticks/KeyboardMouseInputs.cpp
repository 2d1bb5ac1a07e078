/*
 * Polls mouse and keyboard once per frame and turns them into the look and movement events of the
 * keyboard scheme. Both controls write their input before raising the event, so a subscriber that
 * reads Input gets the value of that step. The look control works only while its available flag is
 * set, which Show and Hide switch.
 */
#include "game/input/joysticks/KeyboardMouseInputs.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace Zundrel::Views::Input {

namespace {
// Whole numbers print without a fraction, as the log lines expect.
std::string Number(float value) {
    std::string text = std::to_string(value);
    // The decimal point stops the trimming, so zeros of the whole part survive: 100.000000 becomes
    // 100. and then 100, while 0.500000 becomes 0.5.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}
}  // namespace

void GameLookInputPC::SetInput(float horizontal, float vertical) {
    input_ = {horizontal, vertical};
    Engine::Log::Info("New Input Vertical=" + Number(vertical) + ", Horizontal =" + Number(horizontal));
}

Engine::Task<> GameLookInputPC::Show(Engine::CancellationToken token) {
    // Set when Show is called, not when its task ends, so the mouse already turns the view during
    // the showing.
    available_ = true;
    return View::Show(std::move(token));
}

Engine::Task<> GameLookInputPC::Hide(Engine::CancellationToken token) {
    available_ = false;
    return View::Hide(std::move(token));
}

void GameLookInputPC::Update() {
    if (!available_) {
        return;
    }
    const Engine::Input& input = Engine::Input::Of(world());
    const float x = input.GetAxis("Mouse X");
    const float y = input.GetAxis("Mouse Y");
    if (x == 0.0f && y == 0.0f) {
        return;
    }
    input_ = {x * kMouseFactor, y * kMouseFactor};
    onActionBegin_.Invoke();
}

void GameMovementInputPC::Update() {
    const Engine::Input& input = Engine::Input::Of(world());
    const bool a = input.GetKey(Engine::KeyCode::A);
    const bool d = input.GetKey(Engine::KeyCode::D);
    const bool s = input.GetKey(Engine::KeyCode::S);
    const bool w = input.GetKey(Engine::KeyCode::W);
    // Keys are handled one after another, each with its own event. With A and D both held,
    // subscribers get -1 and then 1, and horizontal stays at 1.
    if (a) {
        input_.horizontal = -1.0f;
        onActionBegin_.Invoke();
    }
    if (d) {
        input_.horizontal = 1.0f;
        onActionBegin_.Invoke();
    }
    if (s) {
        input_.vertical = -1.0f;
        onActionBegin_.Invoke();
    }
    if (w) {
        input_.vertical = 1.0f;
        onActionBegin_.Invoke();
    }
    if (!w && !s) {
        input_.vertical = 0.0f;
    }
    if (!a && !d) {
        input_.horizontal = 0.0f;
    }
    // Both axes are already zero here, so a subscriber to the end event reads a resting Input.
    if (!a && !d && !w && !s) {
        onActionEnd_.Invoke();
    }
}

}  // namespace Zundrel::Views::Input
