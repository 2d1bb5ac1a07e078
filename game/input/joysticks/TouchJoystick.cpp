/*
 * Moves the knob for a pointer and derives the input from where the knob lands. Step does this for
 * the derived joysticks, while ActionEnds undoes it by centring the knob and raising the end
 * event. Start ties ActionEnds, through Rest, to the outside events that must interrupt a hold,
 * and OnDestroy unties it.
 */
#include "game/input/joysticks/TouchJoystick.h"

#include <cmath>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zundrel::Views::Input {

namespace {
constexpr float kRingCanvasUnits = 100.0f;
}

Engine::Vector2 JoystickOffset(Engine::Vector2 pointer, Engine::Vector2 centre, float ringRadius) {
    const auto dx = static_cast<int64_t>(std::trunc(pointer.x - centre.x));
    const auto dy = static_cast<int64_t>(std::trunc(pointer.y - centre.y));
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    // A pointer at the centre returns here, so the division below never sees a zero distance for a
    // radius of zero or more. With a radius of 100, an offset of (30.7, 40.2) gives (30, 40), and
    // (300, 400), at distance 500, gives (60, 80).
    if (d <= ringRadius) {
        return {static_cast<float>(dx), static_cast<float>(dy)};
    }
    return {static_cast<float>(ringRadius * static_cast<double>(dx) / d),
            static_cast<float>(ringRadius * static_cast<double>(dy) / d)};
}

void TouchJoystick::Start() {
    View::Start();
    if (Engine::RectTransform* ring = backgroundTransform.Get()) {
        startPosition_ = ring->transform().position();
    }
    if (ads != nullptr) {
        ads->OnAdStarted().Add(this, &TouchJoystick::Rest);
        // OnDestroy asks the same question again, so an override must give the same answer for the
        // object's whole life.
        if (RestsOnAdClosed()) {
            ads->OnAdClosed().Add(this, &TouchJoystick::Rest);
        }
    }
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Add(this, &TouchJoystick::Rest);
    }
    if (cutsceneManager != nullptr) {
        cutsceneManager->OnCutsceneBegin().Add(this, &TouchJoystick::Rest);
        cutsceneManager->OnCutsceneEnd().Add(this, &TouchJoystick::Rest);
    }
    OnHide().Add(this, &TouchJoystick::Rest);
    subscribedAds_.Reset(ads);
    subscribedRestarter_.Reset(gameRestarter);
    subscribedCutscenes_.Reset(cutsceneManager);
    subscribed_ = true;
}

void TouchJoystick::OnDestroy() {
    // Without a finished Start there is nothing to detach, and clearing the flag makes a second
    // call harmless.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (Services::IAdsService* live = subscribedAds_.Get()) {
        live->OnAdStarted().Remove(this, &TouchJoystick::Rest);
        if (RestsOnAdClosed()) {
            live->OnAdClosed().Remove(this, &TouchJoystick::Rest);
        }
    }
    if (Game::IGameRestarter* live = subscribedRestarter_.Get()) {
        live->OnEndGame().Remove(this, &TouchJoystick::Rest);
    }
    if (Game::Cutscenes::ICutsceneManager* live = subscribedCutscenes_.Get()) {
        live->OnCutsceneBegin().Remove(this, &TouchJoystick::Rest);
        live->OnCutsceneEnd().Remove(this, &TouchJoystick::Rest);
    }
    OnHide().Remove(this, &TouchJoystick::Rest);
}

void TouchJoystick::Step(const Engine::PointerEventData& eventData, float divisor) {
    Engine::RectTransform* ring = backgroundTransform.Get();
    Engine::RectTransform* knob = joyStickTransform.Get();
    if (ring == nullptr || knob == nullptr) {
        return;
    }
    // Read afresh on each step, so the knob follows a ring that has moved since Start.
    startPosition_ = ring->transform().position();
    const float scale = canvasParent ? canvasParent->transform().localScale().x : 1.0f;
    const Engine::Vector2 offset =
        JoystickOffset(eventData.position, {startPosition_.x, startPosition_.y}, kRingCanvasUnits * scale);
    knob->transform().SetPosition(
        {startPosition_.x + offset.x, startPosition_.y + offset.y, startPosition_.z});
    // The local position takes the canvas scale back out. At scale 0.5 the ring's radius is 50
    // world units, yet a knob on its right edge reads 100 locally, which a divisor of 100 turns
    // into 1.
    const Engine::Vector3 local = knob->transform().localPosition();
    input_ = {local.x / divisor, local.y / divisor};
    onActionBegin_.Invoke();
}

void TouchJoystick::ActionEnds() {
    Engine::RectTransform* ring = backgroundTransform.Get();
    Engine::RectTransform* knob = joyStickTransform.Get();
    if (ring != nullptr && knob != nullptr) {
        knob->transform().SetLocalPosition(ring->transform().localPosition());
    }
    // Raised even when the ring or the knob is missing, so the movement still ends for
    // subscribers.
    onActionEnd_.Invoke();
}

}  // namespace Zundrel::Views::Input
