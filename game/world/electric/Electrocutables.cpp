/*
 * Keeps the electrocuted and hit states as one flag each, which turns away further calls while it
 * is set. A permanent call sets the flag and raises one event; a timed call raises its own event,
 * waits, raises the restore event and clears the flag. The Temp classes turn the call without a
 * time into a timed one by passing temp to the base.
 */
#include "game/world/electric/Electrocutables.h"

#include "engine/async/Waits.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Environment {

namespace {

// Game time, under the app-wide token; a cancelled wait ends at once.
Engine::Task<> WaitDisable(Utils::ITimeAdapter* timeAdapter, Utils::ICancellationTokenProvider* tokens,
                           float seconds) {
    // Without a time adapter there is no wait, so a timed shock or hit is restored within the same
    // call.
    if (timeAdapter == nullptr) {
        co_return;
    }
    Engine::CancellationToken token = tokens != nullptr ? tokens->GetToken() : Engine::CancellationToken{};
    co_await timeAdapter->Delay(Engine::Seconds(seconds), token);
}

}  // namespace

Engine::Task<> ElectrocutableBasic::Electrocute() {
    if (electrocuted) {
        co_return;
    }
    electrocuted = true;
    OnElectrocuted().Invoke();
}

Engine::Task<> ElectrocutableBasic::Electrocute(float disableTime) {
    if (electrocuted) {
        co_return;
    }
    electrocuted = true;
    onTemporarilyElectrocuted_.Invoke(disableTime);
    // The component may be destroyed during the wait; the reference tells whether its members can
    // still be touched afterwards.
    const Engine::Ref<ElectrocutableBasic> self(this);
    co_await WaitDisable(timeAdapter, cancellationTokenProvider, disableTime);
    if (self.Get() == nullptr) {
        co_return;
    }
    // The flag is cleared after the event, so restore handlers still see the object as
    // electrocuted and a new shock from them is ignored.
    onRestored_.Invoke();
    electrocuted = false;
}

Engine::Task<> ElectrocutableBasicTemp::Electrocute() {
    if (electrocuted) {
        co_return;
    }
    onElectrocutedTemp_.Invoke();
    co_await ElectrocutableBasic::Electrocute(temp);
}

Engine::Task<> HittableByProjectilBasic::Hit() {
    if (isHit) {
        co_return;
    }
    isHit = true;
    OnHit().Invoke();
}

Engine::Task<> HittableByProjectilBasic::Hit(float disableTime) {
    if (isHit) {
        co_return;
    }
    isHit = true;
    onTemporarilyHit_.Invoke(disableTime);
    const Engine::Ref<HittableByProjectilBasic> self(this);
    co_await WaitDisable(timeAdapter, cancellationTokenProvider, disableTime);
    if (self.Get() == nullptr) {
        co_return;
    }
    onRestoreFromHit_.Invoke();
    isHit = false;
}

Engine::Task<> HittableByProjectilBasicTemp::Hit() {
    if (isHit) {
        co_return;
    }
    onHitTemp_.Invoke();
    co_await HittableByProjectilBasic::Hit(temp);
}

void ElectrocuteOnTriggerStay::OnTriggerStay(Engine::Collider& other) {
    if (auto* electrocutable = other.gameObject().GetComponent<IElectrocutable>()) {
        electrocutable->Electrocute().Forget();
    }
}

}  // namespace Zundrel::Game::Environment
