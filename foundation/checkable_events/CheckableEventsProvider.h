#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/checkable_events/CheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"

namespace Zundrel::CheckableEvents {

// The level's flags by name, created on first lookup; the game loop resets it after each game.
class CheckableEventsProvider : public virtual ICheckableEventsProvider {
public:
    std::shared_ptr<ICheckableSimpleEvent> GetCheckableEvent(const std::string& name) override;
    Engine::Event<const std::string&>& OnAddCheckableEvent() override { return onAddCheckableEvent_; }
    void Reset() override { checkableEvents_.clear(); }

private:
    std::vector<std::shared_ptr<CheckableEvent>> checkableEvents_;  // in creation order
    Engine::Event<const std::string&> onAddCheckableEvent_;
};

// The same lookup for flags that last the whole run.
class PersistentCheckableEventsProvider final : public CheckableEventsProvider,
                                                public IPersistentCheckableEventsProvider {};

// Typed flags by name, created on first lookup, without an add notification.
template <typename T>
class CheckableTypedEventsProvider final : public ICheckableTypedEventsProvider<T> {
public:
    std::shared_ptr<ICheckableTypedEvent<T>> GetCheckableEvent(const std::string& name) override {
        for (const auto& checkableEvent : checkableEvents_) {
            if (checkableEvent->Name() == name) {
                return checkableEvent;
            }
        }
        return checkableEvents_.emplace_back(std::make_shared<CheckableTypedEvent<T>>(name));
    }
    void Reset() override { checkableEvents_.clear(); }

private:
    std::vector<std::shared_ptr<CheckableTypedEvent<T>>> checkableEvents_;  // in creation order
};

}  // namespace Zundrel::CheckableEvents
