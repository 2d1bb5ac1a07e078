#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/world/lifetimes/LevelSwitches.h"
#include "game/world/reactions/CheckableEventListener.h"

// Reactions to a checkable event that switch the level's objects on and off.
namespace Zundrel::Game::Environment {

// Sets an object's active state at every achievement.
class ActiveObjectOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool setEnabledState = true;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectToActive", &ActiveObjectOnAchieveCheckableEvent::objectToActive);
        f.Field("setEnabledState", &ActiveObjectOnAchieveCheckableEvent::setEnabledState);
    }

    void EventCheckableOnAchieve() override;
};

// Puts an object at a transform's pose, then sets its active state.
class ActiveObjectOnTransformOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    Engine::Ref<Engine::SceneObject> transformWhereActive;
    bool active = true;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectToActive", &ActiveObjectOnTransformOnAchieveCheckableEvent::objectToActive);
        f.Field("transformWhereActive",
                &ActiveObjectOnTransformOnAchieveCheckableEvent::transformWhereActive);
        f.Field("active", &ActiveObjectOnTransformOnAchieveCheckableEvent::active);
    }

    void EventCheckableOnAchieve() override;
};

// Switches each listed object on, or off again when it is on and disactiveIfActived is set.
class ActiveObjectsOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;
    bool disactiveIfActived = true;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectsToActive", &ActiveObjectsOnAchieveCheckableEvent::objectsToActive);
        f.Field("disactiveIfActived", &ActiveObjectsOnAchieveCheckableEvent::disactiveIfActived);
    }

    void EventCheckableOnAchieve() override;
};

// Switches every listed object on; listens only while it is enabled.
class ActiveObjectsFromListOnAchieveCheckableEvent : public OnAchieveCheckableEventReaction {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectsToActive", &ActiveObjectsFromListOnAchieveCheckableEvent::objectsToActive);
    }

    void Start() override {}
    void OnEnable() override { Listen(); }
    void OnDisable() override { StopListening(); }
    void EventCheckableOnAchieve() override;
};

// Switches on some objects of its list at random, a moment after each achievement. The list and the
// number wanted are used up: a later achievement works on what is left.
class ActiveRandomObjectsFromListOnAchieveCheckableEvent final
    : public ActiveObjectsFromListOnAchieveCheckableEvent {
public:
    int desiredObjects = 0;
    // Objects already on count towards the number wanted, and leave the list.
    bool considerObjectsAlreadyActivated = false;
    int delayTimeInMilliseconds = 500;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        ActiveObjectsFromListOnAchieveCheckableEvent::DeclareFields(f);
        f.Field("desiredObjects", &ActiveRandomObjectsFromListOnAchieveCheckableEvent::desiredObjects,
                Engine::kNotNegative);
        f.Field("considerObjectsAlreadyActivated",
                &ActiveRandomObjectsFromListOnAchieveCheckableEvent::considerObjectsAlreadyActivated);
        f.Field("delayTimeInMilliseconds",
                &ActiveRandomObjectsFromListOnAchieveCheckableEvent::delayTimeInMilliseconds,
                Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&ActiveRandomObjectsFromListOnAchieveCheckableEvent::timeAdapter);
    }

    void EventCheckableOnAchieve() override;

private:
    Engine::Task<> ActivateRandomObjects();
};

// Switches on one random object of its list at each achievement, up to maximumElementsToActivate + 1
// objects in all; it switches nothing when it starts, and listens only while it is enabled.
class ActiveRandomObjectFromListOnAchieveCheckableEvent final : public ActiveRandomObjectFromList {
public:
    std::string eventToCheckName;
    int maximumElementsToActivate = 0;
    int currentActivatedEleements = 0;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        ActiveRandomObjectFromList::DeclareFields(f);
        f.Field("eventToCheckName", &ActiveRandomObjectFromListOnAchieveCheckableEvent::eventToCheckName);
        f.Field("maximumElementsToActivate",
                &ActiveRandomObjectFromListOnAchieveCheckableEvent::maximumElementsToActivate);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActiveRandomObjectFromListOnAchieveCheckableEvent::checkableEventsProvider);
    }

    void OnEnable() override;
    void OnDisable() override { subscription_.Remove(); }
    void OnDestroy() override { subscription_.Remove(); }
    void EventCheckableOnAchieve();

