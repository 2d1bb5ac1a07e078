#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/core/BasicAI.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnclosableEnemy.h"
#include "game/enemy/ai/reactions/CheckableEventBinding.h"

// Level scripting reaches the enemies through checkable events: each component below reacts to every
// achieve (or fail) of the event named exactly `eventToCheckName`, bound when it starts and unbound when it
// is destroyed.
namespace Zundrel::Game::IA::Enemy {

// Forces the enemy into another behaviour `delay` seconds of game time after each notification; a wait cut by
// the app-wide token (the game ends) changes nothing.
class ForceEndBehaviourOnCheckableEvent : public Engine::Component {
public:
    std::string eventToCheckName;
    Engine::Ref<BasicAI> ai;
    Behaviour::State changeToState = Behaviour::State::Patrol;
    float delay = 0.0f;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                       // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &ForceEndBehaviourOnCheckableEvent::eventToCheckName);
        f.Field("ai", &ForceEndBehaviourOnCheckableEvent::ai);
        f.Field("changeToState", &ForceEndBehaviourOnCheckableEvent::changeToState);
        f.Field("delay", &ForceEndBehaviourOnCheckableEvent::delay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ForceEndBehaviourOnCheckableEvent::checkableEventsProvider);
        f.Inject(&ForceEndBehaviourOnCheckableEvent::timeAdapter);
        f.Inject(&ForceEndBehaviourOnCheckableEvent::ctProvider);
    }

    void OnDestroy() override { binding_.Unbind(); }

protected:
    void Bind(CheckableEventBinding::On on);

private:
    void OnNotified();
    Engine::Task<> ChangeBehaviourAfterDelay();

    CheckableEventBinding binding_;
};

class ForceEndBehaviourOnAchieveCheckableEvent : public ForceEndBehaviourOnCheckableEvent {
public:
    void Start() override { Bind(CheckableEventBinding::On::Achieve); }
};

class ForceEndBehaviourOnFailCheckableEvent : public ForceEndBehaviourOnCheckableEvent {
public:
    void Start() override { Bind(CheckableEventBinding::On::Fail); }
};

// Calls the enclosable enemy on its object to a spot.
class CallEnemyToPositionOnAchieveCheckableEvent : public Engine::Component {
public:
    std::string eventToCheckName;
    Engine::Ref<Engine::SceneObject> OnCallGoToPosition;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &CallEnemyToPositionOnAchieveCheckableEvent::eventToCheckName);
        f.Field("OnCallGoToPosition", &CallEnemyToPositionOnAchieveCheckableEvent::OnCallGoToPosition);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CallEnemyToPositionOnAchieveCheckableEvent::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override { binding_.Unbind(); }

private:
    void OnAchieve();

    Engine::InterfaceRef<Abilities::IEnclosableEnemy> enclosable_;  // on its object, taken when it starts
    CheckableEventBinding binding_;
};

}  // namespace Zundrel::Game::IA::Enemy
