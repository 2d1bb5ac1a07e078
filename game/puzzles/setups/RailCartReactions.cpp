/*
 * Starts and stops rail carts by tweening their speed. One component listens to two events in turn
 * and sends the cart off at each; the other is a trigger volume that halts a cart, achieves an
 * event and passes on to the next stop. Both use SpeedTween and wait for it in a coroutine that
 * the caller does not await, so the event and trigger handlers return before the speed change is
 * over.
 */
#include "game/puzzles/setups/RailCartReactions.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Game::Puzzles {
namespace {

constexpr float kSpeedChangeSeconds = 1.5f;

// Tweens the cart's speed from what it is now, writing it at every update; inert (the speed set at once)
// without a tween manager.
Engine::Tween SpeedTween(Engine::RailCart& cart, float to) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        cart.SetSpeed(to);
        return {};
    }
    // The getter and the writer share this value, which must outlive the call because the tween
    // keeps both closures. The cart is held by Ref, so if it goes away mid-tween the value runs on
    // and nothing is written to the cart.
    auto speed = std::make_shared<float>(cart.Speed());
    const Engine::Ref<Engine::RailCart> target(&cart);
    const auto write = [speed, target](float value) {
        *speed = value;
        if (Engine::RailCart* c = target.Get()) {
            c->SetSpeed(value);
        }
    };
    return tweens->To([speed] { return *speed; }, write, to, kSpeedChangeSeconds).SetTarget(&cart);
}

}  // namespace

void InitRailCartOnAchieveCheckableEvent::Start() {
    come_ = checkableEventsProvider->GetCheckableEvent(eventToComeName);
    goAway_ = checkableEventsProvider->GetCheckableEvent(eventToGoAwayName);
    comeHandle_ = come_->OnAchieve().Add([this] { OnCome(); });
}

// After Start one of the two events is listened to at a time. For come, come, go-away the cart is
// sent off at the first and the third; the second come finds no listener.
void InitRailCartOnAchieveCheckableEvent::OnCome() {
    come_->OnAchieve().Remove(comeHandle_);
    // OnDestroy tests the handle, so clearing it keeps a removed subscription from being removed
    // again.
    comeHandle_ = {};
    goAwayHandle_ = goAway_->OnAchieve().Add([this] { OnGoAway(); });
    Ride().Forget();
}

void InitRailCartOnAchieveCheckableEvent::OnGoAway() {
    goAway_->OnAchieve().Remove(goAwayHandle_);
    goAwayHandle_ = {};
    comeHandle_ = come_->OnAchieve().Add([this] { OnCome(); });
    Ride().Forget();
}

Engine::Task<> InitRailCartOnAchieveCheckableEvent::Ride() {
    Engine::RailCart* cart = railCart.Get();
    if (cart == nullptr) {
        Engine::Log::Error("InitRailCartOnAchieveCheckableEvent on '" + gameObject().name +
                           "': field 'railCart' is empty; nothing rides");
        co_return;
    }
    if (Engine::SceneObject* follow = railCartTransform.Get()) {
        audioProvider->Play3DSoundFollowingTransform(railCartSoundName, follow->transform());
    }
    Engine::Tween ride = SpeedTween(*cart, kRideSpeed);
    co_await Utils::Extensions::DOAsync(ride, LifetimeToken());
}

// Stops every 3D sound on that transform, not just the ride's. The event subscriptions stay until
// OnDestroy.
void InitRailCartOnAchieveCheckableEvent::OnDisable() {
    if (Engine::SceneObject* follow = railCartTransform.Get()) {
        audioProvider->StopAll3DSoundOfTransform(follow->transform());
    }
}

void InitRailCartOnAchieveCheckableEvent::OnDestroy() {
    // The event is null if Start never ran, and the handle is empty for the event not being
    // listened to.
    if (come_ != nullptr && comeHandle_) {
        come_->OnAchieve().Remove(comeHandle_);
    }
    if (goAway_ != nullptr && goAwayHandle_) {
        goAway_->OnAchieve().Remove(goAwayHandle_);
    }
}

void StopRailCartOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (auto* cart = other.gameObject().GetComponent<Engine::RailCart>()) {
        Stop(cart).Forget();
    }
}

Engine::Task<> StopRailCartOnTriggerEnter::Stop(Engine::Ref<Engine::RailCart> cart) {
    if (cart.Get() == nullptr) {
        co_return;
    }
    Engine::Tween halt = SpeedTween(*cart.Get(), 0.0f);
    co_await Utils::Extensions::DOAsync(halt, LifetimeToken());
    // A listener of the event may destroy this component, so the Ref is taken before Achieve and
    // tested before any member is used again.
    const Engine::Ref<StopRailCartOnTriggerEnter> self(this);
    if (!eventToAchieveOnStop.empty()) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnStop)->Achieve();
    }
    if (self.Get() == nullptr) {
        co_return;  // a listener of the event took the stop away
    }
    if (Engine::SceneObject* silenced = railCartTransform.Get()) {
        audioProvider->StopAll3DSoundOfTransform(silenced->transform());
    }
    // This stop goes off before the next comes on. A stop with no next one ends the chain.
    gameObject().SetActive(false);
    if (StopRailCartOnTriggerEnter* next = nextStopper.Get()) {
        next->gameObject().SetActive(true);
    }
}

}  // namespace Zundrel::Game::Puzzles
