#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"

namespace Zundrel::Game::Interaction {

// The handlers a component put on checkable events, taken off together. It keeps each event alive,
// so the handlers can still be removed after the provider forgot the events at the end of a game.
class CheckableSubscriptions {
public:
    CheckableSubscriptions() = default;
    CheckableSubscriptions(const CheckableSubscriptions&) = delete;
    CheckableSubscriptions& operator=(const CheckableSubscriptions&) = delete;
    ~CheckableSubscriptions() { Clear(); }

    void OnAchieve(const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& checkableEvent,
                   std::function<void()> handler);
    void OnFail(const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& checkableEvent,
                std::function<void()> handler);
    void Clear();
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> checkableEvent;
        Engine::EventHandle handle;
        bool onAchieve = true;  // else on its fail event
    };
    std::vector<Entry> entries_;
};

// The base of the level components that listen to checkable events: the provider they are given and the
// handlers they put on its events, all taken off when the component goes.
class CheckableEventReaction : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckableEventReaction::checkableEventsProvider);
    }

    void OnDestroy() override { subscriptions_.Clear(); }

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

protected:
    CheckableSubscriptions subscriptions_;
};

}  // namespace Zundrel::Game::Interaction
