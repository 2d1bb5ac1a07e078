#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/rail/RailCart.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"

namespace Zundrel::Game::Puzzles {

// Sends a rail cart off when its come event is achieved, and again when its go-away event is achieved, in
// turn: each ride plays the cart's sound and brings its speed up to 5 m/s over 1.5 s.
class InitRailCartOnAchieveCheckableEvent final : public Engine::Component {
public:
    static constexpr float kRideSpeed = 5.0f;

    std::string eventToComeName;
    std::string eventToGoAwayName;
    Engine::Ref<Engine::RailCart> railCart;
    std::string railCartSoundName;
    Engine::Ref<Engine::SceneObject> railCartTransform;                            // the sound follows it
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Audio::IAudioProvider* audioProvider = nullptr;                                // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToComeName", &InitRailCartOnAchieveCheckableEvent::eventToComeName);
        f.Field("eventToGoAwayName", &InitRailCartOnAchieveCheckableEvent::eventToGoAwayName);
        f.Field("railCart", &InitRailCartOnAchieveCheckableEvent::railCart);
        f.Field("railCartSoundName", &InitRailCartOnAchieveCheckableEvent::railCartSoundName);
        f.Field("railCartTransform", &InitRailCartOnAchieveCheckableEvent::railCartTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InitRailCartOnAchieveCheckableEvent::checkableEventsProvider);
        f.Inject(&InitRailCartOnAchieveCheckableEvent::audioProvider);
    }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCome();
    void OnGoAway();
    Engine::Task<> Ride();

    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> come_;
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> goAway_;
    Engine::EventHandle comeHandle_;
    Engine::EventHandle goAwayHandle_;
};

// A stop along the rail: a cart entering its volume slows to a halt over 1.5 s; then the stop achieves its
// event, silences the cart and hands over to the next stop of the chain.
class StopRailCartOnTriggerEnter final : public Engine::Component {
public:
    std::string eventToAchieveOnStop;  // none when empty
    Engine::Ref<StopRailCartOnTriggerEnter> nextStopper;
    Engine::Ref<Engine::SceneObject> railCartTransform;                            // its sounds are stopped
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Audio::IAudioProvider* audioProvider = nullptr;                                // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnStop", &StopRailCartOnTriggerEnter::eventToAchieveOnStop);
        f.Field("nextStopper", &StopRailCartOnTriggerEnter::nextStopper);
        f.Field("railCartTransform", &StopRailCartOnTriggerEnter::railCartTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StopRailCartOnTriggerEnter::checkableEventsProvider);
        f.Inject(&StopRailCartOnTriggerEnter::audioProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Task<> Stop(Engine::Ref<Engine::RailCart> cart);
};

}  // namespace Zundrel::Game::Puzzles
