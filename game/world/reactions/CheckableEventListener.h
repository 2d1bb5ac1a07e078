#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"

namespace Zundrel::Game::Environment {

// The handlers a component put on one checkable event. The event is kept, so the handlers come off the
// very event they were put on: after the provider forgot its events at the end of a game, a lookup by
// name would find a fresh event and leave them on the old one, which its holders may still raise.
class CheckableEventSubscription {
public:
    CheckableEventSubscription() = default;
    CheckableEventSubscription(const CheckableEventSubscription&) = delete;
    CheckableEventSubscription& operator=(const CheckableEventSubscription&) = delete;
    ~CheckableEventSubscription() { Remove(); }

    // Replaces any earlier subscription. A null fail handler listens to achievements only.
    void Add(std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> checkableEvent,
             std::function<void()> onAchieve, std::function<void()> onFail = {});
    void Remove();
    bool Active() const { return event_ != nullptr; }

private:
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event_;
    Engine::EventHandle achieveHandle_;
    Engine::EventHandle failHandle_;
};

// The base of the level components that change the world when one named checkable event is achieved
// (and, for some, failed). The event is looked up by name when the component starts; its present state
// is not looked at, and every Achieve call runs the reaction again.
class CheckableEventReactionBase : public Engine::Component {
public:
    std::string eventToCheckName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &CheckableEventReactionBase::eventToCheckName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckableEventReactionBase::checkableEventsProvider);
    }

    void Start() override { Listen(); }
    void OnDestroy() override { StopListening(); }

protected:
    // Which provider holds the event; the persistent member answers its own.
    virtual CheckableEvents::ICheckableEventsProvider* EventsProvider() const {
        return checkableEventsProvider;
    }
    // Puts the handlers on the event named eventToCheckName; nothing without a provider.
    void Listen();
    void StopListening() { subscription_.Remove(); }
    virtual void OnAchieved() = 0;
    // Members that listen to failure too answer true and override OnFailed.
    virtual bool ListensToFail() const { return false; }
    virtual void OnFailed() {}
    // "Event checkable <name> achieved!" or "... failed!".
    void LogReaction(bool achieved) const;

    CheckableEventSubscription subscription_;
};

// A reaction to achievements only; the handler keeps the family's name.
class OnAchieveCheckableEventReaction : public CheckableEventReactionBase {
public:
    virtual void EventCheckableOnAchieve() = 0;

protected:
    void OnAchieved() final { EventCheckableOnAchieve(); }
};

// A reaction to achievements and failures of the same event.
class OnAchieveOrFailCheckableEventReaction : public CheckableEventReactionBase {
public:
    virtual void EventCheckableOnAchieve() = 0;
    virtual void EventCheckableOnFail() = 0;

protected:
    void OnAchieved() final { EventCheckableOnAchieve(); }
    bool ListensToFail() const final { return true; }
    void OnFailed() final { EventCheckableOnFail(); }
};

}  // namespace Zundrel::Game::Environment
