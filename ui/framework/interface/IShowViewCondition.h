#pragma once

#include "engine/core/Component.h"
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

}  // namespace Zundrel::Views
