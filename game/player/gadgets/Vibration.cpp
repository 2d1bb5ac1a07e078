/*
 * Connects game events to the device's vibration. In the first namespace, the components with an
 * event source add a handler when enabled and remove it when disabled, and OnVibrate buzzes
 * without asking the settings. VibrateOnPlayerAttacked works apart from them: it listens from
 * Start to OnDestroy and checks the setting at each event. Each listener keeps a handle to its
 * source, so that removal reaches the same object the handler was added to.
 */
#include "game/player/gadgets/Vibration.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/vibration/VibrationDevice.h"

namespace Vorn::Code::Game::Interaction::Vibration {

namespace {

void VibrateDevice(const Engine::Component& component) {
    // A world with no vibration device makes this a silent no-op; OnVibrate still writes its log
    // line.
    if (Engine::IVibrationDevice* device = component.world().Get<Engine::IVibrationDevice>()) {
        device->Vibrate();
    }
}

}  // namespace

void VibrateBase::OnVibrate() {
    VibrateDevice(*this);
    Engine::Log::Info("OnVibrate");
}

void VibrateDuringCutscene::DoVibrate() {
    Engine::Log::Info("Shitty");
    OnVibrate();
}

void VibrateOnAchieveCheckableEvent::OnEnable() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    subscribed_ = checkableEventsProvider->GetCheckableEvent(eventToCheck);
    subscribed_->OnAchieve().Add(this, &VibrateOnAchieveCheckableEvent::OnVibrate);
}

void VibrateOnAchieveCheckableEvent::OnDisable() {
    // Null when OnEnable found no provider. Otherwise the shared pointer has kept the event alive,
    // so the handler can be removed even if the provider has let go of it.
    if (subscribed_ != nullptr) {
        subscribed_->OnAchieve().Remove(this, &VibrateOnAchieveCheckableEvent::OnVibrate);
    }
    subscribed_.reset();
}

void VibrateOnPlayerJumpscare::OnEnableHandler() {
    if (player != nullptr) {
        player->OnPlayerJumpscare().Add(this, &VibrateOnPlayerJumpscare::OnVibrate);
        // OnDisableHandler removes from this copy, which reads null if the player was a component
        // that has been destroyed.
        subscribed_ = player;
    }
}

void VibrateOnPlayerJumpscare::OnDisableHandler() {
    if (Player::IPlayer* p = subscribed_.Get()) {
        p->OnPlayerJumpscare().Remove(this, &VibrateOnPlayerJumpscare::OnVibrate);
    }
    subscribed_ = nullptr;
}

void VibrateOnPlayerStunt::OnEnableHandler() {
    if (player != nullptr) {
        player->OnPlayerStun().Add(this, &VibrateOnPlayerStunt::OnVibrate);
        subscribed_ = player;
    }
}

void VibrateOnPlayerStunt::OnDisableHandler() {
    if (Player::IPlayer* p = subscribed_.Get()) {
        p->OnPlayerStun().Remove(this, &VibrateOnPlayerStunt::OnVibrate);
    }
    subscribed_ = nullptr;
}

void VibrateOnPlayerFalling::Awake() {
    // Looked up once; enabling and disabling then use this same detector, and both do nothing when
    // it is missing or destroyed.
    fallDetector_ = GetComponent<Player::IPlayerFallDetector>();
    if (!fallDetector_) {
        Engine::Log::Error("VibrateOnPlayerFalling on '" + gameObject().name +
                           "': there is no fall detector on this object; it does nothing");
    }
}

void VibrateOnPlayerFalling::OnEnable() {
    if (Player::IPlayerFallDetector* detector = fallDetector_.Get()) {
        detector->OnFall().Add(this, &VibrateOnPlayerFalling::OnVibrate);
    }
}

void VibrateOnPlayerFalling::OnDisable() {
    if (Player::IPlayerFallDetector* detector = fallDetector_.Get()) {
        detector->OnFall().Remove(this, &VibrateOnPlayerFalling::OnVibrate);
    }
}

void VibrateOnUseTaser::OnEnable() {
    if (Player::TaserManager* taser = taserManager.Get()) {
        taser->OnUseTaser.Add(this, &VibrateOnUseTaser::OnUseTaser);
    }
}

void VibrateOnUseTaser::OnDisable() {
    if (Player::TaserManager* taser = taserManager.Get()) {
        taser->OnUseTaser.Remove(this, &VibrateOnUseTaser::OnUseTaser);
    }
}

// Adapts the event's bool argument to OnVibrate, which takes none; a miss buzzes just like a hit.
void VibrateOnUseTaser::OnUseTaser(bool) {
    OnVibrate();
}

}  // namespace Vorn::Code::Game::Interaction::Vibration

namespace Zundrel::Game::Player {

void VibrateOnPlayerAttacked::Start() {
    IPlayer* player = GetComponent<IPlayer>();
    if (player == nullptr) {
        return;
    }
    player_ = player;
    // Both events share one handler, so each needs its own Remove in OnDestroy.
    player->OnGetHitEvent().Add(this, &VibrateOnPlayerAttacked::Vibrate);
    player->OnPlayerStun().Add(this, &VibrateOnPlayerAttacked::Vibrate);
}

void VibrateOnPlayerAttacked::OnDestroy() {
    if (IPlayer* player = player_.Get()) {
        player->OnGetHitEvent().Remove(this, &VibrateOnPlayerAttacked::Vibrate);
        player->OnPlayerStun().Remove(this, &VibrateOnPlayerAttacked::Vibrate);
    }
    player_ = nullptr;
}

void VibrateOnPlayerAttacked::Vibrate() {
    // Read at every event rather than at Start, so switching the setting takes effect without
    // subscribing again. Missing settings count as off.
    if (settings == nullptr || !settings->Vibration()) {
        return;
    }
    if (Engine::IVibrationDevice* device = world().Get<Engine::IVibrationDevice>()) {
        device->Vibrate();
    }
}

}  // namespace Zundrel::Game::Player
