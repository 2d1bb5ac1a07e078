#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Vorn::Code::Managers {

// Decides once, when the level starts, whether the current route permits instant map teleports
// (MapInstantTeleportConditionManager of the zones).
class IMapInstantTeleportConditionManager : public Zundrel::Engine::Component {
public:
    // Raised once when the manager starts, with whether the route permits them.
    virtual Zundrel::Engine::Event<bool>& OnPermitiveRouteChoosed() = 0;
};

}  // namespace Vorn::Code::Managers
