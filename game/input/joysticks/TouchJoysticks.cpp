/*
 * Keeps the look joystick turning between pointer events. A press or drag only stores the event,
 * and Update replays the stored one each frame until the hold flag is cleared by a release, a
 * forced rest or destruction.
 */
#include "game/input/joysticks/TouchJoysticks.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Views::Input {

void GameLookInputMobileJoystick::ActionEnds() {
    // Cleared before the base raises its end event; if it stayed set, the next Update would pull
    // the knob back out to the stored pointer.
    doInputLook_ = false;
    TouchJoystick::ActionEnds();
}

Engine::Task<> GameLookInputMobileJoystick::Show(Engine::CancellationToken token) {
    available_ = true;
    return View::Show(std::move(token));
}

Engine::Task<> GameLookInputMobileJoystick::Hide(Engine::CancellationToken token) {
    available_ = false;
    return View::Hide(std::move(token));
}

void GameLookInputMobileJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
    lastEventData_ = eventData;
    doInputLook_ = true;
}

void GameLookInputMobileJoystick::OnPointerUp(Engine::PointerEventData&) {
    doInputLook_ = false;
    ActionEnds();
}

void GameLookInputMobileJoystick::Update() {
    if (!doInputLook_) {
        return;
    }
    // A divisor of zero or less would hand the camera infinite or flipped turns.
    if (joystickAccuracy <= 0) {
        // Update runs each frame, so the flag keeps the error to a single log entry.
        if (!reportedAccuracy_) {
            reportedAccuracy_ = true;
            Engine::Log::Error("GameLookInputMobileJoystick on '" + gameObject().name +
                               "': field 'joystickAccuracy' is " + std::to_string(joystickAccuracy) +
                               ", it must be above 0; the joystick does not turn the camera");
        }
        return;
    }
    // With an accuracy of 50, a knob 100 local units out gives an input of 2; a larger accuracy
    // turns the camera more slowly.
    Step(lastEventData_, static_cast<float>(joystickAccuracy));
}

void GameLookInputMobileJoystick::OnDestroy() {
    doInputLook_ = false;
    TouchJoystick::OnDestroy();
}

}  // namespace Zundrel::Views::Input