protected:
    void OnStart() override {}

private:
    CheckableEventSubscription subscription_;
};

// Sets an object on at achievements and off at failures, or the other way round.
class ActiveOrUnactiveOnAchieveOrFailCheckableEvent final : public OnAchieveOrFailCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool activeOnAchieve = true;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectToActive", &ActiveOrUnactiveOnAchieveOrFailCheckableEvent::objectToActive);
        f.Field("activeOnAchieve", &ActiveOrUnactiveOnAchieveOrFailCheckableEvent::activeOnAchieve);
    }

    void EventCheckableOnAchieve() override { Apply(activeOnAchieve); }
    void EventCheckableOnFail() override { Apply(!activeOnAchieve); }

private:
    void Apply(bool state);
};

// The same for a list of objects.
class ActiveOrUnactiveObjectsOnAchieveOrFailCheckableEvent : public OnAchieveOrFailCheckableEventReaction {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;
    bool activeOnAchieve = true;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectsToActive", &ActiveOrUnactiveObjectsOnAchieveOrFailCheckableEvent::objectsToActive);
        f.Field("activeOnAchieve", &ActiveOrUnactiveObjectsOnAchieveOrFailCheckableEvent::activeOnAchieve);
    }

    void EventCheckableOnAchieve() override { Apply(activeOnAchieve); }
    void EventCheckableOnFail() override { Apply(!activeOnAchieve); }

private:
    void Apply(bool state);
};

// The same on a flag that lasts the whole run.
class ActiveOrUnactiveObjectsOnAchieveOrFailPersistentCheckableEvent final
    : public ActiveOrUnactiveObjectsOnAchieveOrFailCheckableEvent {
public:
    CheckableEvents::IPersistentCheckableEventsProvider* persistentCheckableEventsProvider =
        nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActiveOrUnactiveObjectsOnAchieveOrFailPersistentCheckableEvent::
                     persistentCheckableEventsProvider);
    }

protected:
    CheckableEvents::ICheckableEventsProvider* EventsProvider() const override {
        return persistentCheckableEventsProvider;
    }
};

// Switches an object off at every achievement.
class DeactivateObjectOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToDeactivate;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectToDeactivate", &DeactivateObjectOnAchieveCheckableEvent::objectToDeactivate);
    }

    void EventCheckableOnAchieve() override;
};

// Switches one object on and another off.
class SwitchBetweenObjectsOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    Engine::Ref<Engine::SceneObject> objectToUnactive;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectToActive", &SwitchBetweenObjectsOnAchieveCheckableEvent::objectToActive);
        f.Field("objectToUnactive", &SwitchBetweenObjectsOnAchieveCheckableEvent::objectToUnactive);
    }

    void EventCheckableOnAchieve() override;
};

// Switches an object on at achievements and off at failures (or flips it at both), logging each.
class SwitchSceneObjectOnAchieveOrFailCheckableEvent final : public OnAchieveOrFailCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToSwitchActiveState;
    bool alwaysSwitchActiveState = false;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("objectToSwitchActiveState",
                &SwitchSceneObjectOnAchieveOrFailCheckableEvent::objectToSwitchActiveState);
        f.Field("alwaysSwitchActiveState",
                &SwitchSceneObjectOnAchieveOrFailCheckableEvent::alwaysSwitchActiveState);
    }

    void EventCheckableOnAchieve() override;
    void EventCheckableOnFail() override;

private:
    void Switch(bool state);
};

}  // namespace Zundrel::Game::Environment
