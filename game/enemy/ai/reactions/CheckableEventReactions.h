/*
 * The forced behaviour, the patrol change and the progress step share one shape: a base holds the
 * fields, the injected provider and the binding, and a thin subclass chooses achieve or fail. The
 * detector switch binds to achieve alone, and its subclasses choose what is done instead. Fields
 * and injections must be in place before Start, or before Awake for the progress components,
 * because the event name and provider are read just once, when the binding is made. With a null
 * provider the component stays unbound.
 */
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
#include "game/enemy/ai/behaviours/npc/NPCBehaviours.h"
#include "game/enemy/ai/core/BasicAI.h"
#include "game/enemy/ai/interaction/EnemyInteractableDetectors.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnclosableEnemy.h"
#include "game/enemy/ai/interface/IProgressableBehaviour.h"
#include "game/enemy/ai/reactions/CheckableEventBinding.h"

// Level scripting reaches the enemies through checkable events: each component below reacts to every
// achieve (or fail) of the event named exactly `eventToCheckName`, bound when it starts and unbound when it
// is destroyed.
namespace Zundrel::Game::IA::Enemy {

// Forces the enemy into another behaviour `delay` seconds of game time after each notification; a wait cut by
// the app-wide token (the game ends) changes nothing.
class ForceEndBehaviourOnCheckableEvent : public Engine::Component {
public:
    // Changing it after Start does not move the handler to another event; it would only alter the
    // name written to the trace.
    std::string eventToCheckName;
    Engine::Ref<BasicAI> ai;
    Behaviour::State changeToState = Behaviour::State::Patrol;
    // Read at each notification. With 1.5, achieves at 10 s and 11 s force the behaviour at 11.5 s
    // and again at 12.5 s.
    float delay = 0.0f;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    // When null, `delay` has no effect and the change is immediate.
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected
    // When null, the wait gets a default token in place of the app-wide one.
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

    // Stops new notifications only; it does not cancel waits that are already running.
    void OnDestroy() override { binding_.Unbind(); }

protected:
    // Left to the subclasses to call, since the base has no Start that binds.
    void Bind(CheckableEventBinding::On on);

private:
    void OnNotified();
    Engine::Task<> ChangeBehaviourAfterDelay();

    CheckableEventBinding binding_;
};

// The usual choice of side is made by type, not by a field, so level data cannot switch a
// component from achieve to fail.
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
    // An object rather than a fixed position, so the spot may move during the level. When it
    // resolves to null, an achieve does nothing.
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

namespace Zundrel::Game::IA::Enemy::Interaction {

// Starts or stops the enemy's use of doors and interactables at every achieve; the detector decides what a
// second start means.
class InteractableDetectorOnAchieveCheckableEvent : public Engine::Component {
public:
    std::string eventToCheckName;
    // Resolved at each achieve; Switch is not reached when it gives null.
    Engine::Ref<EnemyInteractableDetectorBase> enemyInteractableDetector;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &InteractableDetectorOnAchieveCheckableEvent::eventToCheckName);
        f.Field("enemyInteractableDetector",
                &InteractableDetectorOnAchieveCheckableEvent::enemyInteractableDetector);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractableDetectorOnAchieveCheckableEvent::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override { binding_.Unbind(); }

protected:
    // Receives a detector that has already been checked, so an override need not test it. It runs
    // once per achieve.
    virtual void Switch(EnemyInteractableDetectorBase& detector) = 0;

private:
    void OnAchieve();

    CheckableEventBinding binding_;
};

class BeginInteractableDetectorOnAchieveCheckableEvent : public InteractableDetectorOnAchieveCheckableEvent {
protected:
    void Switch(EnemyInteractableDetectorBase& detector) override { detector.BeginAbility(); }
};

// Placed beside a Begin component with the same detector and another event name, it ends what that
// one began.
class StopInteractableDetectorOnAchieveCheckableEvent : public InteractableDetectorOnAchieveCheckableEvent {
protected:
    void Switch(EnemyInteractableDetectorBase& detector) override { detector.StopAbility(); }
};

}  // namespace Zundrel::Game::IA::Enemy::Interaction

