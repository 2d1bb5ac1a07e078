#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/reactions/checkable/CheckableSubscriptions.h"

// Counters over a set of checkable events. They count notifications, not distinct events: an event
// achieved twice counts twice, and the count is never clamped, so the set completes each time the
// count comes back to the size of the list.
namespace Zundrel::Game::Interaction {

// Interacts with the interactable on its object when every listed event was achieved; a fail takes
// one back.
class InteractOnAchieveMultipleCheckableEvents : public CheckableEventReaction {
public:
    std::vector<std::string> eventsToCheckName;
    // Also interacts on every achieve before the set is complete.
    bool interactForEachAchievedEvent = false;
    // Achieved when the set completes; none when empty.
    std::string achieveEventNameOnAchievedAllEvents;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &InteractOnAchieveMultipleCheckableEvents::eventsToCheckName);
        f.Field("interactForEachAchievedEvent",
                &InteractOnAchieveMultipleCheckableEvents::interactForEachAchievedEvent);
        f.Field("achieveEventNameOnAchievedAllEvents",
                &InteractOnAchieveMultipleCheckableEvents::achieveEventNameOnAchievedAllEvents);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReaction::DeclareInjections(f);
        f.Inject(&InteractOnAchieveMultipleCheckableEvents::ctProvider);
    }

    void Start() override;
    int Count() const { return count_; }

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    void OnEventAchieved();
    void OnEventFailed() { --count_; }

    Engine::InterfaceRef<IInteractable> interactable_;  // on its own object, taken at start
    int count_ = 0;                                     // achieves minus fails heard so far
};

// The mirror of the above: a fail counts one up and completes the set, an achieve takes one back.
class InteractOnFailMultipleCheckableEvents : public CheckableEventReaction {
public:
    std::vector<std::string> eventsToCheckName;
    bool interactForEachFailedEvent = false;
    std::string achieveEventNameOnFailedAllEvents;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &InteractOnFailMultipleCheckableEvents::eventsToCheckName);
        f.Field("interactForEachFailedEvent",
                &InteractOnFailMultipleCheckableEvents::interactForEachFailedEvent);
        f.Field("achieveEventNameOnFailedAllEvents",
                &InteractOnFailMultipleCheckableEvents::achieveEventNameOnFailedAllEvents);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReaction::DeclareInjections(f);
        f.Inject(&InteractOnFailMultipleCheckableEvents::ctProvider);
    }

    void Start() override;
    int Count() const { return count_; }

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    void OnEventFailed();
    void OnEventAchieved() { --count_; }

    Engine::InterfaceRef<IInteractable> interactable_;
    int count_ = 0;  // fails minus achieves heard so far
};

// Achieves a summary event when every listed event was achieved; fails take one back only when
// subtractFailEvents is set.
class AchieveEventOnAchieveMultipleCheckableEvents : public CheckableEventReaction {
public:
    std::vector<std::string> eventsToCheckName;
    bool subtractFailEvents = false;
    std::string achieveEventNameOnAchievedAllEvents;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &AchieveEventOnAchieveMultipleCheckableEvents::eventsToCheckName);
        f.Field("subtractFailEvents", &AchieveEventOnAchieveMultipleCheckableEvents::subtractFailEvents);
        f.Field("achieveEventNameOnAchievedAllEvents",
                &AchieveEventOnAchieveMultipleCheckableEvents::achieveEventNameOnAchievedAllEvents);
    }

    void Start() override;
    int Count() const { return count_; }

protected:
    virtual void OnEventAchieved();
    virtual void OnEventFailed();

    int count_ = 0;

private:
};

}  // namespace Zundrel::Game::Interaction
