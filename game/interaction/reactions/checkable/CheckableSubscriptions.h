#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace Zundrel::Game::Interaction
