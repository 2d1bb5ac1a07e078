#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace Zundrel::Views {

// A yes-or-no question about the game's state, asked by contextual buttons and trigger volumes, which
// ask again whenever the dirty event says the answer may have changed.
class IShowViewCondition {
public:
    virtual ~IShowViewCondition() = default;

    virtual bool ConditionIsMet() = 0;
    // Add and remove the handlers that ask again here.
    virtual Engine::Event<>& OnConditionsDirtyEvent() = 0;
};

// The scene component behind every condition; holders keep lists of these. A list is met when each of
// its conditions is met.
class ShowViewCondition : public Engine::Component, public IShowViewCondition {
public:
    bool ConditionIsMet() override = 0;
    Engine::Event<>& OnConditionsDirtyEvent() override = 0;
};

using ShowViewConditions = std::optional<std::vector<Engine::Ref<ShowViewCondition>>>;

// The handlers a holder adds to its conditions' dirty events, one per condition in list order, so they
// come off the same conditions again (an unset entry holds an empty handle).
class ConditionDirtyHandlers {
public:
    template <typename Handler>
    void Add(const ShowViewConditions& conditions, const Handler& handler) {
        if (!conditions.has_value()) {
            return;
        }
        for (const Engine::Ref<ShowViewCondition>& condition : *conditions) {
            handles_.push_back(condition ? condition->OnConditionsDirtyEvent().Add(handler)
                                         : Engine::EventHandle{});
        }
    }
    void Remove(const ShowViewConditions& conditions) {
        if (conditions.has_value()) {
            for (size_t i = 0; i < handles_.size() && i < conditions->size(); ++i) {
                if (const Engine::Ref<ShowViewCondition>& condition = (*conditions)[i]) {
                    condition->OnConditionsDirtyEvent().Remove(handles_[i]);
                }
            }
        }
        handles_.clear();
    }

private:
    std::vector<Engine::EventHandle> handles_;
};

}  // namespace Zundrel::Views
