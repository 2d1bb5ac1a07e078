#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"

namespace Zundrel::Engine {
class Collider;
}

// Trigger volumes that achieve or fail a checkable event when the right partner enters or leaves. The
// event is looked up at the moment of contact.
namespace Zundrel::Game::Environment {

// The provider every member of the family is given.
class CheckableTrigger : public Engine::Component {
public:
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckableTrigger::checkableEventsProvider);
    }

protected:
    // Achieves the event, unless once-only and it is achieved already.
    void AchieveEvent(const std::string& name, bool justOnce) const;
    void FailEvent(const std::string& name, bool onlyIfAchieved) const;
};

// Achieves the event when the player's body enters.
class AchieveCheckableEventOnPlayerTriggerEnter final : public CheckableTrigger {
public:
    std::string eventToAchieveOnCheatName;
    bool achieveEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnCheatName",
                &AchieveCheckableEventOnPlayerTriggerEnter::eventToAchieveOnCheatName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnPlayerTriggerEnter::achieveEventJustOnce);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Achieves the event when the player's body leaves.
class AchieveCheckableEventOnPlayerTriggerExit final : public CheckableTrigger {
public:
    std::string eventToAchieveOnCheatName;
    bool achieveEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnCheatName",
                &AchieveCheckableEventOnPlayerTriggerExit::eventToAchieveOnCheatName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnPlayerTriggerExit::achieveEventJustOnce);
    }

    void OnTriggerExit(Engine::Collider& other) override;
};

// Achieves, in list order, each listed event that is not achieved yet, when the player's body enters.
class AchieveCheckableEventsOnPlayerTriggerEnter final : public CheckableTrigger {
public:
    std::vector<std::string> eventsToAchieveNames;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToAchieveNames", &AchieveCheckableEventsOnPlayerTriggerEnter::eventsToAchieveNames);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Achieves the event when an enemy enters.
class AchieveCheckableEventOnEnemyTriggerEnter final : public CheckableTrigger {
public:
    std::string eventToAchieveName;
    bool achieveOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveName", &AchieveCheckableEventOnEnemyTriggerEnter::eventToAchieveName);
        f.Field("achieveOnce", &AchieveCheckableEventOnEnemyTriggerEnter::achieveOnce);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Achieves the event when something with the tag enters.
class AchieveCheckableEventOnTagTriggerEnter final : public CheckableTrigger {
public:
    std::string eventToAchieveName;
    std::string tagToCheck;
    bool achieveOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveName", &AchieveCheckableEventOnTagTriggerEnter::eventToAchieveName);
        f.Field("tagToCheck", &AchieveCheckableEventOnTagTriggerEnter::tagToCheck);
        f.Field("achieveOnce", &AchieveCheckableEventOnTagTriggerEnter::achieveOnce);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Achieves the event each time an item of the grabbable's name enters, and fails it when one leaves.
class AchieveCheckableEventOnGrabbableTriggerEnter final : public CheckableTrigger {
public:
    Engine::Ref<Engine::SceneObject> grabbable;
    std::string checkableEventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("grabbable", &AchieveCheckableEventOnGrabbableTriggerEnter::grabbable);
        f.Field("checkableEventName", &AchieveCheckableEventOnGrabbableTriggerEnter::checkableEventName);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

// Achieves the event when a transport carrying the player enters, with previousCondition only once the
// previous event is achieved.
class AchieveCheckableEventOnTransportTriggerEnter final : public CheckableTrigger {
public:
    std::string eventToAchieve;
    bool previousCondition = true;
    std::string previousEvent;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieve", &AchieveCheckableEventOnTransportTriggerEnter::eventToAchieve);
        f.Field("previousCondition", &AchieveCheckableEventOnTransportTriggerEnter::previousCondition);
        f.Field("previousEvent", &AchieveCheckableEventOnTransportTriggerEnter::previousEvent);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Fails the event, if it is achieved, when an enemy enters.
class FailCheckableEventOnEnemyTriggerEnter final : public CheckableTrigger {
public:
    std::string eventToFailName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToFailName", &FailCheckableEventOnEnemyTriggerEnter::eventToFailName);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Fails the event whenever something with the tag leaves.
class FailCheckableEventOnTagTriggerExit final : public CheckableTrigger {
public:
    std::string eventToAchieveName;  // the event that is failed
    std::string tagToCheck;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveName", &FailCheckableEventOnTagTriggerExit::eventToAchieveName);
        f.Field("tagToCheck", &FailCheckableEventOnTagTriggerExit::tagToCheck);
    }

    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::Environment