namespace Zundrel::Game::IA::Enemy::Behaviour {

// Points a non-player character's patrol at a new waypoint at every notification.
class ChangeNPCPatrolDestinationOnCheckableEvent : public Engine::Component {
public:
    std::string eventToCheckName;
    Engine::Ref<NPCPatrolToSingleDestinationBehaviour> npcPatrol;
    // Resolved at each notification and not when the component starts.
    Engine::Ref<Scene::ZoneWaypointData> newWaypoint;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &ChangeNPCPatrolDestinationOnCheckableEvent::eventToCheckName);
        f.Field("npcPatrol", &ChangeNPCPatrolDestinationOnCheckableEvent::npcPatrol);
        f.Field("newWaypoint", &ChangeNPCPatrolDestinationOnCheckableEvent::newWaypoint);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ChangeNPCPatrolDestinationOnCheckableEvent::checkableEventsProvider);
    }

    void OnDestroy() override { binding_.Unbind(); }

protected:
    // Called from the subclass's Start. The binding drops any earlier handler first, so a second
    // call moves the component instead of doubling it.
    void Bind(CheckableEventBinding::On on);

private:
    void OnNotified();

    CheckableEventBinding binding_;
};

class ChangeNPCPatrolDestinationOnAchieveCheckableEvent : public ChangeNPCPatrolDestinationOnCheckableEvent {
public:
    void Start() override { Bind(CheckableEventBinding::On::Achieve); }
};

// Used with the achieve variant on the same event, it lets the two outcomes send the character to
// different waypoints.
class ChangeNPCPatrolDestinationOnFailCheckableEvent : public ChangeNPCPatrolDestinationOnCheckableEvent {
public:
    void Start() override { Bind(CheckableEventBinding::On::Fail); }
};

// Moves the progressable character on its object to its next step at every notification; bound as soon as
// the component exists.
class ProgressProgressableOnCheckableEvent : public Engine::Component {
public:
    // Needed already in Awake, earlier than the names of the components above, which are read in
    // Start.
    std::string eventToCheckName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &ProgressProgressableOnCheckableEvent::eventToCheckName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ProgressProgressableOnCheckableEvent::checkableEventsProvider);
    }

    void OnDestroy() override { binding_.Unbind(); }
    // The binding calls this through a pointer to a virtual method, so an override changes the
    // reaction without touching the binding.
    virtual void DoProgress();

protected:
    void Bind(CheckableEventBinding::On on);
    // Looked up at every call and not kept, so a behaviour added to the object later is found too.
    // It gives null when the object has none, and callers must check.
    IProgressableBehaviour* Progressable() const {
        return gameObject().GetComponent<IProgressableBehaviour>();
    }

private:
    CheckableEventBinding binding_;
};

// Binding in Awake lets it catch an achieve that is notified before the Start calls.
class ProgressProgressableOnAchieveCheckableEvent : public ProgressProgressableOnCheckableEvent {
public:
    void Awake() override { Bind(CheckableEventBinding::On::Achieve); }
};

class ProgressProgressableOnFailCheckableEvent : public ProgressProgressableOnCheckableEvent {
public:
    void Awake() override { Bind(CheckableEventBinding::On::Fail); }
};

// The same, to a given step.
class ProgressProgressableToValueOnAnchieveCheckableEvent
    : public ProgressProgressableOnAchieveCheckableEvent {
public:
    // Passed on unchanged at every achieve: with 3, two achieves call Progress(3) twice, where the
    // parent class would call Progress() twice.
    int progressValue = 0;

    // This hides the base's template of the same name, so the base has to be called by hand;
    // without that the event name would not be declared. DeclareInjections is not hidden and is
    // inherited as it is.
    template <class F>
    static void DeclareFields(F& f) {
        ProgressProgressableOnCheckableEvent::DeclareFields(f);
        f.Field("progressValue", &ProgressProgressableToValueOnAnchieveCheckableEvent::progressValue);
    }

    void DoProgress() override;
};

// Repeats the field and the override of the achieve variant because it takes its Awake, and so its
// side, from a different base.
class ProgressProgressableToValueOnFailCheckableEvent : public ProgressProgressableOnFailCheckableEvent {
public:
    int progressValue = 0;

    template <class F>
    static void DeclareFields(F& f) {
        ProgressProgressableOnCheckableEvent::DeclareFields(f);
        f.Field("progressValue", &ProgressProgressableToValueOnFailCheckableEvent::progressValue);
    }

    void DoProgress() override;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
